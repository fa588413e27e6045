/*
 * Holds what the HUD indicators share: finding the task to follow, subscribing to language changes
 * and writing text and icon. Start does the first drawing; after that a subclass's Update passes
 * its polled value to Show, which calls UpdateIcon and UpdateValue only on a change. The unit
 * words must be loaded by InitUnits before UpdateValue uses them.
 */
#include "tasks/TaskIndicator.h"

#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/TemplateFields.h"
#include "localization/Localizing.h"
#include "localization/Plural.h"
#include "localization/Strings.h"
#include "runtime/Game.h"
#include "tasks/PlayTasks.h"

void TaskIndicator::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<Game>("game")) game = g;
    if (auto* i = f.Get<TaskIndicatorIcon>("icon")) icon = i;
    if (auto* t = f.Get<engine::Text>("value")) value = t;
    if (auto* t = f.Get<engine::Text>("target")) target = t;
}

bool TaskIndicator::isRunner() const {
    const Game* g = game.get();
    return g && g->isRunner();
}

void TaskIndicator::StartBase() {
    task.reset();
    // The strict comparison keeps the earliest of equal targets: with 5, 8, 8 the first 8 is
    // followed.
    for (const auto& t : PlayTasks::Current())
        if (t && t->info().type == taskType && (!task || t->taskValue() > task->taskValue())) task = t;
    if (engine::Text* t = target.get()) {
        t->gameObject()->SetActive(task != nullptr);
        if (task) t->SetText(task->taskValueString());
    }
    languageChange_ = Localizing::OnLanguageChange().Add([this] { OnLanguageChange(); });
}

void TaskIndicator::Start() {
    StartBase();
    if (hiddenThisPlay()) {
        Hide();
        return;
    }
    OnLanguageChange();
    UpdateIcon(0.0f);
}

void TaskIndicator::OnLanguageChange() {
    InitUnits(ToName(taskType));
    UpdateValue(shownValue());
}

// `shown` is the subclass's own field, so shownValue() returns the new number on a later language
// change. A first value equal to the field's initial one draws nothing, which is why Start draws
// beforehand.
void TaskIndicator::Show(float v, float iconValue, float& shown) {
    if (v == shown) return;
    shown = v;
    UpdateIcon(iconValue);
    UpdateValue(v);
}

void TaskIndicator::OnDestroy() { languageChange_.Disconnect(); }

void TaskIndicator::Hide() { gameObject()->SetActive(false); }

bool TaskIndicator::shown() const { return gameObject()->activeSelf(); }

// For the kind MaxSpeed the keys are TaskMaxSpeed_UnitsOne, TaskMaxSpeed_UnitsTwo and
// TaskMaxSpeed_UnitsFive.
void TaskIndicator::InitUnits(std::string_view kindName) {
    const std::string base = "Task" + std::string(kindName) + "_Units";
    // strings: Task{CollectBits|MaxSpeed|MoveWay|PlayTime|BatteryLevel|TouchesCount}_Units{One|Two|Five}
    unitsOne = Strings::Text(base + "One");
    unitsTwo = Strings::Text(base + "Two");
    unitsFive = Strings::Text(base + "Five");
}

const std::string& TaskIndicator::Units(long long n) const {
    switch (Plural::FormFor(n)) {
        case Plural::Form::One: return unitsOne;
        case Plural::Form::Two: return unitsTwo;
        case Plural::Form::Five: break;
    }
    return unitsFive;
}

void TaskIndicator::UpdateValue(float v) {
    engine::Text* text = value.get();
    if (!text) return;
    if (const TaskProfile* t = task.get()) {
        // The unit word is chosen from the rounded number, not the raw value.
        const auto n = static_cast<long long>(t->RoundValue(v));
        text->SetText(Strings::Format("Task_IndicatorValue", t->GetValueString(v), Units(n)));
    } else {
        // With no task to set the rounding, whole numbers are shown, halves to even: 2.5 becomes
        // 2.
        const auto n = static_cast<long long>(engine::Invariant::RoundHalfEven(v));
        text->SetText(Strings::Format("Task_IndicatorValue", engine::Invariant::FormatInt(n), Units(n)));
    }
}

void TaskIndicator::UpdateIcon(float v) {
    if (TaskIndicatorIcon* i = icon.get()) {
        const bool met = task && task->IsValueSatisfy(v);
        // Without a task the icon is lit but `met` stays false.
        i->SetHighlight(task ? met : true, met);
    }
}
