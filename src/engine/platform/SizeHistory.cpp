/*
 * Remembers sizes for two adjacent frames only; a skipped frame empties the older list, so nothing
 * counts as resizing right after a gap.
 */
#include "engine/platform/SizeHistory.h"

#include <algorithm>

namespace engine::platform {

bool SizeHistory::Ask(std::uint64_t frame, std::uint64_t size) {
    if (frame != frame_) {
        if (frame == frame_ + 1) before_ = std::move(now_);
        else before_.clear();
        // A moved-from vector's contents are unspecified, hence the explicit clear.
        now_.clear();
        frame_ = frame;
    }
    if (std::find(now_.begin(), now_.end(), size) == now_.end()) now_.push_back(size);
    return !before_.empty() && std::find(before_.begin(), before_.end(), size) == before_.end();
}

}  // namespace engine::platform
