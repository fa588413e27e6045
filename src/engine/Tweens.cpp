/*
 * Builds the ready-made animations as closures around To, which hands a new Tween to the current
 * engine's manager, so an engine must be running. Start values are read by the tween's start
 * callback, not when the tween is made; Float is the exception and gets its start as an argument.
 * The object helpers return an empty handle for a null object.
 */
#include "engine/Tweens.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace engine {

TweenHandle Tweens::To(const std::weak_ptr<ObjectLife>& owner, float duration, Tween::Apply apply,
                       std::function<void()> onStart) {
    return Engine::Current().tweens().Add(
        std::make_shared<Tween>(owner, duration, std::move(apply), std::move(onStart)));
}

TweenHandle Tweens::Float(const std::weak_ptr<ObjectLife>& owner, float from, float to, float duration,
                          std::function<void(float)> setter) {
    // The closure outlives this call, so it copies its captures. From 2 to 10, k = 0.25 sets 4; an
    // ease that overshoots 1 goes past 10.
    return To(owner, duration, [=](float k) { setter(from + (to - from) * k); });
}

TweenHandle Tweens::FloatFrom(const std::weak_ptr<ObjectLife>& owner, std::function<float()> getter, float to,
                              float duration, std::function<void(float)> setter) {
    // The start callback writes this value and the apply function reads it later. They are
    // separate closures, so they share it through a pointer; plain copies would leave the reader
    // at 0.
    auto from = std::make_shared<float>(0.0f);
    return To(
        owner, duration, [=](float k) { setter(*from + (to - *from) * k); }, [=] { *from = getter(); });
}

TweenHandle Tweens::ColorTo(const std::weak_ptr<ObjectLife>& owner, std::function<Color()> getter, Color to,
                            float duration, std::function<void(Color)> setter) {
    auto from = std::make_shared<Color>();
    return To(
        owner, duration, [=](float k) { setter(Color::LerpUnclamped(*from, to, k)); }, [=] { *from = getter(); });
}

namespace {
// Shared body of the Vector3 tweens: get reads the start value once when the tween starts, and set
// writes the blended value on each step. The closures hold a Ref and look the object up on each
// call instead of keeping a raw pointer.
template <typename Get, typename Set>
TweenHandle VectorTween(GameObject* object, Vector3 to, float duration, Get get, Set set) {
    if (!object) return {};
    Ref<GameObject> ref(object);
    auto from = std::make_shared<Vector3>();
    return Tweens::To(
        object->lifeToken(), duration,
        [=](float k) {
            if (auto* o = ref.get()) set(*o, Vector3::LerpUnclamped(*from, to, k));
        },
        [=] {
            if (auto* o = ref.get()) *from = get(*o);
        });
}
}  // namespace

TweenHandle Tweens::MoveLocal(GameObject* object, Vector3 to, float duration) {
    return VectorTween(
        object, to, duration, [](GameObject& o) { return o.localPosition(); },
        [](GameObject& o, const Vector3& v) { o.SetLocalPosition(v); });
}

TweenHandle Tweens::Move(GameObject* object, Vector3 worldTo, float duration) {
    return VectorTween(
        object, worldTo, duration, [](GameObject& o) { return o.position(); },
        [](GameObject& o, const Vector3& v) { o.SetPosition(v); });
}

TweenHandle Tweens::Scale(GameObject* object, Vector3 to, float duration) {
    return VectorTween(
        object, to, duration, [](GameObject& o) { return o.localScale(); },
        [](GameObject& o, const Vector3& v) { o.SetLocalScale(v); });
}

// Blends the angle as a plain number and doesn't look for the shorter way round: from 350 to 10 it
// turns back through 340 degrees, not forward through 20.
TweenHandle Tweens::RotateLocal(GameObject* object, float degrees, float duration) {
    if (!object) return {};
    Ref<GameObject> ref(object);
    return FloatFrom(
        object->lifeToken(), [ref] { return ref ? ref->localRotation() : 0.0f; }, degrees, duration,
        [ref](float v) {
            if (auto* o = ref.get()) o->SetLocalRotation(v);
        });
}

TweenHandle Tweens::Delay(const std::weak_ptr<ObjectLife>& owner, float seconds, std::function<void()> done) {
    // With no duration and nothing to apply, the first update that reaches the delay also
    // completes the tween and runs the callback.
    auto h = To(owner, 0.0f, nullptr);
    h.SetDelay(seconds).OnComplete(std::move(done));
    return h;
}

// Matches by owner: a tween that moves this object but is bound to another owner keeps running.
void Tweens::Kill(GameObject* object, bool complete) {
    if (object) Engine::Current().tweens().KillOwner(object->lifeToken(), complete);
}

}  // namespace engine
