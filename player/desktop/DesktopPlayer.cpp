#include "player/desktop/DesktopPlayer.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "app/AppStartup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UISystem.h"
#include "player/desktop/DesktopInput.h"
#include "player/desktop/FontBook.h"
#include "player/desktop/FontBookMetrics.h"
#include "player/desktop/FrameCapture.h"
#include "player/desktop/PlayerOptions.h"
#include "player/desktop/SceneRenderer.h"
#include "player/desktop/SdlCanvas.h"
#include "player/desktop/Window.h"
#include "player/runner/FramePacer.h"
#include "player/runner/Runner.h"
#include "player/runner/Script.h"
#include "player/runner/Session.h"
#include "tools/maker/MakerServer.h"

namespace player {

namespace {

// The app's scene flow from its first scene; a build without the first ones starts at the
// first scene it has.
constexpr const char* kFlow[] = {"SplashScene", "StartScene", "FarmScene"};
constexpr float kMaxFrameSeconds = 0.1f;

volatile std::sig_atomic_t interrupted = 0;
void onSignal(int) { interrupted = 1; }

int usage(std::ostream& err, const std::string& message) {
    err << "farmbook: " << message << "\n" << playerUsage();
    return 2;
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// One running session: the engine with its window (if any) and the loops that play it.
class Session {
public:
    Session(engine::Engine& engine, Window* window, FontBook& fonts)
        : engine_(engine), window_(window), input_(engine) {
        if (window_) {
            canvas_ = std::make_unique<SdlCanvas>(window_->renderer(), fonts);
            windowSize_ = window_->windowSize();
        }
    }

    // Takes the window's shape at the next scene load after a resize.
    void takeResizes(bool on) { takeResizes_ = on; }
    void sceneLoading(std::string_view scene) {
        if (!takeResizes_ || !resized_) return;
        const Window::Size s = *resized_;
        resized_.reset();
        if (s.width == engine_.device().screenWidth && s.height == engine_.device().screenHeight)
            return;
        engine_.device().setScreen(s.width, s.height);
        engine::Log::info("player: " + std::string(scene) + " opens on a " +
                          std::to_string(s.width) + "x" + std::to_string(s.height) + " screen");
    }

    // The runner plays the script; with a window every frame is shown at 60 frames a second,
    // the pace a headless run keeps only when asked (realtime).
    std::optional<std::string> playScript(const runner::Script& script, bool realtime) {
        runner::Runner runner(engine_);
        runner.paceToWallClock(window_ || realtime);
        if (window_)
            runner.setFrameHook([&] {
                if (!pumpEvents(false)) runner.stop();
                draw();
            });
        auto failed = runner.run(script);
        closed_ = closed_ || runner.stopped();
        return failed;
    }

    // Live frames on the wall clock until the app quits, the window closes or a signal comes.
    void playLive() {
        if (closed_ || engine_.quitRequested()) return;
        takeResizes(true);
        // Without a window nothing else ends the loop; a window turns the signal into a quit.
        auto oldInt = window_ ? SIG_ERR : std::signal(SIGINT, onSignal);
        auto oldTerm = window_ ? SIG_ERR : std::signal(SIGTERM, onSignal);
        const double realBase = engine_.realtimeSinceStartup(), wallBase = pacer_.now();
        engine_.setRealTimeSource([&] { return realBase + (pacer_.now() - wallBase); });
        double last = pacer_.now();
        const double began = last;
        uint64_t frames = 0;
        float dt = 1.f / 60;
        while (!interrupted && pumpEvents(true)) {
            engine_.tick(dt);
            ++frames;
            if (engine_.quitRequested()) break;
            draw();
            pacer_.wait(engine_.targetFrameRate());
            const double t = pacer_.now();
            dt = static_cast<float>(std::min<double>(t - last, kMaxFrameSeconds));
            last = t;
        }
        engine_.setRealTimeSource({});
        const double seconds = pacer_.now() - began;
        if (seconds > 0)
            engine::Log::info(
                "player: " + std::to_string(frames) + " frames in " + std::to_string(seconds) +
                " s (" + std::to_string(static_cast<int>(frames / seconds + 0.5)) + " a second)");
        if (oldInt != SIG_ERR) std::signal(SIGINT, oldInt);
        if (oldTerm != SIG_ERR) std::signal(SIGTERM, oldTerm);
    }

    // The current frame as the window shows it, drawn again (what was presented is gone);
    // none while minimised.
    std::optional<engine::RgbaImage> windowPicture() {
        if (!window_ || minimized_) return std::nullopt;
        drawFrame();
        engine::RgbaImage shown = window_->pixels();
        if (shown.rgba.empty()) return std::nullopt;
        return shown;
    }

private:
    // False when the window was closed.
    bool pumpEvents(bool live) {
        if (!window_) return true;
        input_.beginEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return false;
            if (e.type == SDL_WINDOWEVENT) {
                windowEvent(e.window, live);
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
                continue;
            }
            if (live) input_.handle(e);  // a replay's fingers are the script's
        }
        return true;
    }

    // A replay keeps to its script: focus and minimising reach the app only when live.
    void windowEvent(const SDL_WindowEvent& w, bool live) {
        if (w.event == SDL_WINDOWEVENT_MINIMIZED || w.event == SDL_WINDOWEVENT_RESTORED)
            minimized_ = w.event == SDL_WINDOWEVENT_MINIMIZED;
        if (!live && w.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Only a change counts: a window opened smaller than its screen (to fit the
                // display) keeps the screen it was given until someone resizes it.
                if (!(Window::Size{w.data1, w.data2} == windowSize_)) {
                    windowSize_ = {w.data1, w.data2};
                    resized_ = windowSize_;
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input_.releaseAll();
                engine_.sendApplicationFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine_.sendApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                paused_ = true;
                engine_.sendApplicationPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (paused_) engine_.sendApplicationPause(false);
                paused_ = false;
                break;
            default:
                break;
        }
    }

    void draw() {
        if (!window_ || minimized_) return;
        drawFrame();
        window_->present();
    }

    void drawFrame() {
        const Window::Size screen{engine_.device().screenWidth, engine_.device().screenHeight};
        if (!(screen == window_->screen())) window_->setScreen(screen);
        canvas_->setSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
        canvas_->begin();
        SceneRenderer::draw(engine_, *canvas_);
        canvas_->endFrame();
    }

    engine::Engine& engine_;
    Window* window_;
    DesktopInput input_;
    std::unique_ptr<SdlCanvas> canvas_;
    runner::FramePacer pacer_;
    Window::Size windowSize_;
    std::optional<Window::Size> resized_;
    bool takeResizes_ = false;
    bool minimized_ = false;
    bool paused_ = false;  // the app was told of the minimising
    bool closed_ = false;
};

// Text measured with the font it is drawn in: the interface's in screen pixels, a text mesh's
// in its own units.
void measureWithFonts(engine::Engine& engine, FontBook& fonts) {
    if (fonts.measure("M", "", 64).x <= 0) return;  // no font files: the fixed metric stays
    engine.room<engine::UISystem>().setFontMetrics(std::make_shared<FontBookMetrics>(fonts));
    engine::TextMesh::setMeasureHook([&fonts](const engine::TextMesh& m) {
        constexpr int kPixels = 64;
        const float em =
            m.characterSize * (m.fontSize > 0 ? static_cast<float>(m.fontSize) : 10.f) / 10;
        return fonts.measure(m.text, m.font, kPixels).x / kPixels * em;
    });
}

}  // namespace

int runPlayer(const std::vector<std::string>& args, std::ostream& err,
              const DesktopServices& services) {
    PlayerOptions options;
    if (auto bad = parsePlayerArguments(args, options)) return usage(err, *bad);
    const runner::RunnerOptions& o = options.run;

    runner::Script script;
    const bool scripted = !o.script.empty();
    if (auto bad = runner::readScript(o, script)) return usage(err, *bad);
    if (auto bad = runner::prepareDataFolder(o)) return usage(err, *bad);

    std::unique_ptr<farmbook::tools::MakerServer> server;  // outlives the engine
    engine::Engine engine(engine::Engine::Options{{}, o.seed});
    engine::DeviceProfile& device = engine.device();
    if (auto bad = runner::setUpDevice(o, device)) return usage(err, *bad);
    if (device.screenWidth < device.screenHeight) {  // the book is made for landscape only
        engine::Log::warning("player: turning the portrait screen to landscape");
        device.setScreen(device.screenHeight, device.screenWidth);
    }
    std::FILE* traceFile = nullptr;
    if (auto bad = runner::openTrace(o, engine, traceFile)) return usage(err, *bad);

    std::unique_ptr<Window> window;
    if (!options.headless && hasDisplay()) {
        std::string why;
        window = Window::open("farmbook", {device.screenWidth, device.screenHeight}, why);
        if (!window) engine::Log::warning("player: " + why + "; playing headless");
    }
    FontBook fonts;
    Session session(engine, window.get(), fonts);
    FrameCapture capture(fonts);  // goes before the session it may read
    capture.installScreenshotHook();
    if (window) capture.followWindow([&] { return session.windowPicture(); });
    if (window) {
        engine.addSceneLoadHook([&](std::string_view scene) { session.sceneLoading(scene); });
        if (services.attach) services.attach(engine);
        measureWithFonts(engine, fonts);
    }

    int status = 0;
    bool started = false;
    auto finish = [&] {
        // However the session ended (the window closed, the script's end, a signal), the app
        // quits as it does on a device.
        if (started) engine.quit();
        engine::TextMesh::setMeasureHook({});
        if (auto* ui = engine.findRoom<engine::UISystem>()) ui->setFontMetrics(nullptr);
        runner::closeTrace(engine, traceFile);
        return status;
    };

    if (auto bad = runner::startServices(o, engine, server)) {
        status = usage(err, *bad);
        return finish();
    }
    runner::applyMakerFaults(o, server.get());
    Brightfold::startApp(engine, {o.dataDir});
    started = true;
    std::string scene = o.scene;
    if (!options.sceneGiven)
        for (const char* name : kFlow)
            if (engine.resources().locate("scenes/" + std::string(name) + ".json")) {
                scene = name;
                break;
            }
    if (!options.sceneGiven && scene != kFlow[0])
        engine::Log::info("player: the book starts at " + scene +
                          "; the scenes before it are "
                          "not in this build");
    if (!engine.loadSceneNow(scene)) {
        err << "farmbook: " << runner::sceneLoadFailure(engine, scene) << "\n";
        status = 2;
        return finish();
    }
    if (scripted) {
        if (auto failed = session.playScript(script, o.realtime)) {
            err << "farmbook: script " << *failed << "\n";
            status = 2;
        }
        if (window) session.playLive();
    } else {
        session.playLive();
    }
    return finish();
}

}  // namespace player
