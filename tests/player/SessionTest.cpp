// The set-up the runner and the player share: the device from --profile, --screen and --dpi,
// the --data folder and the embedded maker service's faults.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceProfile.h"
#include "player/runner/RunnerOptions.h"
#include "player/runner/Session.h"
#include "tests/support/World.h"
#include "tools/maker/MakerServer.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own for profiles and data, named after the process and
// removed with all its contents afterwards.
struct SessionSetUp : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("farmbook-session-" + std::to_string(::getpid()));
    SessionSetUp() { fs::create_directories(dir); }
    ~SessionSetUp() override { fs::remove_all(dir); }

    // The device after --profile (a file holding `profile`) and the other arguments.
    std::optional<std::string> device(const std::string& profile, std::vector<std::string> args,
                                      engine::DeviceProfile& out) {
        std::ofstream(dir / "profile.json") << profile;
        // --profile is added after the caller's arguments, so when --screen and --dpi win they do
        // so by rule and not by standing last. The scene is named but never loaded, since only
        // parsing and the device set-up run here.
        args.insert(args.end(), {"--scene", "S", "--profile", (dir / "profile.json").string()});
        runner::RunnerOptions options;
        // An argument error is returned in the same way as a profile error, so a caller expecting
        // nullopt covers both steps.
        if (auto bad = runner::parseArguments(args, options)) return bad;
        return runner::setUpDevice(options, out);
    }
};

TEST_F(SessionSetUp, ScreenAndDpiGivenOnTheCommandLineWinOverTheProfile) {
    const std::string profile =
        R"({"screen": [2340, 1080], "dpi": 420, "safeArea": [80, 0, 2180, 1080], "model": "Pixel"})";
    engine::DeviceProfile d;
    ASSERT_EQ(device(profile, {}, d), std::nullopt);
    EXPECT_EQ(d.screenWidth, 2340);
    EXPECT_EQ(d.safeArea.x, 80);
    EXPECT_EQ(d.model, "Pixel");
    // A fresh profile object, so that nothing from the first set-up can stand in for a value the
    // second one should have written.
    engine::DeviceProfile over;
    ASSERT_EQ(device(profile, {"--screen", "1024x768", "--dpi", "160"}, over), std::nullopt);
    EXPECT_EQ(over.screenWidth, 1024);
    EXPECT_EQ(over.screenHeight, 768);
    // The profile's area started at x 80 and was 2180 wide, which would not fit a screen of 1024;
    // with --screen it becomes the full new width. The model, which no argument replaces, stays.
    EXPECT_EQ(over.safeArea.width, 1024);  // the profile's safe area was for its own screen
    EXPECT_EQ(over.dpi, 160);
    EXPECT_EQ(over.model, "Pixel");
}

TEST_F(SessionSetUp, AFaultyProfileIsOneLineNamingTheFileAndTheField) {
    // The cut-off JSON text is 21 bytes long, so the error is placed at byte 22, just past its
    // end. A misspelt field such as "dpl" is refused by name instead of being ignored.
    struct Case {
        const char* profile;
        const char* message;
    } cases[] = {
        {R"({"screen": [1e10, 768]})",
         R"("screen": expected [width, height], whole pixels from 1 to 8192)"},
        {R"({"screen": [-1024, 768]})",
         R"("screen": expected [width, height], whole pixels from 1 to 8192)"},
        {R"({"screen": 1024})", R"("screen": expected [width, height])"},
        {R"({"safeArea": [0, 0, 100]})", R"("safeArea": expected [x, y, width, height])"},
        {R"({"dpi": "high"})", R"("dpi": expected a positive number)"},
        {R"({"androidApiLevel": 29.5})", R"("androidApiLevel": expected a whole number)"},
        {R"({"reachability": "fast"})", R"("reachability": expected "none", "wifi" or "carrier")"},
        {R"({"installedPackages": [1]})", R"("installedPackages": expected a list of texts)"},
        {R"({"dpl": 160})", R"(unknown field "dpl")"},
        {R"({"screen": [1024, 768)", "not valid JSON at byte 22"},
        {R"([1024, 768])", "expected a JSON object"},
    };
    for (const Case& c : cases) {
        engine::DeviceProfile d;
        const auto bad = device(c.profile, {}, d);
        ASSERT_TRUE(bad) << c.profile;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the option and the file's path.
        EXPECT_EQ(bad->rfind("--profile " + (dir / "profile.json").string() + ": ", 0), 0u) << *bad;
        EXPECT_NE(bad->find(c.message), std::string::npos) << *bad;
        // 1024 is the width a DeviceProfile starts with.
        EXPECT_EQ(d.screenWidth, 1024) << c.profile;  // nothing of a refused profile is kept
    }
}

