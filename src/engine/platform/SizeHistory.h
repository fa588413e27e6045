#pragma once
// SizeHistory: the sizes one thing (a picture, a line of text) was drawn at in the last frame
// it was drawn and in the frame before that, to tell a size that holds from one that changes
// every frame (a window part growing as it appears), which is not worth making exactly.
#include <cstdint>
#include <vector>

namespace engine::platform {

class SizeHistory {
public:
    // Notes `size` as drawn in `frame` (frames count up); true when the thing is resizing: it
    // was drawn in the frame before, but never at this size.
    bool Ask(std::uint64_t frame, std::uint64_t size);
    // The last frame anything was noted in.
    std::uint64_t lastFrame() const { return frame_; }

private:
    std::vector<std::uint64_t> now_, before_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::platform
