#pragma once
// A runner script: one command a line, "#" starts a comment. Time moves only through "wait" and
// "frames", at 60 frames a second; every other command acts before the next frame.
//
//   wait S, frames N          run S seconds or N frames
//   tap NAME                  press finger 0 on the centre of the first enabled 2D collider of
//                             the active object NAME (seen through "Main Camera"), release it
//                             on the frame after
//   tap_at X Y                the same at a screen point (pixels, origin at the bottom left)
//   press X Y, move X Y, release       finger 0
//   press2 X Y, move2 X Y, release2    finger 1
//   drag NAME X Y S           press on NAME as tap does, move to X Y over S seconds, release
//   key back|K|W              the key is down for one frame
//   set KEY TEXT, seti KEY N  write a stored setting
//   screenshot FILE           save the picture of the current frame
//   background, foreground    the app goes to the background (loses focus, pauses) and back
//                             (resumes, regains focus)
//   quit                      the app quits and the run ends there
//   dump NAME                 one "dump" trace line with the state of the object NAME (or a
//                             path of names; active or not)
//   tilt X Y Z                the device's gravity vector, as the gyroscope measures it
//
// The verbs and the shapes of their arguments are one table (Script.cpp), which also names the
// runner's operation for each verb: a parsed command carries it, so only known verbs run.
#include <optional>
#include <string>
#include <vector>

namespace runner {

class Runner;

struct Command {
    using Action = std::optional<std::string> (Runner::*)(const Command&);

    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    Action action = nullptr;  // set by Script::parse from the verb table
};

struct Script {
    // Bounds on one wait, against runs that would never end.
    static constexpr double kMaxSeconds = 86400;
    static constexpr double kMaxFrames = kMaxSeconds * 60;
    static constexpr size_t kMaxLineBytes = 4096;

    std::vector<Command> commands;
    // Reads the whole text; on a bad line returns "line N: what is wrong".
    static std::optional<std::string> parse(const std::string& text, Script& out);
};

}  // namespace runner
