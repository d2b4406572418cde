/*
 * Sends one ICMP echo and matches the reply without blocking the caller. The constructor sends at
 * once for a numeric IPv4 address and otherwise starts a detached lookup, whose result a later
 * poll picks up to do the sending. After that, each poll drains the socket until a matching reply
 * arrives or the time limit passes. Every outcome goes through finish, which records it and
 * releases the socket and the lookup state.
 */
#include "engine/net/Ping.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <thread>

namespace engine {

// Shared with the resolver thread, which may outlive its Ping (the name service can hang).
struct Ping::Resolve {
    // Guards the three fields below, which the resolver thread writes and the polling thread
    // reads.
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    bool found = false;
    sockaddr_in address{};
};

namespace {

constexpr std::size_t kPayload = 16;
// With its terminating zero this takes 14 bytes, so it must stay within the 16 of kPayload; send
// copies it without a check.
constexpr char kMagic[] = "farmbook-ping";

// Adds the data as big-endian 16-bit words, folds the carries back in and inverts the sum. The
// bytes 08 00 ff ff add up to 0x107ff, fold to 0x0800 and give 0xf7ff. An odd last byte counts as
// the high half of a word.
std::uint16_t checksum(const unsigned char* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += (data[i] << 8) | data[i + 1];
    if (size % 2) sum += data[size - 1] << 8;
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

// Gives pings of one process different identifiers until the 16-bit counter wraps; the process id
// shifts the starting point.
std::uint16_t nextIdent() {
    static std::atomic<std::uint16_t> counter{0};
    return static_cast<std::uint16_t>(::getpid() * 31 + counter++);
}

}  // namespace

// A negative limit becomes 0. A missing host, a refused socket or a failed thread start finishes
// the ping right here, so isDone may be true before the first poll.
Ping::Ping(const std::string& host, double timeLimitSeconds)
    : host_(host),
      started_(Clock::now()),
      limit_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(std::max(0.0, timeLimitSeconds)))),
      ident_(nextIdent()) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (host.empty()) {
        finish(-1, "no host to ping");
    } else if (inet_pton(AF_INET, host.c_str(), &target.sin_addr) == 1) {
        send(target);
    } else {
        resolve_ = std::make_shared<Resolve>();
        try {
            std::thread(resolveName, host, resolve_).detach();
        } catch (const std::exception&) {
            finish(-1, "could not start the name lookup");
        }
    }
}

Ping::~Ping() {
    if (fd_ >= 0) ::close(fd_);
}

// Runs on the worker thread and touches only the shared state, never the Ping, which may be gone
// by then. The lookup happens before the lock is taken, so poll never waits on a slow name
// service. Only the first address found is used.
void Ping::resolveName(std::string host, std::shared_ptr<Resolve> state) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    std::lock_guard<std::mutex> lock(state->mutex);
    if (rc == 0 && found && found->ai_addrlen >= sizeof(sockaddr_in)) {
        std::memcpy(&state->address, found->ai_addr, sizeof(sockaddr_in));
        state->found = true;
    }
    if (found) freeaddrinfo(found);
    state->finished = true;
    state->changed.notify_all();
}

bool Ping::openSocket() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd_ >= 0) return true;
    // The datagram form is refused outside net.ipv4.ping_group_range; a raw socket works
    // for a process that holds the right to open one.
    fd_ = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    // Remembers which kind of socket was opened, because readAnswers has to parse and filter raw
    // packets differently.
    raw_ = fd_ >= 0;
    return raw_;
}

void Ping::send(const sockaddr_in& target) {
    if (!openSocket()) {
        finish(-1, std::string("ICMP sockets are not allowed: ") + std::strerror(errno));
        return;
    }
    targetAddress_ = target.sin_addr.s_addr;
    sequence_ = static_cast<std::uint16_t>(ident_ ^ 0x5a5a);
    unsigned char packet[sizeof(icmphdr) + kPayload] = {};
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.id = htons(ident_);
    header.un.echo.sequence = htons(sequence_);
    std::memcpy(packet, &header, sizeof header);
    std::memcpy(packet + sizeof header, kMagic, sizeof kMagic);
    // The checksum field is still zero at this point, as the calculation requires; the sum is then
    // written into its place in the packet.
    const std::uint16_t sum = htons(checksum(packet, sizeof packet));
    std::memcpy(packet + offsetof(icmphdr, checksum), &sum, sizeof sum);

    sentAt_ = Clock::now();
    const ssize_t n = ::sendto(fd_, packet, sizeof packet, 0,
                               reinterpret_cast<const sockaddr*>(&target), sizeof target);
    if (n != static_cast<ssize_t>(sizeof packet))
        finish(-1, std::string("ping could not be sent: ") + std::strerror(errno));
}

