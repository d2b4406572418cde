/*
 * Runs the runner's command line with screenshots drawn offscreen; the fonts come first because
 * the capture keeps a reference to them.
 */
#include "player/desktop/HeadlessRun.h"

#include "player/desktop/FontBook.h"
#include "player/desktop/FrameCapture.h"
#include "player/runner/CommandLine.h"

namespace player {

int runHeadless(const std::vector<std::string>& args, std::ostream& err) {
    FontBook fonts;
    FrameCapture capture(fonts);
    capture.installScreenshotHook();
    return runner::runCommandLine(args, err);
}

}  // namespace player
