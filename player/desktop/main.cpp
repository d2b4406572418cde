// farmbook: the picture book in a desktop window (or headless, with real screenshots).
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "player/desktop/DesktopPlayer.h"
#if __has_include("player/desktop/SdlAudio.h")
#include "player/desktop/SdlAudio.h"
// Defined only when the header is found, so a build without it still compiles and the matching
// call in main drops out. The opener below works the same way.
#define FARMBOOK_HAS_SDL_AUDIO 1
#endif
#if __has_include("player/desktop/DesktopOpener.h")
#include "player/desktop/DesktopOpener.h"
#define FARMBOOK_HAS_DESKTOP_OPENER 1
#endif

int main(int argc, char** argv) {
    player::DesktopServices services;
    services.attach = [](engine::Engine& engine) {
#ifdef FARMBOOK_HAS_SDL_AUDIO
        if (!player::SdlAudio::install(engine))
            engine::Log::warning("player: no sound device; sounds are only recorded");
#endif
#ifdef FARMBOOK_HAS_DESKTOP_OPENER
        player::installDesktopOpener(engine);
#endif
        (void)engine;
    };
    // The program name in argv[0] is left out, and the exit status is whatever runPlayer returns.
    return player::runPlayer(std::vector<std::string>(argv + 1, argv + argc), std::cerr, services);
}
