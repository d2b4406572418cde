#pragma once
// One ICMP echo to a host, stepped by poll() from the frame loop and never blocking it.
// It uses the unprivileged datagram socket where the system allows it (and a raw socket when
// the process may open one). A name is resolved on a short-lived worker thread. The outcome is
// a round-trip time in milliseconds; failure, refusal and the time limit all give -1.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

struct sockaddr_in;

namespace engine {

class Ping {
public:
    explicit Ping(const std::string& host, double timeLimitSeconds = 2.0);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    // Non-blocking step: reads a waiting answer, applies the time limit. True once done.
    bool poll();
    bool isDone() const { return done_; }
    // Round trip in milliseconds once answered; -1 while running and on any failure.
    int time() const { return timeMs_; }
    const std::string& error() const { return error_; }
    const std::string& host() const { return host_; }

    // For tests and tools, never inside a frame: steps until done or maxWallSeconds passed.
    bool waitDone(double maxWallSeconds);

private:
    using Clock = std::chrono::steady_clock;
    struct Resolve;

    static void resolveName(std::string host, std::shared_ptr<Resolve> state);
    void send(const sockaddr_in& target);
    bool openSocket();
    void readAnswers();
    void finish(int ms, const std::string& error);

    std::string host_;
    Clock::time_point started_;
    Clock::duration limit_;
    Clock::time_point sentAt_;
    std::shared_ptr<Resolve> resolve_;
    int fd_ = -1;
    bool raw_ = false;
    std::uint32_t targetAddress_ = 0;
    std::uint16_t ident_ = 0;
    std::uint16_t sequence_ = 0;
    bool done_ = false;
    int timeMs_ = -1;
    std::string error_;
};

}  // namespace engine
