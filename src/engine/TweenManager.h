#pragma once
// TweenManager: advances the engine's tweens once a frame, each on scaled or real time.
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class TweenManager {
public:
    TweenHandle Add(std::shared_ptr<Tween> tween);
    void Update(float scaledDelta, float unscaledDelta);
    // Kills every tween bound to this owner (e.g. before restarting an animation).
    void KillOwner(const std::weak_ptr<ObjectLife>& owner, bool complete = false);
    void Clear() { tweens_.clear(); }
    size_t count() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
