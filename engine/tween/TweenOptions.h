#pragma once
// Small enumerations shared by tweens and their handles.

namespace engine {

// Restart jumps back to the start value each loop; Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

// Which clock drives a tween: game time (follows the time scale), real time, or the fixed step.
enum class UpdateMode { Scaled, Unscaled, Fixed };

}  // namespace engine
