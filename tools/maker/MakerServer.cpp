#include "tools/maker/MakerServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace farmbook::tools {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHugeBytes = 10 * 1024 * 1024;
// A larger file is read as empty and therefore answered as if it were missing.
constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

// The path is compared whole with the request's; the document is relative to the content folder.
struct Endpoint {
    const char* path;
    const char* document;
};
// The service's scripts answer with the JSON documents kept beside them.
constexpr std::array<Endpoint, 3> kEndpoints{{
    {"/app-config/config.php", "app-config/config.json"},
    {"/childprotection/childprotection.php", "childprotection/childprotection.json"},
    {"/promotionbutton/appbutton.php", "promotionbutton/appbutton.json"},
}};
constexpr const char* kReachability = "/reachability.php";
// Only these folders are served as plain files.
constexpr std::array<const char*, 4> kStaticFolders{"promotionbutton", "content", "help",
                                                    "crosspromo"};

std::string defaultContentDir() {
#ifdef FARMBOOK_CONTENT_DIR
    return std::string(FARMBOOK_CONTENT_DIR) + "/maker";
#else
    // A relative path, so the documents are found only when the process runs from the folder that
    // holds `content`.
    return "content/maker";
#endif
}

// The comparison is case-sensitive: `a.jpg` is a JPEG, while `a.JPG` goes out as a plain byte
// stream.
std::string contentTypeOf(const std::string& name) {
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".json" || ext == ".php") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".css") return "text/css";
    if (ext == ".js") return "application/javascript";
    return "application/octet-stream";
}

// Compares beginnings, so `text/html; charset=utf-8` counts as text. The result decides whether
// readDocument() fills in {BASE_URL}; scripts are application/javascript and are left as they are.
bool isText(const std::string& contentType) {
    return contentType.rfind("application/json", 0) == 0 || contentType.rfind("text/", 0) == 0;
}

// Refusing a leading dot covers `.`, `..` and hidden names in one test. The permitted characters
// leave out slashes, backslashes and percent signs, so `pondpals.jpg` passes while `..` and
// `a%2fb` do not.
bool safeSegment(const std::string& s) {
    if (s.empty() || s[0] == '.' || s.size() > 128) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string addressText(const sockaddr_in& a) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
    return text;
}

// The port in a sockaddr_in is in network byte order, hence ntohs. IPv6 and Unix sockets fail the
// family test before their other fields are read.
bool sameEndpoint(const sockaddr_in& a, const std::string& ip, int port) {
    return a.sin_family == AF_INET && ntohs(a.sin_port) == port && addressText(a) == ip;
}

}  // namespace

MakerServer::MakerServer(std::string contentDir)
    : contentDir_(contentDir.empty() ? defaultContentDir() : std::move(contentDir)) {
    // Links in the root are resolved once here, because readDocument() compares resolved file
    // paths with this text. The weak form accepts a folder that does not exist, and on an error
    // the path stays as given.
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(contentDir_, ec);
    if (!ec) contentDir_ = canonical.string();
}

// Handlers hold `this`, and destroying a joinable std::thread ends the process, so the thread must
// be joined first.
MakerServer::~MakerServer() { stop(); }

bool MakerServer::start(int port) {
    // A running server is kept even when a different port is asked for.
    if (running()) return true;
    stop();  // a server that ended on its own still holds its thread
    // A client that hangs up mid-answer must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    auto server = std::make_unique<httplib::Server>();
    server->set_payload_max_length(64 * 1024);
    // A kept-alive connection with nothing to say is let go after 2 seconds.
    server->set_keep_alive_timeout(2);
    server->set_tcp_nodelay(true);  // headers and body go out separately; don't let them wait
    // The pattern matches any path, so unknown ones also reach handle(), where they are recorded
    // and can be given a fault.
    server->Get(".*",
                [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
    int bound = -1;
    if (port == 0)
        bound = server->bind_to_any_port("127.0.0.1");
    else if (server->bind_to_port("127.0.0.1", port))
        bound = port;
    if (bound <= 0) {
        engine::Log::error("MakerServer: could not listen on 127.0.0.1:" + std::to_string(port));
        return false;
    }
    {
        // An earlier stop() leaves the flag set; unless it is cleared before requests arrive, a
        // stall would end at once.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
    }
    server_ = std::move(server);
    port_ = bound;
    httplib::Server* s = server_.get();
    // Shared with the thread, which writes the flag when listening ends, usually long after
    // start() has returned and its locals are gone.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([s, ended] {
        s->listen_after_bind();
        *ended = true;
    });
    // stop() is lost on a server that has not begun its accept loop, so wait for it.
    while (!server_->is_running() && !*ended) std::this_thread::yield();
    if (*ended) {
        // The thread still refers to the server until it finishes, so it is joined before the
        // server is freed.
        thread_.join();
        server_.reset();
        port_ = 0;
        engine::Log::error("MakerServer: the server ended at once");
        return false;
    }
    engine::Log::info("MakerServer: serving " + contentDir_ + " at " + baseUrl());
    return true;
}

