/*
 * Rewrites the player's arguments into ones the runner's parser understands and lets that parser
 * fill the run options and report errors. The player's own flag is taken out, screen shapes become
 * sizes, and a scene is added when none was named.
 */
#include "player/desktop/PlayerOptions.h"

namespace player {

const std::vector<ScreenPreset>& screenPresets() {
    static const std::vector<ScreenPreset> kPresets = {
        {"4:3", 1024, 768}, {"16:9", 1280, 720}, {"19.5:9", 2340, 1080}, {"2.5:1", 2560, 1024}};
    return kPresets;
}

std::optional<std::string> parsePlayerArguments(const std::vector<std::string>& args,
                                                PlayerOptions& out) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--headless") {
            out.headless = true;
            continue;
        }
        // Only noted here; the option and its name still go on to the runner.
        if (args[i] == "--scene") out.sceneGiven = true;
        rest.push_back(args[i]);
        // The value is consumed together with its option: "16:9" goes on as "1280x720", and
        // anything that is not a preset goes on as written. A last --screen with no value is
        // passed on alone for the runner to judge.
        if (args[i] == "--screen" && i + 1 < args.size()) {
            std::string v = args[++i];
            for (const ScreenPreset& p : screenPresets())
                if (v == p.name) v = std::to_string(p.width) + "x" + std::to_string(p.height);
            rest.push_back(v);
        }
    }
    // The runner insists on a scene; the flow's first one stands in when none is given.
    if (!out.sceneGiven) rest.insert(rest.end(), {"--scene", "SplashScene"});
    return runner::parseArguments(rest, out.run);
}

std::string playerUsage() {
    return "usage: farmbook [--scene NAME] [--screen WxH|4:3|16:9|19.5:9|2.5:1] [--dpi N] "
           "[--seed N]\n"
           "                [--profile FILE] [--script FILE|-] [--trace FILE|-] [--data DIR]\n"
           "                [--services none|embedded|URL] [--host NAME=ADDRESS]...\n"
           "                [--maker-fault PATH=KIND]... [--realtime] [--headless]\n"
           "Without --scene the book starts at its first scene. The mouse is a finger; the right\n"
           "button (or ctrl and the left) pinches; Escape is back; K and W are developer keys.\n";
}

}  // namespace player
