#include "engine/TweenManager.h"

#include <algorithm>

namespace engine {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    TweenHandle h(tween);
    tweens_.push_back(std::move(tween));
    return h;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // Tweens added by callbacks during this update start advancing next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->isActive()) t->Advance(t->unscaled() ? unscaledDelta : scaledDelta);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->isActive(); });
}

void TweenManager::KillOwner(const std::weak_ptr<ObjectLife>& owner, bool complete) {
    auto target = owner.lock();
    if (!target) return;
    // Copy first: completing a tween may add or kill others.
    std::vector<std::shared_ptr<Tween>> victims;
    for (auto& t : tweens_)
        if (t->isActive() && t->owner().lock() == target) victims.push_back(t);
    for (auto& t : victims) t->Kill(complete);
}

}  // namespace engine