void MakerServer::stop() {
    if (!server_) return;
    {
        // Changing the flag under the lock means a handler about to wait either sees it or
        // receives the wake-up that follows.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Held answers are released before the join; otherwise stop() could take as long as the stall
    // time.
    wake_.notify_all();
    server_->stop();
    // The accept loop uses the server object, so the object is freed only after the thread has
    // ended.
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = 0;
}

bool MakerServer::running() const { return server_ && server_->is_running(); }

// Useful only after a successful start(); when stopped, the port is 0.
std::string MakerServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void MakerServer::setFault(MakerFault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    globalFault_ = fault;
}

// The key is the request path without its query. A later call for the same path replaces the
// earlier fault.
void MakerServer::setFault(const std::string& path, MakerFault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    pathFaults_[path] = fault;
}

void MakerServer::clearFaults() {
    std::lock_guard<std::mutex> lock(mutex_);
    globalFault_ = MakerFault::None;
    pathFaults_.clear();
}

// Affects stalls that begin afterwards; an answer already held keeps the time it started with.
void MakerServer::setStallSeconds(double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    stallSeconds_ = seconds;
}

// Returns a copy made under the lock, so the caller can go through it while further requests
// arrive.
std::vector<MakerRequest> MakerServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<MakerRequest> MakerServer::requests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<MakerRequest> out;
    for (const auto& r : requests_)
        if (r.path == path) out.push_back(r);
    return out;
}

void MakerServer::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

void MakerServer::record(const httplib::Request& req) {
    MakerRequest r;
    r.method = req.method;
    r.path = req.path;
    // The query comes from the raw target because its escapes must stay as sent.
    const std::size_t q = req.target.find('?');
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    std::istringstream pairs(r.query);
    for (std::string item; std::getline(pairs, item, '&');) {
        if (item.empty()) continue;
        // Splits at the first `=`: `x=1&y&z=a=b` gives (x, 1), (y, empty) and (z, a=b).
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos)
            r.params.emplace_back(item, "");
        else
            r.params.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    }
    // Taken only after the parsing, so other handlers are not held up by it.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(std::move(r));
}

MakerFault MakerServer::faultFor(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pathFaults_.find(path);
    // An entry wins by being present, even when its value is None.
    return it != pathFaults_.end() ? it->second : globalFault_;
}

// True when the full time has passed, false when the server is stopping. The wait gives up the
// mutex, so setters and other requests go on meanwhile.
bool MakerServer::stall() {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto hold = std::chrono::duration<double>(stallSeconds_);
    wake_.wait_for(lock, hold, [this] { return stopping_; });
    return !stopping_;
}

void MakerServer::handle(const httplib::Request& req, httplib::Response& res) {
    // Recorded before any fault acts, so refused requests are listed too, and a test can see a
    // held one while it is still waiting.
    record(req);
    const MakerFault fault = faultFor(req.path);
    // If the connection cannot be found, the request goes on to applyFault(), which answers 503
    // for Refuse.
    if (fault == MakerFault::Refuse && dropConnection(req)) return;
    // A stall that runs its full time carries on below and gets the normal answer, late.
    if (fault == MakerFault::Stall && !stall()) {
        res.status = 503;
        return;
    }
    applyFault(fault, answerFor(req.path), res);
}

MakerServer::Answer MakerServer::answerFor(const std::string& path) const {
    if (path == kReachability) return {202, "", "text/plain"};
    for (const auto& e : kEndpoints) {
        if (path != e.path) continue;
        std::string body = readDocument(e.document);
        // readDocument() returns an empty text for any failure, so an empty document counts as
        // missing too. For a script path that is a 500, while a plain file falls through to 404.
        if (body.empty()) return {500, "document missing", "text/plain"};
        return {200, std::move(body), "application/json"};
    }
    if (auto file = staticFile(path)) {
        std::string body = readDocument(*file);
        if (!body.empty()) return {200, std::move(body), contentTypeOf(*file)};
    }
    return {404, "Not Found", "text/plain"};
}