TEST_F(SessionSetUp, AMissingDataFolderIsMadeForItsOwnerAndAnUnusableOneRefused) {
    runner::RunnerOptions options;
    options.dataDir = (dir / "data").string();
    ASSERT_EQ(runner::prepareDataFolder(options), std::nullopt);
    // The word struct is needed because the function stat has the same name.
    struct stat st {};
    ASSERT_EQ(::stat(options.dataDir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask strips the file type and leaves the permission bits: 0700 lets the owner in and
    // nobody else.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(runner::prepareDataFolder(options), std::nullopt);  // there already

    std::ofstream(dir / "plain") << "not a folder";
    // The second case fails because its parents do not exist either: only the last folder of the
    // path is created, so a mistyped path does not grow a whole tree.
    struct Case {
        fs::path folder;
        const char* message;
    } cases[] = {
        {dir / "plain", "is not a folder"},
        {dir / "no" / "such" / "parent", "cannot create"},
    };
    for (const Case& c : cases) {
        options.dataDir = c.folder.string();
        const auto bad = runner::prepareDataFolder(options);
        ASSERT_TRUE(bad) << c.folder;
        EXPECT_NE(bad->find(c.message), std::string::npos) << *bad;
    }
}

TEST(SessionServices, AMakerFaultIsHowTheEmbeddedServiceAnswersThatPath) {
    runner::RunnerOptions options;
    // The fault is written as PATH=KIND, and parsing only stores it in the options. It takes
    // effect when applyMakerFaults hands it to the running server.
    ASSERT_EQ(runner::parseArguments({"--scene", "S", "--services", "embedded", "--maker-fault",
                                      "/app-config/config.php=status500"},
                                     options),
              std::nullopt);
    std::unique_ptr<farmbook::tools::MakerServer> server;  // outlives the engine
    testing_support::World w;
    ASSERT_EQ(runner::startServices(options, w.engine, server), std::nullopt);
    runner::applyMakerFaults(options, server.get());
    // The port is asked from the server, so the test does not depend on a fixed number being free.
    httplib::Client client("127.0.0.1", server->port());
    const auto faulty = client.Get("/app-config/config.php");
    // A second path without a fault shows that the 500 is tied to the one path and does not spread
    // to the whole service.
    const auto fine = client.Get("/childprotection/childprotection.php");
    // A request that got no answer gives an empty result, so both are checked before their status
    // is read.
    ASSERT_TRUE(faulty && fine);
    EXPECT_EQ(faulty->status, 500);
    EXPECT_EQ(fine->status, 200);
}

TEST(SessionServices, AMakerFaultNeedsTheEmbeddedServiceAPathAndAKnownKind) {
    // One case for each rule: the option needs --services embedded, the path must start with a
    // slash, and the kind must be on the list that the message spells out.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--maker-fault", "/reachability.php=refuse"},
         "--maker-fault: the faults are the embedded maker service's; add --services embedded"},
        {{"--services", "embedded", "--maker-fault", "reachability.php=refuse"},
         "--maker-fault: expected PATH=KIND with PATH from /, got \"reachability.php=refuse\""},
        {{"--services", "embedded", "--maker-fault", "/reachability.php=slow"},
         "--maker-fault: KIND is one of none, refuse, stall, status500, empty, error, malformed, "
         "truncated, huge, got \"slow\""},
    };
    for (Case& c : cases) {
        // A scene is added to each case, as in the accepted command line of the test above, so
        // that the maker fault is what gets refused. This changes the case, hence the loop over
        // non-const references.
        c.args.insert(c.args.end(), {"--scene", "S"});
        runner::RunnerOptions options;
        EXPECT_EQ(runner::parseArguments(c.args, options), c.message);
    }
}

}  // namespace
