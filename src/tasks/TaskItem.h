#pragma once
// TaskItem: one task in the tasks window: its icon, its target and a result. After a play the
// result counts up (battery counts down from 100) on real time, item i starting 3i + 1 s after
// the window opened, and the star flashes when the task is met; a tap opens the task's
// explanation in the help window.
//
// Template fields: "index", "star" (object), "starAnimator" (object with an Animator),
// "completedParticles", "completedBack", "uncompletedBack" (objects), "iconFill", "icon"
// (objects with an Image), "taskValue", "taskSign", "lastValue" (objects with a Text), "button" (object
// with a Button; the item's own object when absent).
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tasks/TaskProfile.h"
#include "tasks/TaskValueType.h"

class TaskItem : public engine::Component {
public:
    static constexpr float kFirstDelay = 1.0f;    // seconds before the first item selects
    static constexpr float kItemDelay = 3.0f;     // seconds between items
    static constexpr float kCountDelay = 0.5f;    // from selection to the first step
    static constexpr float kStep = 0.05f;         // seconds a counting step
    static constexpr int kSteps = 20;

    engine::CallbackList<TaskItem&> OnShowWin;
    engine::CallbackList<TaskItem&> OnShowLose;

    int index = 0;
    engine::Ref<engine::GameObject> star;
    engine::Ref<engine::Animator> starAnimator;
    engine::Ref<engine::GameObject> completedParticles;
    engine::Ref<engine::GameObject> completedBack;
    engine::Ref<engine::GameObject> uncompletedBack;
    engine::Ref<engine::Image> iconFill;
    engine::Ref<engine::Image> icon;
    TaskValueType taskValueType = TaskValueType::Task;
    engine::Ref<engine::Text> taskValue;
    // Optional: the comparison sign of the target in a text of its own, drawn in the Latin font
    // whatever the language (the Devanagari font has no ≤ or ≥); taskValue then shows the rest.
    engine::Ref<engine::Text> taskSign;
    TaskValueType lastValueType = TaskValueType::Last;
    engine::Ref<engine::Text> lastValue;
    bool animated = false;
    bool showCompleted = false;
    bool showDescription = false;
    std::shared_ptr<TaskProfile> task;
    float counterValue = 0.0f;
    float counterEnd = 0.0f;
    float counterDelta = 0.0f;
    float counterTime = 0.0f;
    std::string unitsOne, unitsTwo, unitsFive;

    // Takes the task of its slot and shows it; an undefined slot hides the item.
    void Init();
    void OnLanguageChange();
    // Stops the count-up and shows the final result.
    void CancelAnimation();
    void OnClick();

    // The icon's name: "task_icon_" + the kind in lower case, the battery's with 1..4 by target.
    static std::string IconName(const TaskProfile& task);
    // The task's explanation as the help window shows it.
    std::string DescriptionText() const;
    bool counting() const { return delayTween_.isActive(); }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Select();
    void CountStep();
    void Flash();
    void After(float seconds, void (TaskItem::*next)());
    std::string ResultText(float value) const;
    const std::string& Units(long long n) const;
    bool levelCompleted() const;

    engine::Ref<engine::Button> button_;
    engine::ScopedConnection click_;
    engine::ScopedConnection languageChange_;
    engine::TweenHandle delayTween_;
    std::string shownText_;
};