// Maps a request path to a file below one of the served folders; nothing else is reachable.
std::optional<std::string> MakerServer::staticFile(const std::string& path) const {
    if (path.empty() || path[0] != '/') return std::nullopt;
    std::vector<std::string> segments;
    std::istringstream parts(path.substr(1));
    // getline gives no piece after a final slash, so `/help/` yields just `help`, while
    // `/content//icons` yields an empty piece that is refused.
    for (std::string s; std::getline(parts, s, '/');) {
        if (!safeSegment(s)) return std::nullopt;
        segments.push_back(s);
    }
    if (segments.empty()) return std::nullopt;
    bool allowed = false;
    for (const char* folder : kStaticFolders) allowed = allowed || segments[0] == folder;
    if (!allowed) return std::nullopt;
    std::string relative;
    for (const auto& s : segments) relative += (relative.empty() ? "" : "/") + s;
    std::error_code ec;
    // Folders are answered with their index page: `/help` and `/help/` both become
    // `help/index.html`.
    if (path.back() == '/' || segments.size() == 1 ||
        fs::is_directory(fs::path(contentDir_) / relative, ec))
        relative += "/index.html";
    return relative;
}

std::string MakerServer::readDocument(const std::string& relative) const {
    std::error_code ec;
    const fs::path root(contentDir_);
    // Resolves links and dot segments, so the test below judges where the file really is, not how
    // it was named.
    const fs::path file = fs::weakly_canonical(root / relative, ec);
    if (ec || !fs::is_regular_file(file, ec)) return {};
    // A link inside the folder must not lead out of it.
    const std::string rootText = root.string() + "/";
    // The slash at the end of the root text matters: without it, a sibling folder `/x/maker2`
    // would pass for `/x/maker`.
    if (file.string().rfind(rootText, 0) != 0) return {};
    if (fs::file_size(file, ec) > kMaxFileBytes || ec) return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    if (isText(contentTypeOf(relative))) replaceAll(body, "{BASE_URL}", baseUrl());
    return body;
}

void MakerServer::applyFault(MakerFault fault, const Answer& answer, httplib::Response& res) const {
    switch (fault) {
        case MakerFault::Status500:
            res.status = 500;
            res.set_content("Internal Server Error", "text/plain");
            return;
        case MakerFault::EmptyBody:
            res.status = 200;
            res.set_content("", "application/json");
            return;
        case MakerFault::ErrorBody:
            res.status = 200;
            res.set_content(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>InternalError</Code>"
                "<Message>We encountered an internal error. Please try again.</Message></Error>",
                "application/xml");
            return;
        case MakerFault::MalformedJson:
            res.status = 200;
            // Broken in two ways: `tru` is not a JSON literal, and the objects are never closed.
            res.set_content("{\"crosspromo_enabled\": tru, \"configuration\": {\"enable\": ",
                            "application/json");
            return;
        case MakerFault::Truncated: {
            // Half the document goes out under a length that promises all of it (at least 64).
            const std::size_t promised = std::max<std::size_t>(answer.body.size(), 64);
            std::string sent = answer.body.substr(0, answer.body.size() / 2);
            res.status = answer.status;
            // httplib calls the provider after this method has returned, so the lambda owns its
            // text. The first call writes that text; the next starts at its end and reports
            // failure.
            res.set_content_provider(
                promised, answer.contentType,
                [sent = std::move(sent)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset >= sent.size()) return false;  // ends the connection early
                    return sink.write(sent.data() + offset, sent.size() - offset);
                });
            return;
        }
        case MakerFault::Huge: {
            // Static, so it still exists when the provider runs later. One 64 KiB piece sent 160
            // times makes up the 10 MiB without holding the whole body in memory.
            static const std::string chunk(64 * 1024, 'x');
            res.status = 200;
            res.set_content_provider(kHugeBytes, "application/json",
                                     [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                         return sink.write(chunk.data(),
                                                           std::min(length, chunk.size()));
                                     });
            return;
        }
        case MakerFault::Refuse:  // the connection was not found; answer as unavailable
            res.status = 503;
            res.set_header("Connection", "close");
            return;
        case MakerFault::None:
        // The waiting was already done in handle(), so only the normal answer is left to send.
        case MakerFault::Stall:
            break;
    }
    res.status = answer.status;
    res.set_content(answer.body, answer.contentType);
}

// httplib gives a handler no hold on its connection, so find the socket by its two endpoints
// and shut it: the client then sees the connection end without an answer.
bool MakerServer::dropConnection(const httplib::Request& req) {
    std::error_code ec;
    // Relies on Linux's /proc, which lists the process's open descriptors by number. Errors go to
    // `ec` and end the search instead of throwing.
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        int fd = -1;
        try {
            fd = std::stoi(it->path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // Descriptors that are not sockets fail here, and the listening socket fails the next call
        // because it has no peer.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        // Both ends must match in this order. A client in the same process holds a socket with the
        // two addresses swapped, which must not be taken for the server's. The socket is shut down
        // but not closed, since httplib still owns the descriptor.
        if (sameEndpoint(local, req.local_addr, req.local_port) &&
            sameEndpoint(peer, req.remote_addr, req.remote_port)) {
            ::shutdown(fd, SHUT_RDWR);
            return true;
        }
    }
    engine::Log::warning("MakerServer: could not find the connection to refuse " + req.path);
    return false;
}

}  // namespace farmbook::tools
