#pragma once
// The maker's web services, served on 127.0.0.1 from sample documents (content/maker):
//   /app-config/config.php                 general remote settings
//   /childprotection/childprotection.php   child-protection settings
//   /promotionbutton/appbutton.php         promotion document; /promotionbutton/<image>
//   /reachability.php                      202 (HEAD or GET)
//   /content/bf_native_applist.json, /content/bf_native_featurelist.json and their pictures
//   /help/                                 the help page; /crosspromo/ the cross-promotion page
// Text documents may hold "{BASE_URL}", replaced by this server's address. Faults can be
// switched on for every path or for one path; every request is recorded.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/maker/MakerFault.h"
#include "tools/maker/MakerRequest.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace farmbook::tools {

class MakerServer {
public:
    // contentDir holds the documents; empty means the project's content/maker folder.
    explicit MakerServer(std::string contentDir = {});
    ~MakerServer();
    MakerServer(const MakerServer&) = delete;
    MakerServer& operator=(const MakerServer&) = delete;

    // Listens on 127.0.0.1; port 0 picks a free port. False (logged) when it cannot.
    bool start(int port = 0);
    // Ends held answers at once, then stops listening. Safe to call twice.
    void stop();
    bool running() const;
    int port() const { return port_; }
    // "http://127.0.0.1:<port>", no trailing slash.
    std::string baseUrl() const;
    const std::string& contentDir() const { return contentDir_; }

    // A fault for every path; a fault set for one path (even None) takes precedence.
    void setFault(MakerFault fault);
    void setFault(const std::string& path, MakerFault fault);
    void clearFaults();
    // How long a stalled answer is held back; keep it longer than the client's timeout.
    void setStallSeconds(double seconds);

    std::vector<MakerRequest> requests() const;
    std::vector<MakerRequest> requests(const std::string& path) const;
    void clearRequests();

private:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType;
    };

    void handle(const httplib::Request& req, httplib::Response& res);
    void record(const httplib::Request& req);
    MakerFault faultFor(const std::string& path) const;
    // False when the server stopped while holding the answer.
    bool stall();
    Answer answerFor(const std::string& path) const;
    std::optional<std::string> staticFile(const std::string& path) const;
    std::string readDocument(const std::string& relative) const;
    void applyFault(MakerFault fault, const Answer& answer, httplib::Response& res) const;
    static bool dropConnection(const httplib::Request& req);

    std::string contentDir_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    MakerFault globalFault_ = MakerFault::None;
    std::map<std::string, MakerFault> pathFaults_;
    double stallSeconds_ = 60.0;
    std::vector<MakerRequest> requests_;
};

}  // namespace farmbook::tools
