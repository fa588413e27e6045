#pragma once
// TaskIndicator: one HUD widget of the level screen that shows, while a play goes on, a measured
// quantity against its task and lights its icon once the task is met. Each subclass polls its
// quantity every frame and rebuilds its text only when the shown value changes.
//
// The tracked task is, among the play's tasks of the indicator's kind, the one with the largest
// target (the earliest on a tie); a kind the play has no task for tracks none.
//
// Template fields: "game" (object with the Game), "icon" (object with a TaskIndicatorIcon),
// "value" (object with a Text; optional), "target" (object with a Text; optional).
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "level/TaskType.h"
#include "tasks/TaskIndicatorIcon.h"
#include "tasks/TaskProfile.h"

class Game;

class TaskIndicator : public engine::Component {
public:
    TaskType taskType = TaskType::None;
    engine::Ref<Game> game;
    engine::Ref<TaskIndicatorIcon> icon;
    engine::Ref<engine::Text> value;
    // Optional: the target the value is measured against ("<8"), hidden without a task.
    engine::Ref<engine::Text> target;
    std::shared_ptr<TaskProfile> task;
    std::string unitsOne, unitsTwo, unitsFive;

    // The unit words again and the text of the value shown, in the new language.
    virtual void OnLanguageChange();
    // The unit words of "Task" + kind name + "_Units{One|Two|Five}".
    void InitUnits(std::string_view kindName);
    void UpdateValue(float v);
    void UpdateIcon(float v);
    // The unit word for an integer count, by the current language's plural rule.
    const std::string& Units(long long n) const;

    // Whether the indicator shows at all this play.
    bool shown() const;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    explicit TaskIndicator(TaskType type) : taskType(type) {}
    // The base start step: the task to follow and the language subscription.
    void StartBase();
    // The usual start: the base step, then hidden when hiddenThisPlay(), else the texts and the
    // icon for 0.
    void Start() override;
    // Whether this indicator has nothing to show this play (asked once its task is known): in
    // level mode without a task, by default.
    virtual bool hiddenThisPlay() const { return !task && !isRunner(); }
    // The last value the indicator showed (its subclass keeps it).
    virtual float shownValue() const { return 0.0f; }
    // A polled value: when it differs from `shown`, it is stored there and the icon (lit by
    // `iconValue`) and the text follow. Texts are rebuilt only on such a change.
    void Show(float v, float iconValue, float& shown);
    void Hide();
    bool isRunner() const;
    void OnDestroy() override;

private:
    engine::ScopedConnection languageChange_;
};
