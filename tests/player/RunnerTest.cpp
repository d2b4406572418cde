/*
 * Plays short text scripts against a live engine and checks what came of them: the input callbacks
 * and their frames, the trace, the settings, and the message or exit code of a refusal. Text goes
 * through Script::parse into commands and then through Runner::run, which returns nothing on
 * success or a message naming the script line. Components in the scene append to one shared
 * journal, which the RunnerScript fixture clears before loading the scene, so tests can compare it
 * whole. The command line tests enter from the top, through runCommandLine, with their files in a
 * temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/camera/Parallax.h"
#include "app/camera/ParallaxManager.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/SettingsStore.h"
#include "player/desktop/FontBook.h"
#include "player/desktop/FrameCapture.h"
#include "player/runner/CommandLine.h"
#include "player/runner/Runner.h"
#include "player/runner/Script.h"
#include "tests/support/World.h"

using namespace engine;
using namespace std::string_literals;

namespace {

// Filled by the logging components below, which the scene creates, so a test sees their callbacks
// only through this list. It outlives a single test, which is why the fixture constructor has to
// clear it.
std::vector<std::string> journal;

// Converts a screen point through the main camera, which must exist at that moment because the
// result is used directly. Two decimals absorb small float errors in the expected texts: 512,384,
// the middle of the screen, prints as 0.00,0.00.
std::string at(Engine& engine, Vec2 screen) {
    const Vec3 w = Camera::main(engine)->screenToWorldPoint(Vec3(screen));
    char text[64];
    std::snprintf(text, sizeof text, " %.2f,%.2f", w.x, w.y);
    return text;
}

// "name:moment@frame x,y" with the finger's world point.
struct PressLog : Component {
    // The frame number is read inside the callback, so an entry proves the frame in which the
    // engine delivered the event, not the point at which the script asked for it.
    void note(const char* what) {
        journal.push_back(name() + ":" + what + "@" + std::to_string(engine()->frameCount()) +
                          at(*engine(), engine()->input().mousePosition()));
    }
    void onMouseDown() override { note("down"); }
    void onMouseDrag() override { note("drag"); }
    void onMouseUp() override { note("up"); }
};

// Polls the input in update(), where PressLog gets callbacks. The release of W and the end of a
// touch are not recorded, so the expected journals leave them out.
struct KeyLog : Component {
    void update() override {
        const std::string f = "@" + std::to_string(engine()->frameCount());
        const Input& in = engine()->input();
        if (in.keyDown(Key::Back)) journal.push_back("back:down" + f);
        if (in.keyUp(Key::Back)) journal.push_back("back:up" + f);
        if (in.keyDown(Key::W)) journal.push_back("W:down" + f);
        // Finger 1 is the one that press2 puts down. Only the phase Began counts, so holding it
        // over several frames still gives one entry.
        for (const Touch& t : in.touches())
            if (t.fingerId == 1 && t.phase == TouchPhase::Began) journal.push_back("finger1" + f);
    }
};

// Pause and focus are logged as separate words so that the journal also pins their order: blur
// then pause on the way out, resume then focus on the way back.
struct MomentLog : Component {
    void onApplicationPause(bool paused) override {
        journal.push_back(paused ? "pause" : "resume");
    }
    void onApplicationFocus(bool focused) override {
        journal.push_back(focused ? "focus" : "blur");
    }
    void onApplicationQuit() override { journal.push_back("quit"); }
};

// Quits the app when the back key goes down, as a start menu's back key does.
struct QuitOnBack : Component {
    void update() override {
        if (engine()->input().keyDown(Key::Back)) engine()->quit();
    }
};

using Journal = std::vector<std::string>;

// A world on the fixture content with the Yard scene loaded. One runner serves all play() calls of
// a test, so its frame count and the engine's state carry over from script to script. It is
// declared after the world whose engine it is given, and so is destroyed first.
struct RunnerScript : ::testing::Test {
    testing_support::World w{testing_support::sourcePath("tests/player/fixtures")};
    runner::Runner runner{w.engine};

    RunnerScript() {
        journal.clear();
        // Registered before the scene is loaded, because the scene's objects receive these
        // components without any help from the tests.
        w.engine.registry().add<PressLog>("PressLog");
        w.engine.registry().add<KeyLog>("KeyLog");
        w.engine.registry().add<MomentLog>("MomentLog");
        // An ASSERT_ macro would not compile here, since it returns from the enclosing function in
        // a way a constructor does not allow.
        EXPECT_TRUE(w.engine.loadSceneNow("Yard"));
    }
    std::optional<std::string> play(const std::string& text) {
        runner::Script script;
        if (auto err = runner::Script::parse(text, script)) return "parse " + *err;
        return runner.run(script);
    }
};

TEST_F(RunnerScript, TapPressesTheFirstEnabledColliderAndReleasesOnTheNextFrame) {
    EXPECT_EQ(play("tap pig   # the second box, centred at 3,1\nframes 3\n"), std::nullopt);
    // The tap only queues the finger: the press lands in the first frame, the release in the
    // second, and the third adds nothing.
    EXPECT_EQ(journal, (Journal{"pig:down@1 3.00,1.00", "pig:up@2 3.00,1.00"}));
    EXPECT_EQ(runner.framesRun(), 3u);
}

TEST_F(RunnerScript, OnlyWaitAndFramesMoveTime) {
    // The tap and the key wait for a frame that this script never asks for, so the journal is
    // still empty afterwards.
    EXPECT_EQ(play("tap pig\nkey back\nset a b\n"), std::nullopt);
    EXPECT_EQ(runner.framesRun(), 0u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(play("wait 0.5\nframes 2\nwait 0.01\n"), std::nullopt);
    // At 60 frames a second, half a second is 30 frames; 2 more are asked for by number, and 0.01
    // s, just 0.6 of a frame, still takes a whole one: 30 + 2 + 1 = 33.
    EXPECT_EQ(runner.framesRun(), 33u);
}

TEST_F(RunnerScript, DragMovesOverItsSecondsThenReleasesAtTheTarget) {
    // 0.1 s: the press, six steps towards the middle of the screen (world 0,0), the release.
    EXPECT_EQ(play("drag pig 512 384 0.1\nframes 10\n"), std::nullopt);
    // 0.1 s is 6 frames, so each step covers a sixth of the way from 3,1 to 0,0: x falls by 0.50
    // and y by about 0.17. The press and the release take one frame each, which puts the release
    // on frame 8.
    EXPECT_EQ(journal,
              (Journal{"pig:down@1 3.00,1.00", "pig:drag@2 2.50,0.83", "pig:drag@3 2.00,0.67",
                       "pig:drag@4 1.50,0.50", "pig:drag@5 1.00,0.33", "pig:drag@6 0.50,0.17",
                       "pig:drag@7 0.00,0.00", "pig:up@8 0.00,0.00"}));
}

TEST_F(RunnerScript, FingersByHand) {
    // The finger commands take screen pixels, so the pig's spot is computed from its world point
    // instead of being written down for one camera setting.
    const Vec2 pig = Camera::main(w.engine)->worldToScreenPoint({3, 1, 0}).xy();
    const std::string xy = std::to_string(pig.x) + " " + std::to_string(pig.y);
    EXPECT_EQ(
        play("press " + xy + "\nframes 2\nmove 512 384\nframes 1\nrelease\n" +
             "press2 10 10\nframes 1\nrelease2\nframes 1\n" + "tap_at " + xy + "\nframes 2\n"),
        std::nullopt);
    // Frame 2 logs a drag although the finger has not moved, because a held finger reports in each
    // frame. On frame 4 the pig's release stands before finger1, since the mouse callbacks come
    // ahead of update(). Frame 5 only lifts finger 1, which is not logged, so tap_at starts on
    // frame 6.
    EXPECT_EQ(journal, (Journal{"pig:down@1 3.00,1.00", "pig:drag@2 3.00,1.00",
                                "pig:drag@3 0.00,0.00", "pig:up@4 0.00,0.00", "finger1@4",
                                "pig:down@6 3.00,1.00", "pig:up@7 3.00,1.00"}));
}

TEST_F(RunnerScript, KeysLastOneFrameAndSettingsAreWritten) {
    EXPECT_EQ(play("key back\nframes 1\nkey W\nset name Ada Lovelace\nseti count -3\nframes 2\n"),
              std::nullopt);
    // No command lets the back key go: it rises by itself one frame after it went down, here in
    // the same frame in which W is pressed.
    EXPECT_EQ(journal, (Journal{"back:down@1", "back:up@2", "W:down@2"}));
    // set takes the rest of the line as its value, inner space included, while seti stores a
    // number that getInt reads back.
    EXPECT_EQ(w.engine.settings().getString("name"), "Ada Lovelace");
    EXPECT_EQ(w.engine.settings().getInt("count"), -3);
}

TEST_F(RunnerScript, ScreenshotSavesTheDrawnFrameOrFailsItsLine) {
    // The screenshot folder is shared by the whole process, so the previous one is remembered here
    // and put back before the checks below.
    const std::filesystem::path before = screenshotFolder();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farmbook-shots-" + std::to_string(::getpid()));
    setScreenshotFolder(dir);
    // With no hook installed yet, the command fails its own line instead of passing without a
    // picture.
    EXPECT_EQ(play("screenshot sky.png"), "line 1: screenshot: no renderer to draw pictures with");
    {
        player::FontBook fonts;
        player::FrameCapture capture(fonts);
        capture.installScreenshotHook();
        EXPECT_EQ(play("frames 1\nscreenshot yard 1.png\n"), std::nullopt);
        // A name that climbs out of the folder yields no picture and ends the script there, so the
        // frame after it is not run and framesRun() stays at 1 below.
        EXPECT_EQ(play("screenshot ../out.png\nframes 1\n"),
                  "line 1: screenshot: no picture written to \"../out.png\"");
    }
    setScreenshotFolder(before);
    const auto shots = w.engine.trace().linesOf("screenshot");
    // Three attempts leave two lines: the one refused for lack of a renderer is not traced, while
    // the other two are recorded with their outcome.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NE(shots[0].find(R"("file":"yard 1.png","scale":1,"ok":true)"), std::string::npos);
    EXPECT_NE(shots[1].find(R"("ok":false)"), std::string::npos);
    EXPECT_EQ(runner.framesRun(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / "yard 1.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "sky.png"));
    std::filesystem::remove_all(dir);
}

TEST_F(RunnerScript, TheAppGoesToTheBackgroundComesBackAndQuits) {
    // A frame run in the background counts like any other. The quit is a normal end, so play()
    // returns nullopt although two commands are left over.
    EXPECT_EQ(play("background\nframes 1\nforeground\nquit\nframes 5\nkey back\n"), std::nullopt);
    EXPECT_EQ(journal, (Journal{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_EQ(runner.framesRun(), 1u);  // nothing after the quit ran
    EXPECT_TRUE(runner.stopped());
    ASSERT_FALSE(w.engine.trace().lines().empty());
    // The quit event must be the very last line, so anything traced during shutdown has to come
    // before it.
    EXPECT_NE(w.engine.trace().lines().back().find(R"("ev":"quit")"), std::string::npos);
}

TEST_F(RunnerScript, TheRunEndsAfterTheFrameInWhichTheAppQuit) {
    // Here the app itself quits and the script holds no quit command. Back goes down on frame 2,
    // the component quits during that frame, and the other 9 frames and the set are dropped
    // without an error.
    w.engine.find("Keys")->addComponent<QuitOnBack>();
    EXPECT_EQ(play("frames 1\nkey back\nframes 10\nset never run\n"), std::nullopt);
    EXPECT_EQ(runner.framesRun(), 2u);
    EXPECT_FALSE(w.engine.settings().hasKey("never"));
}

TEST_F(RunnerScript, BackgroundAndForegroundComeInTurn) {
    EXPECT_EQ(play("foreground"), "line 1: foreground: the app is not in the background");
    EXPECT_EQ(play("background\nbackground"),
              "line 2: background: the app is in the background already");
    // A refused command must not send its callbacks: the early foreground logs nothing, and the
    // second background adds no further blur or pause.
    EXPECT_EQ(journal, (Journal{"blur", "pause"}));
}

TEST_F(RunnerScript, DumpTracesAnObjectsStateActiveOrNot) {
    GameObject* pig = w.engine.find("pig");
    // Rotation and scale get values other than their defaults, so a dump that mixed up or ignored
    // them would not match.
    pig->transform().setLocalEulerAngles({0, 0, 90});
    pig->transform().setLocalScale({2, 1, 1});
    w.engine.find("ghost")->setActive(false);
    EXPECT_EQ(play("frames 1\ndump pig\ndump ghost\n"), std::nullopt);
    // Whole lines are compared, so a renamed, added or reordered field fails here. One frame puts
    // the time at 1/60 s. The position is the object's own, 2,1, not the centre of the box at 3,1
    // that tap aims for. The inactive ghost can be dumped too, whereas drag asks for an active
    // object.
    EXPECT_EQ(w.engine.trace().linesOf("dump"),
              (Journal{R"({"t":0.0166667,"f":1,"ev":"dump","obj":"pig","position":[2,1,0],)"
                       R"("rotation":[0,0,90],"scale":[2,1,1],"active":true,"visible":false,)"
                       R"("skin":null,"tracks":[]})",
                       R"({"t":0.0166667,"f":1,"ev":"dump","obj":"ghost","position":[-3,0,0],)"
                       R"("rotation":[0,0,0],"scale":[1,1,1],"active":false,"visible":false,)"
                       R"("skin":null,"tracks":[]})"}));
    EXPECT_EQ(play("dump nobody"), "line 1: dump: no object \"nobody\"");
}

TEST_F(RunnerScript, TiltMovesTheParallaxOnceALayerHasSwitchedTheGyroscopeOn) {
    auto& manager = w.engine.createObject("Parallax").addComponent<Brightfold::ParallaxManager>();
    manager.smoothTime = 0.1f;
    manager.SkyStrength = 1;
    // The tilt is set once and stays: the second script only waits, yet the sky layer moves by it.
    EXPECT_EQ(play("tilt 0.5 -0.8 -0.3\nframes 30\n"), std::nullopt);
    EXPECT_EQ(manager.CurrentValue(), 0);  // no layer yet, so the gyroscope is off
    auto& sky = w.engine.createObject("sky").addComponent<Brightfold::Parallax>();
    // Two seconds are 20 times the smoothing time, enough to settle within a thousandth of the
    // target: a tilt of 0.5 in x at strength 1 shifts the sky by -0.5.
    EXPECT_EQ(play("wait 2\n"), std::nullopt);
    EXPECT_TRUE(w.engine.device().gyroscopeEnabled);
    EXPECT_NEAR(sky.transform().localPosition().x, -0.5f, 1e-3f);
}

TEST_F(RunnerScript, ATapThatCannotAimStopsAtItsLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"tap ghost", "line 2: tap: \"ghost\" has no enabled 2D collider"},
        {"tap sleeper", "line 2: tap: \"sleeper\" has no enabled 2D collider"},
        {"drag nobody 1 1 1", "line 2: drag: no active object \"nobody\""},
    };
    for (const Case& c : cases) {
        // All cases share one runner whose count keeps growing, hence a difference of 1 instead of
        // a fixed number.
        const uint64_t before = runner.framesRun();
        EXPECT_EQ(play(std::string("frames 1\n") + c.line + "\nframes 5\n"), c.message);
        EXPECT_EQ(runner.framesRun(), before + 1);  // nothing after the bad line ran
    }
    // Switching the camera off comes last because the cases above need it to get as far as their
    // own messages.
    w.engine.find("Main Camera")->setActive(false);
    EXPECT_EQ(play("tap pig"), "line 1: tap: no \"Main Camera\" to aim through");
}

TEST(RunnerQuit, WhatTheAppKeepsIsOnDiskOnceItHasQuit) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farmbook-quit-" + std::to_string(::getpid()));
    testing_support::World w;
    // Settings and analytics are both pointed at the folder before anything is recorded, so the
    // event and the setting belong to these files.
    w.engine.setSettings(SettingsStore::openFile(dir));
    w.engine.room<Analytics>().setDataFolder(dir);
    w.engine.room<Analytics>().customEvent("BF_QUIT_TEST", {});
    runner::Runner runner(w.engine);
    runner::Script script;
    ASSERT_EQ(runner::Script::parse("seti level 3\nquit\n", script), std::nullopt);
    EXPECT_EQ(runner.run(script), std::nullopt);
    // The world is still alive when this reads the files, so what they hold was written by the
    // quit and not by a destructor. A missing file gives an empty text, which makes the search
    // fail instead of the test crash.
    auto read = [&](const char* name) {
        std::ifstream in(dir / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(read("settings.json").find(R"("level":3)"), std::string::npos);
    EXPECT_NE(read("analytics.jsonl").find("BF_QUIT_TEST"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(RunnerScriptParse, BadLinesNameTheirLine) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"wait 1\njump 3", "line 2: unknown command \"jump\""},
        {"# comment\n\nwait", "line 3: wait: missing argument"},
        {"wait soon", "line 1: wait: \"soon\" is not a number"},
        {"wait -1", "line 1: wait: \"-1\" is not a number of seconds from 0 to 86400"},
        {"wait nan", "line 1: wait: \"nan\" is not a number"},
        {"frames 1.5", "line 1: frames: \"1.5\" is not a whole number of frames from 0 to 5184000"},
        {"frames 1e12",
         "line 1: frames: \"1e12\" is not a whole number of frames from 0 to 5184000"},
        {"seti count 2.5", "line 1: seti: \"2.5\" is not a whole number"},
        {"seti count 99999999999", "line 1: seti: \"99999999999\" is not a whole number"},
        {"key Q", "line 1: key: \"Q\" is not back, K or W"},
        {"tap_at 3", "line 1: tap_at: missing argument"},
        {"release now", "line 1: release: unexpected \"now\""},
        {"drag pig 1 1", "line 1: drag: missing argument"},
        {"drag pig x 2 3", "line 1: drag: \"x\" is not a number"},
        {"drag pig 1 1 -2", "line 1: drag: \"-2\" is not a number of seconds from 0 to 86400"},
        {"tap", "line 1: tap: missing argument"},
        {"screenshot a.png\0../../x"s, "line 1: screenshot: the file name holds a NUL byte"},
        {"jump_over_the_moon_and_then_over_the_barn_and_then_over_the_whole_farm",
         "line 1: unknown command "
         "\"jump_over_the_moon_and_then_over_the_barn_and_then_over_the_...\""},
    };
    // The s suffix on the screenshot case keeps the bytes after the NUL, which a plain literal
    // would lose on becoming a string. The long unknown word is quoted up to its 60th character
    // and then cut with dots.
    for (const Case& c : cases) {
        runner::Script s;
        EXPECT_EQ(runner::Script::parse(c.text, s), std::optional<std::string>(c.message))
            << c.text;
    }
    // An overlong line is refused by its length alone, and the message quotes none of its 5
    // million bytes.
    runner::Script s;
    EXPECT_EQ(runner::Script::parse("wait 1\nset k " + std::string(5'000'000, 'x') + "\n", s),
              "line 2: longer than 4096 bytes");
}

TEST_F(RunnerScript, OnlyParsedCommandsRun) {
    runner::Script script;
    script.commands.push_back({3, "frames", {"2"}});  // made by hand: no operation of its verb
    // The message carries the line stored in the command, 3, although the command is the first in
    // the list.
    EXPECT_EQ(runner.run(script), "line 3: unknown command \"frames\"");
    EXPECT_EQ(runner.framesRun(), 0u);
}

// drag takes its three numbers from the end of the line and leaves the rest, double space
// included, as the name; set takes its key from the front. The carriage return, the note after #
// and the space before it are dropped.
TEST(RunnerScriptParse, NamesAndTextsKeepTheirSpaces) {
    runner::Script s;
    ASSERT_EQ(runner::Script::parse("drag Big  Barn 10 20 1.5\r\nset title A  B # note\n"
                                    "tap Main Camera\nscreenshot out dir/shot 1.png\n",
                                    s),
              std::nullopt);
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].args, (std::vector<std::string>{"Big  Barn", "10", "20", "1.5"}));
    EXPECT_EQ(s.commands[1].args, (std::vector<std::string>{"title", "A  B"}));
    EXPECT_EQ(s.commands[2].args, (std::vector<std::string>{"Main Camera"}));
    EXPECT_EQ(s.commands[3].args, (std::vector<std::string>{"out dir/shot 1.png"}));
    EXPECT_EQ(s.commands[3].line, 4);
}

// Calls the command line entry point inside the test process. The folder is made anew and removed
// around each test, so settings and traces do not leak from one to the next.
struct RunnerCommandLine : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farmbook-runner-" + std::to_string(::getpid()));
    RunnerCommandLine() { std::filesystem::create_directories(dir); }
    ~RunnerCommandLine() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of its statement, so the text is written out before
    // the path is handed to a run.
    std::string file(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Returns the exit code. Clearing err first means that it holds the messages of the latest run
    // alone.
    int run(std::vector<std::string> args) {
        err.str("");
        return runner::runCommandLine(args, err);
    }
    std::ostringstream err;
};

// Exit code 2 covers four stages: a bad option, an unknown scene, a script that does not parse,
// and a command that fails while the script runs.
TEST_F(RunnerCommandLine, BadArgumentsScenesAndLinesExitWithTwo) {
    EXPECT_EQ(run({"--scene", "DemoScene", "--screen", "0x0"}), 2);
    EXPECT_NE(err.str().find("--screen"), std::string::npos);
    EXPECT_EQ(run({"--scene", "NoSuchScene"}), 2);
    // The message is checked in pieces, so another scene in the list does not break the test.
    for (const char* listed : {"cannot load scene \"NoSuchScene\": there is no such scene; the "
                               "scenes are ",
                               "DemoScene", "FarmScene"})
        EXPECT_NE(err.str().find(listed), std::string::npos) << err.str();
    const std::string bad = file("bad.txt", "wait 1\nfly away\n");
    EXPECT_EQ(run({"--scene", "DemoScene", "--script", bad}), 2);
    EXPECT_NE(err.str().find("line 2: unknown command \"fly\""), std::string::npos);
    // This script parses, because whether an object exists is found out only when the tap runs,
    // after one frame.
    const std::string ghost = file("ghost.txt", "frames 1\ntap farm_ghost_sprite\n");
    EXPECT_EQ(run({"--scene", "DemoScene", "--script", ghost}), 2);
    EXPECT_NE(err.str().find("line 2: tap:"), std::string::npos) << err.str();
}

TEST_F(RunnerCommandLine, AScriptRunToItsEndExitsWithZeroAndWritesTheTrace) {
    const std::string script = file("ok.txt", "frames 2\nset isSoundOn on\nframes 1\n");
    const std::string trace = (dir / "trace.jsonl").string();
    EXPECT_EQ(run({"--scene", "DemoScene", "--script", script, "--trace", trace}), 0) << err.str();
    const std::string text = read(trace);
    EXPECT_NE(text.find("\"ev\":\"scene\""), std::string::npos);
    EXPECT_NE(text.find("isSoundOn"), std::string::npos);
    // The script has no quit of its own, so the closing quit event shows that the runner quits the
    // app when the script is done.
    EXPECT_TRUE(text.ends_with("\"ev\":\"quit\"}\n")) << text;
}

TEST_F(RunnerCommandLine, FramesPacedToTheWallClockPlayTheSameRun) {
    const std::string script = file("short.txt", "frames 3\ntap farm_pig_sprite\nframes 3\n");
    std::string traces[2];
    // Pacing may change how long a run takes but nothing in its trace. Both runs write to the same
    // path, so each trace is read before the next run replaces it.
    for (int paced = 0; paced < 2; ++paced) {
        const std::string trace = (dir / "trace.jsonl").string();
        std::vector<std::string> args{"--scene", "DemoScene", "--script", script, "--trace", trace};
        if (paced) args.push_back("--realtime");
        ASSERT_EQ(run(args), 0) << err.str();
        traces[paced] = read(trace);
    }
    EXPECT_EQ(traces[1], traces[0]);
}

TEST_F(RunnerCommandLine, DumpShowsASkeletonsSkinAndAnimations) {
    const std::string script = file("dump.txt", "wait 1\ndump farm_pig_sprite\n");
    const std::string trace = (dir / "trace.jsonl").string();
    EXPECT_EQ(run({"--scene", "DemoScene", "--script", script, "--trace", trace}), 0) << err.str();
    // wait 1 is 60 frames, hence t 1 and f 60. Unlike the pig in Yard, which dumps a null skin and
    // no tracks, this one has a skeleton, and its idle loop is already playing on track 0.
    EXPECT_NE(
        read(trace).find(R"({"t":1,"f":60,"ev":"dump","obj":"farm_pig_sprite",)"
                         R"("position":[-2.5,-1.2,0],"rotation":[0,0,0],"scale":[1,1,1],)"
                         R"("active":true,"visible":true,"skin":"default",)"
                         R"("tracks":[{"track":0,"anim":"farm_pig_idle_loop","loop":true}]})"),
        std::string::npos);
}

TEST_F(RunnerCommandLine, ASecondRunWithTheSameDataIsNoLongerTheFirstLaunch) {
    const std::string script = file("short.txt", "frames 1\n");
    const std::string trace = (dir / "trace.jsonl").string();
    const std::string data = (dir / "data").string();
    // Both runs get the same data folder. The first leaves FIRST_TIME_LAUNCHED at 0 in
    // settings.json, and the second finds it there and reports false.
    for (const char* first : {"true", "false"}) {
        ASSERT_EQ(
            run({"--scene", "DemoScene", "--script", script, "--trace", trace, "--data", data}), 0)
            << err.str();
        EXPECT_NE(read(trace).find(std::string(R"("ev":"first_launch","first":)") + first),
                  std::string::npos)
            << first;
    }
    EXPECT_NE(read(dir / "data" / "settings.json").find(R"("FIRST_TIME_LAUNCHED":0)"),
              std::string::npos);
}

}  // namespace
