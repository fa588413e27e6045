#pragma once
// Tweens: ready-made animations of common values, bound to an owner object (usually the object
// they animate). Examples:
//   Tweens::Scale(obj, Vector3::One(), 0.3f).SetEase(Ease::OutBack).SetUnscaled();
//   Tweens::Float(owner, 0, 1, 0.25f, [img](float a) { img->SetAlpha(a); });
#include <functional>

#include "engine/Color.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;

class Tweens {
public:
    // Generic: apply(eased progress 0..1) each frame.
    static TweenHandle To(const std::weak_ptr<ObjectLife>& owner, float duration, Tween::Apply apply,
                          std::function<void()> onStart = nullptr);
    // A plain number from `from` to `to` (also alphas and camera sizes via their setter).
    static TweenHandle Float(const std::weak_ptr<ObjectLife>& owner, float from, float to, float duration,
                             std::function<void(float)> setter);
    // A number whose start value is read when the tween starts.
    static TweenHandle FloatFrom(const std::weak_ptr<ObjectLife>& owner, std::function<float()> getter, float to,
                                 float duration, std::function<void(float)> setter);
    static TweenHandle ColorTo(const std::weak_ptr<ObjectLife>& owner, std::function<Color()> getter, Color to,
                               float duration, std::function<void(Color)> setter);

    static TweenHandle MoveLocal(GameObject* object, Vector3 to, float duration);
    static TweenHandle Move(GameObject* object, Vector3 worldTo, float duration);
    static TweenHandle Scale(GameObject* object, Vector3 to, float duration);
    static TweenHandle RotateLocal(GameObject* object, float degrees, float duration);
    // A delay that only runs a callback (a timer bound to an owner).
    static TweenHandle Delay(const std::weak_ptr<ObjectLife>& owner, float seconds, std::function<void()> done);

    static void Kill(GameObject* object, bool complete = false);
};

}  // namespace engine
