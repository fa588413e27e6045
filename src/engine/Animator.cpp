/*
 * Turns named bool flags into a current state and plays that state's steps as tweens. LoadFields
 * fills the state list; SetBool and Start lead to Evaluate, which picks a state and hands it to
 * Enter. Enter kills the tweens of the state before, then Run starts each new step and keeps its
 * handle in running_, which StopAll and isAnimating share.
 */
#include "engine/Animator.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

TIBERON_COMPONENT(Animator);

// The match is exact, case included: "outback" gives nullopt, and LoadFields then warns and keeps
// the step's default ease.
std::optional<Ease> Animator::ParseEase(std::string_view name) {
    static const std::pair<std::string_view, Ease> kNames[] = {
        {"Linear", Ease::Linear}, {"OutCubic", Ease::OutCubic}, {"InCubic", Ease::InCubic},
        {"OutQuad", Ease::OutQuad}, {"InQuad", Ease::InQuad}, {"InOutQuad", Ease::InOutQuad},
        {"OutBack", Ease::OutBack}};
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

void Animator::LoadFields(const TemplateFields& f) {
    // States are appended in template order, which Evaluate relies on for priority.
    for (const auto& s : f.Array("states")) {
        if (!s.is_object()) continue;
        State state;
        state.name = Json::GetString(s, "name");
        // If "when" is missing or not an object the map stays empty, so the state holds under all
        // flags.
        if (const Json::Value* when = Json::Find(s, "when"); when && when->is_object())
            for (const auto& [flag, v] : when->items()) state.when[flag] = Json::AsBool(v, false);
        for (const auto& st : Json::GetArray(s, "steps")) {
            if (!st.is_object()) continue;
            Step step;
            step.target = Json::GetString(st, "target");
            // An absent field leaves its optional empty, and Run then doesn't touch that property;
            // a default here applies only to a field that is present.
            if (const Json::Value* v = Json::Find(st, "scale")) step.scale = TemplateFields::ReadVector(*v, Vector3::One());
            if (const Json::Value* v = Json::Find(st, "position")) step.position = TemplateFields::ReadVector(*v);
            if (const Json::Value* v = Json::Find(st, "rotation")) step.rotation = Json::AsFloat(*v, 0.0f);
            if (const Json::Value* v = Json::Find(st, "alpha")) step.alpha = Json::AsFloat(*v, 1.0f);
            if (const Json::Value* v = Json::Find(st, "color")) step.color = TemplateFields::ReadColor(*v);
            if (const Json::Value* v = Json::Find(st, "active")) step.active = Json::AsBool(*v, true);
            step.duration = Json::GetFloat(st, "duration", step.duration);
            step.delay = Json::GetFloat(st, "delay", 0.0f);
            const std::string ease = Json::GetString(st, "ease");
            if (!ease.empty()) {
                if (auto e = ParseEase(ease))
                    step.ease = *e;
                else
                    Log::Warn("Animator", "unknown ease \"{}\" in state \"{}\"", ease, state.name);
            }
            state.steps.push_back(std::move(step));
        }
        states.push_back(std::move(state));
    }
}

void Animator::Start() {
    started_ = true;
    Evaluate();
}

// Each tween is tied to its target's life token, not the animator's, so the animator has to kill
// them itself.
void Animator::OnDestroy() { StopAll(); }

void Animator::SetBool(std::string_view flag, bool value) {
    auto it = flags_.find(flag);
    if (it != flags_.end() && it->second == value) return;
    if (it == flags_.end() && !value) {
        flags_.emplace(std::string(flag), false);
        return;  // an unset flag already reads false
    }
    if (it == flags_.end())
        flags_.emplace(std::string(flag), value);
    else
        it->second = value;
    // Before Start the template's objects may not be ready yet; the first look is chosen then.
    if (started_) Evaluate();
}

bool Animator::GetBool(std::string_view flag) const {
    auto it = flags_.find(flag);
    return it != flags_.end() && it->second;
}

bool Animator::isAnimating() const {
    // Finished handles stay in running_ until the next StopAll, so a non-empty list alone doesn't
    // mean something is moving.
    for (const auto& t : running_)
        if (t.isActive()) return true;
    return false;
}

void Animator::Evaluate() {
    const State* chosen = nullptr;
    for (const State& s : states) {
        bool holds = true;
        // A flag never set reads false, so a condition of false holds from the beginning.
        for (const auto& [flag, want] : s.when)
            if (GetBool(flag) != want) {
                holds = false;
                break;
            }
        // No break here: a later match replaces an earlier one. With Idle (no conditions) before
        // Selected (Select true), setting Select makes both hold and Selected wins.
        if (holds) chosen = &s;
    }
    // States are told apart by name alone. When none holds, the current state and its tweens carry
    // on.
    if (!chosen || chosen->name == current_) return;
    Enter(*chosen);
}

void Animator::StopAll() {
    for (auto& t : running_) t.Kill();
    running_.clear();
}

void Animator::Enter(const State& state) {
    // Old tweens must go first, or they would keep writing to the same properties as the new
    // steps.
    StopAll();
    current_ = state.name;
    for (const Step& step : state.steps) Run(step);
    // Raised last, so handlers find current_ updated and the steps already started.
    OnStateEnter.Invoke(current_);
}

void Animator::Run(const Step& step) {
    GameObject* target = step.target.empty() ? gameObject() : gameObject()->Find(step.target);
    if (!target) {
        Log::Warn("Animator", "state \"{}\": no object \"{}\"", current_, step.target);
        return;
    }
    Ref<GameObject> ref(target);
    // Looked up only if the step uses it; a target without the component just skips that part.
    AlphaGroup* group = step.alpha ? target->GetComponent<AlphaGroup>() : nullptr;
    Graphic* graphic = step.color ? target->GetComponent<Graphic>() : nullptr;
    Ref<AlphaGroup> groupRef(group);
    Ref<Graphic> graphicRef(graphic);
    // Start values are read when the step starts (after its delay), so a state entered while
    // another is animating goes on from where that one stood.
    struct From {
        Vector3 scale, position;
        float rotation = 0.0f, alpha = 1.0f;
        Color color;
    };
    // Shared by both callbacks: onStart writes the start values and apply reads them on later
    // ticks.
    auto from = std::make_shared<From>();
    // The callbacks hold their own copy, so they don't depend on the states vector staying
    // unchanged.
    const Step s = step;
    auto onStart = [ref, groupRef, graphicRef, from, s] {
        GameObject* o = ref.get();
        if (!o) return;
        if (s.active) o->SetActive(*s.active);
        from->scale = o->localScale();
        from->position = o->localPosition();
        from->rotation = o->localRotation();
        if (AlphaGroup* g = groupRef.get()) from->alpha = g->alpha;
        if (Graphic* g = graphicRef.get()) from->color = g->color;
    };
    auto apply = [ref, groupRef, graphicRef, from, s](float k) {
        GameObject* o = ref.get();
        if (!o) return;
        // k is the eased progress and may pass 1 with OutBack: from 1.0 to 1.2, k = 0.5 gives 1.1
        // and k = 1.1 gives 1.22. The colour blend is unclamped for the same reason.
        if (s.scale) o->SetLocalScale(from->scale + (*s.scale - from->scale) * k);
        if (s.position) o->SetLocalPosition(from->position + (*s.position - from->position) * k);
        if (s.rotation) o->SetLocalRotation(from->rotation + (*s.rotation - from->rotation) * k);
        if (AlphaGroup* g = groupRef.get(); g && s.alpha) g->SetAlpha(from->alpha + (*s.alpha - from->alpha) * k);
        if (Graphic* g = graphicRef.get(); g && s.color) g->color = Color::LerpUnclamped(from->color, *s.color, k);
    };
    // Applied before Run returns, with no handle, so isAnimating doesn't count such a step. A zero
    // duration with a delay still goes through a tween.
    if (step.duration <= 0.0f && step.delay <= 0.0f) {
        onStart();
        apply(1.0f);
        return;
    }
    running_.push_back(Tweens::To(target->lifeToken(), std::max(step.duration, 0.0f), apply, onStart)
                           .SetEase(step.ease)
                           .SetDelay(step.delay)
                           .SetUnscaled());
}

}  // namespace engine
