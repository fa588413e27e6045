#pragma once
// TouchPhase: where a finger is in its life during one frame (the numbers are fixed).

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

}  // namespace engine