void Ping::readAnswers() {
    unsigned char buffer[1500];
    for (;;) {
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t n = ::recvfrom(fd_, buffer, sizeof buffer, 0,
                                     reinterpret_cast<sockaddr*>(&from), &fromSize);
        // Nothing waiting and a receive error both end the step quietly; the next poll tries again
        // until the limit.
        if (n <= 0) return;
        std::size_t offset = 0;
        if (raw_) {  // a raw socket hands over the IP header too
            // The low four bits of the first byte give the header length in 32-bit words: 0x45
            // means 5 * 4 = 20 bytes.
            offset = static_cast<std::size_t>(buffer[0] & 0x0f) * 4;
            if (from.sin_addr.s_addr != targetAddress_) continue;
        }
        // Ensures that the header and the marker can be read below: 22 bytes on a datagram socket,
        // 42 on a raw one with a 20-byte IP header.
        if (static_cast<std::size_t>(n) < offset + sizeof(icmphdr) + sizeof kMagic) continue;
        icmphdr header{};
        std::memcpy(&header, buffer + offset, sizeof header);
        if (header.type != ICMP_ECHOREPLY || ntohs(header.un.echo.sequence) != sequence_) continue;
        // The kernel owns the identifier of a datagram socket; a raw socket sees every echo.
        if (raw_ && ntohs(header.un.echo.id) != ident_) continue;
        if (std::memcmp(buffer + offset + sizeof header, kMagic, sizeof kMagic) != 0) continue;
        const auto rtt =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sentAt_);
        // The time is cut to whole milliseconds, so a reply after 0.8 ms reports 0, which is still
        // a success.
        finish(static_cast<int>(rtt.count()), "");
        return;
    }
}

bool Ping::poll() {
    if (done_) return true;
    // The limit is checked first, so a limit of 0 always ends as a failure.
    if (Clock::now() - started_ >= limit_) {
        finish(-1, "no answer within the time limit");
        return true;
    }
    if (fd_ >= 0) readAnswers();
    if (done_) return true;
    if (resolve_) {
        std::unique_lock<std::mutex> lock(resolve_->mutex);
        if (resolve_->finished) {
            const bool found = resolve_->found;
            const sockaddr_in address = resolve_->address;
            // The result was copied out under the lock. The lock must be released before the
            // reset, which may destroy the mutex when the worker has already let go of its share.
            lock.unlock();
            resolve_.reset();
            if (found)
                send(address);
            else
                finish(-1, "host name not found: " + host_);
            if (done_) return true;
        }
    }
    return done_;
}

// Closing the socket here stops further reads, and poll returns early once done_ is set, so the
// first outcome stands. A worker still resolving keeps its own share of the state and ends by
// itself.
void Ping::finish(int ms, const std::string& error) {
    done_ = true;
    timeMs_ = ms;
    error_ = error;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    resolve_.reset();
}

// Returns false when its own time runs out; the ping is then still running and can be polled
// further.
bool Ping::waitDone(double maxWallSeconds) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(maxWallSeconds));
    while (!poll()) {
        const auto now = Clock::now();
        if (now >= end) return false;
        const auto until = std::min(end, started_ + limit_);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        // Adding 1 makes up for the cut to whole milliseconds, so a remaining 0.4 ms waits 1 ms
        // instead of spinning. With 20.7 ms left it waits 21, with 300 ms left 50.
        const int waitMs = static_cast<int>(std::clamp<long long>(left.count() + 1, 1, 50));
        if (fd_ >= 0) {
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, waitMs);
        } else if (resolve_) {
            std::unique_lock<std::mutex> lock(resolve_->mutex);
            // The condition is also checked before sleeping, so a lookup that finished just before
            // this wait is not missed.
            resolve_->changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                                       [this] { return resolve_->finished; });
        }
    }
    return true;
}

}  // namespace engine
