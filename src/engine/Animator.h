#pragma once
// Animator: a few named looks of an object tree, chosen by named bool flags. The template lists
// the states in order, each with the flags it needs and the steps that bring the tree there;
// whenever a flag changes, the last state whose flags all hold becomes the current one, and
// entering a state runs its steps (tweens on unscaled time, so a paused game still animates)
// from wherever the values stand. A state without "when" holds always: put it first as the
// resting look. Setting a flag to the value it has changes nothing.
//
// Template fields:
//   "states": [{"name": "Selected", "when": {"Select": true, "Flash": false},
//               "steps": [{"target": "Star", "scale": [1.2, 1.2, 1], "alpha": 1, "position": [0, 10, 0],
//                          "rotation": 15, "color": "FFE082", "active": true,
//                          "duration": 0.3, "delay": 0, "ease": "OutBack"}]}]
//   "target" is a path from the animator's own object ("" or absent: that object); "alpha" acts
//   on the target's AlphaGroup, "color" on its Graphic; "active" is set when the step starts.
//   A duration of 0 sets the values at once. "ease": Linear, OutCubic, InCubic, OutQuad, InQuad,
//   InOutQuad, OutBack (default OutQuad).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace engine {

class Animator : public Component {
public:
    struct Step {
        std::string target;
        std::optional<Vector3> scale;
        std::optional<Vector3> position;
        std::optional<float> rotation;
        std::optional<float> alpha;
        std::optional<Color> color;
        std::optional<bool> active;
        float duration = 0.3f;
        float delay = 0.0f;
        Ease ease = Ease::OutQuad;
    };
    struct State {
        std::string name;
        std::map<std::string, bool, std::less<>> when;
        std::vector<Step> steps;
    };

    // Raised with the new state's name when one is entered.
    CallbackList<const std::string&> OnStateEnter;

    std::vector<State> states;

    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;
    // Empty before any state was entered.
    const std::string& currentState() const { return current_; }
    // Whether a step of the current state is still running.
    bool isAnimating() const;

    void LoadFields(const TemplateFields& fields) override;
    static std::optional<Ease> ParseEase(std::string_view name);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Evaluate();
    void Enter(const State& state);
    void Run(const Step& step);
    void StopAll();

    std::map<std::string, bool, std::less<>> flags_;
    std::string current_;
    std::vector<TweenHandle> running_;
    bool started_ = false;
};

}  // namespace engine
