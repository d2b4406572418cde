#include "player/desktop/DesktopOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"

namespace player {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool isWebAddress(std::string_view url) {
    return (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) &&
           engine::Browser::isOpenable(url);
}

void writeError(int fd, int error) {
    [[maybe_unused]] const ssize_t n = write(fd, &error, sizeof error);
}

// In the detached grandchild: only async-signal-safe calls until exec. The program gets no stdin,
// none of the player's other descriptors, default signals and a session of its own (a Ctrl-C on
// the player's terminal does not reach the browser). An exec failure is written to `report`.
[[noreturn]] void runProgram(char* const* argv, int report) {
    const int fd = fcntl(report, F_DUPFD_CLOEXEC, 3);  // clear of 0..2, which get replaced
    if (fd < 0) {
        writeError(report, errno);
        _exit(127);
    }
    if (fd != report) close(report);
    const int devnull = open("/dev/null", O_RDONLY);
    if (devnull < 0 || dup2(devnull, STDIN_FILENO) < 0) {
        writeError(fd, errno);
        _exit(127);
    }
    if (devnull != STDIN_FILENO) close(devnull);
    close_range(3, static_cast<unsigned>(fd) - 1, 0);
    close_range(static_cast<unsigned>(fd) + 1, ~0u, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    setsid();
    execvp(argv[0], argv);
    writeError(fd, errno);
    _exit(127);
}

}  // namespace

bool launchDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    // Built before forking: the child may not allocate.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        engine::Log::warning("launch: no pipe for " + argv[0] + " (" + std::strerror(errno) + ")");
        return false;
    }
    const pid_t middle = fork();
    if (middle < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        engine::Log::warning("launch: could not start " + argv[0] + " (" + std::strerror(error) +
                             ")");
        return false;
    }
    if (middle == 0) {
        // The middle process leaves at once, so the program is adopted and never left a zombie.
        close(report[0]);
        const pid_t program = fork();
        if (program < 0) writeError(report[1], errno);
        if (program != 0) _exit(program < 0 ? 127 : 0);
        runProgram(args.data(), report[1]);
    }
    close(report[1]);
    while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    // Ends at the exec (the descriptor closes) or with its error: a moment, not the program's run.
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        engine::Log::warning("launch: could not start " + argv[0] + " (" + std::strerror(error) +
                             ")");
        return false;
    }
    return true;
}

bool openInDesktopBrowser(const std::string& url, const Launcher& launch) {
    const std::string shown = url.substr(0, 200);
    if (!isWebAddress(url)) {
        engine::Log::warning("desktop browser: refused \"" + shown +
                             "\": only http and https addresses are opened");
        return false;
    }
    if (!launch || !launch({"xdg-open", url})) {
        engine::Log::warning("desktop browser: could not open \"" + shown + "\"");
        return false;
    }
    return true;
}

void installDesktopOpener(engine::Engine& engine, Launcher launch) {
    engine.room<engine::Browser>().setHandler([launch = std::move(launch)](const std::string& url) {
        openInDesktopBrowser(url, launch);
    });
}

}  // namespace player
