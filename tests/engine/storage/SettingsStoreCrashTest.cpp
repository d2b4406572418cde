// A writer killed at arbitrary moments never leaves a broken or mixed settings file.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

namespace {

// Large values tied to the generation, so a file mixing two generations shows.
std::string payload(char tag, int gen) {
    return std::string(20000 + (gen * 7919) % 30000, static_cast<char>(tag + gen % 20)) + "#" +
           std::to_string(gen);
}

// The child: saves generation after generation, reporting each completed save on the pipe.
[[noreturn]] void runWriter(const fs::path& folder, int reportFd) {
    engine::Log::setEcho(false);
    auto store = SettingsStore::openFile(folder);
    for (int gen = store->getInt("gen") + 1;; ++gen) {
        store->setInt("gen", gen);
        store->setString("a", payload('a', gen));
        store->setString("b", payload('A', gen));
        store->setFloat("half", static_cast<float>(gen) + 0.5f);
        if (!store->endFrame()) _exit(2);
        if (::write(reportFd, &gen, sizeof gen) != sizeof gen) _exit(3);
    }
}

// Reads one report; false at the end of the pipe.
bool readReport(int fd, int& gen) {
    char* p = reinterpret_cast<char*>(&gen);
    size_t got = 0;
    while (got < sizeof gen) {
        ssize_t n = ::read(fd, p + got, sizeof gen - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// Counts the folder events of `mask` in one read of the inotify descriptor.
int countEvents(int fd, uint32_t mask) {
    alignas(inotify_event) char buf[8192];
    ssize_t n = ::read(fd, buf, sizeof buf);
    int count = 0;
    for (ssize_t off = 0; off < n;) {
        const auto* ev = reinterpret_cast<const inotify_event*>(buf + off);
        count += (ev->mask & mask) != 0;
        off += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
    }
    return count;
}

// Kills and reaps the child however the test leaves.
struct Child {
    pid_t pid;
    ~Child() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

class SettingsStoreCrash : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "farmbook-settings-crash-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(SettingsStoreCrash, KilledWriterLeavesOneWholeGeneration) {
    // Where the kill lands: on the n-th event of a kind in the settings folder (a file created,
    // written, closed after writing, renamed into place), or right after the n-th reported save.
    // Each round continues from the file the previous one left.
    struct KillPoint {
        const char* what;
        uint32_t events;  // 0: completed saves reported by the child
        int count;
    };
    const KillPoint points[] = {
        {"after a save", 0, 1},
        {"file created", IN_CREATE, 1},
        {"file written", IN_MODIFY, 1},
        {"file closed", IN_CLOSE_WRITE, 1},
        {"file renamed", IN_MOVED_TO, 1},
        {"after saves", 0, 7},
        {"file created", IN_CREATE, 5},
        {"file written", IN_MODIFY, 9},
        {"file closed", IN_CLOSE_WRITE, 6},
        {"file renamed", IN_MOVED_TO, 8},
        {"file opened", IN_OPEN, 12},
        {"after saves", 0, 30},
    };
    int reported = 0;  // the newest generation known to be saved
    for (const auto& point : points) {
        SCOPED_TRACE(std::string("kill at ") + point.what + " #" + std::to_string(point.count));
        Fd watch{::inotify_init1(IN_CLOEXEC)};
        ASSERT_GE(watch.fd, 0);
        ASSERT_GE(::inotify_add_watch(watch.fd, dir_.c_str(), IN_ALL_EVENTS), 0);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        Child child{::fork()};
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            ::close(fds[0]);
            runWriter(dir_, fds[1]);
        }
        ::close(fds[1]);
        Fd reports{fds[0]};

        // A writer whose saves never show the awaited event is still killed after many saves.
        int seen = 0, saves = 0;
        while (seen < point.count && saves < 200) {
            pollfd pfd[2] = {{reports.fd, POLLIN, 0}, {watch.fd, POLLIN, 0}};
            ASSERT_GT(::poll(pfd, 2, -1), 0);
            if (pfd[0].revents != 0) {
                // A child that stops reporting has failed a save; the test must not wait on.
                ASSERT_TRUE(readReport(reports.fd, reported)) << "the writer died";
                ++saves;
                if (point.events == 0) ++seen;
            }
            if (pfd[1].revents != 0) seen += countEvents(watch.fd, point.events);
        }
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        child.pid = 0;
        ASSERT_TRUE(WIFSIGNALED(status));
        // Saves completed before the kill but not yet read are still in the pipe.
        for (int gen; readReport(reports.fd, gen);) reported = gen;

        LogCapture log;
        auto store = SettingsStore::openFile(dir_);
        EXPECT_EQ(log.count(LogLevel::Error), 0);
        EXPECT_FALSE(fs::exists(dir_ / "settings.json.corrupt-1"));
        const int gen = store->getInt("gen", -1);
        // The last reported save, or the one that finished just before its report.
        EXPECT_GE(gen, reported);
        EXPECT_LE(gen, reported + 1);
        reported = gen;
        EXPECT_EQ(store->getString("a"), payload('a', gen));
        EXPECT_EQ(store->getString("b"), payload('A', gen));
        EXPECT_EQ(store->getFloat("half"), static_cast<float>(gen) + 0.5f);
        if (HasFailure()) return;
    }
}

}  // namespace
