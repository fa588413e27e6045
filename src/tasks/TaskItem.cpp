/*
 * Fills one row of a task list with its icon, target, result and colours, and can play the result
 * as a count. Init looks up the slot's task and paints the row; when animated it starts a chain in
 * which Select leads to CountStep, repeated until the end value, and then to Flash, which reports
 * a win or a loss. All the waits share delayTween_, so one step at most is pending, and
 * CancelAnimation can cut the chain at any point. A click opens a help window with the task's
 * description.
 */
#include "tasks/TaskItem.h"

#include <algorithm>
#include <cctype>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Invariant.h"
#include "engine/Json.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "level/CompareType.h"
#include "level/DetailInfo.h"
#include "level/MyUtils.h"
#include "localization/Localizing.h"
#include "localization/Plural.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "runtime/HelpWindow.h"
#include "tasks/PlayTasks.h"

TIBERON_COMPONENT(TaskItem);

namespace {
// The help of a task: a spot around the item, its cloud above, no note to tap.
constexpr const char* kTaskHelp = R"({"id":1,"t":"h","x":0,"y":0,"k":"t","r":2.2,"txt":""})";

void Paint(engine::Graphic* g, const char* hex) {
    if (g) g->color = MyUtils::HexToColor(hex).value_or(engine::Color::White());
}
}  // namespace

void TaskItem::LoadFields(const engine::TemplateFields& f) {
    index = f.Int("index", index);
    if (auto* o = f.Object("star")) star = o;
    if (auto* a = f.Get<engine::Animator>("starAnimator")) starAnimator = a;
    if (auto* o = f.Object("completedParticles")) completedParticles = o;
    if (auto* o = f.Object("completedBack")) completedBack = o;
    if (auto* o = f.Object("uncompletedBack")) uncompletedBack = o;
    if (auto* i = f.Get<engine::Image>("iconFill")) iconFill = i;
    if (auto* i = f.Get<engine::Image>("icon")) icon = i;
    if (auto* t = f.Get<engine::Text>("taskValue")) taskValue = t;
    if (auto* t = f.Get<engine::Text>("taskSign")) taskSign = t;
    if (auto* t = f.Get<engine::Text>("lastValue")) lastValue = t;
    if (auto* b = f.Get<engine::Button>("button")) button_ = b;
}

void TaskItem::Awake() {
    // A button given by the template wins; otherwise the item's own object is searched.
    if (!button_) button_ = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* b = button_.get()) click_ = b->OnClick.Add([this] { OnClick(); });
}

// The pending step and both callbacks refer to this item, so they are ended with it.
void TaskItem::OnDestroy() {
    delayTween_.Kill();
    languageChange_.Disconnect();
    click_.Disconnect();
}

bool TaskItem::levelCompleted() const {
    return Profile::currentLevel && Profile::currentLevel->state() == LevelState::Completed;
}

std::string TaskItem::IconName(const TaskProfile& task) {
    std::string kind(ToName(task.info().type));
    // The cast to unsigned char matters: tolower is undefined for negative char values other than
    // EOF.
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string name = "task_icon_" + kind;
    if (task.info().type == TaskType::BatteryLevel) {
        // One to four bars by the target level.
        const double bars = engine::Invariant::RoundHalfEven(task.taskValue() / 100.0 * 4.0);
        name += std::to_string(static_cast<int>(std::clamp(bars, 1.0, 4.0)));
    }
    return name;
}

void TaskItem::Init() {
    task = PlayTasks::At(index);
    if (!task) {
        gameObject()->SetActive(false);
        return;
    }
    // An earlier Init may have hidden the item for an undefined slot, so it is shown again here.
    gameObject()->SetActive(true);
    if (engine::Image* i = icon.get()) {
        const std::string name = IconName(*task);
        i->sprite = "Windows/Tasks/" + name;
        if (engine::Image* fill = iconFill.get()) fill->sprite = "Windows/Tasks/" + name + "_fill";
    }
    languageChange_ = Localizing::OnLanguageChange().Add([this] { OnLanguageChange(); });
    // Loads the unit words, which ResultText below needs for the count's first text.
    OnLanguageChange();
    if (animated) {
        counterEnd = task->GetValue(lastValueType);
        const bool battery = task->info().type == TaskType::BatteryLevel;
        // A battery result counts down from full, the others up from 0.
        counterValue = battery ? 100.0f : 0.0f;
        // The extra 0.001 pushes each step slightly past its even share, so rounding errors cannot
        // leave the count just short of the end. It also keeps the step from being 0 when start
        // and end are equal; CountStep cuts off the overshoot.
        counterDelta = (counterEnd - counterValue) / static_cast<float>(kSteps) + (battery ? -0.001f : 0.001f);
        shownText_ = ResultText(counterValue);
        if (engine::Text* t = lastValue.get()) t->SetText(shownText_);
        // The wait grows with the slot index, so the rows start one after another, kItemDelay
        // apart.
        After(static_cast<float>(index) * kItemDelay + kFirstDelay, &TaskItem::Select);
    } else {
        if (engine::Animator* a = starAnimator.get()) engine::GameObject::Destroy(a);
        starAnimator.Reset();
    }
    // A completed task is painted as done only when showCompleted allows it.
    const bool done = task->state() == TaskState::Completed && showCompleted;
    if (engine::GameObject* p = completedParticles.get()) p->SetActive(done);
    if (engine::GameObject* b = uncompletedBack.get()) b->SetActive(!done);
    if (engine::GameObject* b = completedBack.get()) b->SetActive(done);
    Paint(iconFill.get(), done ? "d18100" : "735627");
    Paint(icon.get(), done ? "fff861" : "d5a850");
    Paint(taskValue.get(), done ? "ffffff" : "e5d1a9");
    Paint(taskSign.get(), done ? "ffffff" : "e5d1a9");
    Paint(lastValue.get(), done ? "ffffff" : "e5d1a9");
}

const std::string& TaskItem::Units(long long n) const {
    switch (Plural::FormFor(n)) {
        case Plural::Form::One: return unitsOne;
        case Plural::Form::Two: return unitsTwo;
        case Plural::Form::Five: break;
    }
    return unitsFive;
}

// Needs a task. The unit word follows the rounded value, so it suits intermediate numbers of the
// count as well.
std::string TaskItem::ResultText(float value) const {
    return Strings::Format("Task_LastValue", task->GetValueString(value), Units(static_cast<long long>(task->RoundValue(value))));
}

void TaskItem::OnLanguageChange() {
    if (!task) return;
    const std::string base = "Task" + std::string(ToName(task->info().type)) + "_Units";
    // strings: Task{CollectBits|MaxSpeed|MoveWay|PlayTime|BatteryLevel|TouchesCount}_Units{One|Two|Five}
    unitsOne = Strings::Text(base + "One");
    unitsTwo = Strings::Text(base + "Two");
    unitsFive = Strings::Text(base + "Five");
    // An animated item repeats the number its count has reached, so a language change does not
    // disturb the count. Otherwise a best value is replaced by the empty text until the level is
    // completed, and any other value is shown as it stands.
    if (engine::Text* t = lastValue.get()) {
        if (animated)
            t->SetText(ResultText(counterValue));
        else if (lastValueType == TaskValueType::Best && !levelCompleted())
            t->SetText(Strings::Text("Task_EmptyValue"));
        else
            t->SetText(Strings::Format("Task_LastValue", task->GetValueString(lastValueType),
                                       Units(static_cast<long long>(task->GetValue(lastValueType)))));
    }
    std::string target = task->GetValueString(taskValueType);
    if (engine::Text* sign = taskSign.get()) {
        // The sign is what the target text has before its number.
        const std::string number = task->GetValueString(task->GetValue(taskValueType));
        // With the target text "<8" and the number "8" the cut is 2 - 1 = 1, leaving "<" for the
        // sign and "8" for the value. This relies on the number standing last. A target text
        // shorter than the number is left whole, with an empty sign.
        const size_t cut = target.size() >= number.size() ? target.size() - number.size() : 0;
        sign->SetText(target.substr(0, cut));
        target = target.substr(cut);
    }
    // Without a sign text the target was not split, so it keeps its sign here.
    if (engine::Text* t = taskValue.get())
        t->SetText(Strings::Format("Task_TaskValue", target, Units(static_cast<long long>(task->GetValue(taskValueType)))));
}

// Replaces the pending step with `next`. The delay runs on unscaled time, so the count goes on
// while game time is paused.
void TaskItem::After(float seconds, void (TaskItem::*next)()) {
    delayTween_.Kill();
    delayTween_ = engine::Tweens::Delay(lifeToken(), seconds, [this, next] { (this->*next)(); }).SetUnscaled();
}

void TaskItem::Select() {
    if (engine::Animator* a = starAnimator.get()) a->SetBool("Select", true);
    // CountStep adds up its steps from here, and the wait before Flash is derived from the sum.
    counterTime = 0.0f;
    After(kCountDelay, &TaskItem::CountStep);
}

void TaskItem::CountStep() {
    counterValue += counterDelta;
    const bool down = counterDelta < 0.0f;
    // The clamp lands exactly on counterEnd, which makes the plain float comparison below a sure
    // end to the chain.
    counterValue = down ? std::max(counterValue, counterEnd) : std::min(counterValue, counterEnd);
    const std::string text = ResultText(counterValue);
    if (engine::Text* t = lastValue.get()) t->SetText(text);
    counterTime += kStep;
    // The sound plays only when the visible text changes; steps too small to alter the rounded
    // number are silent.
    if (text != shownText_) SoundManager::PlaySoundFX("task_counting");
    shownText_ = text;
    // After the last step the wait fills the counted time up to 1.1 seconds: with counterTime at
    // 0.6, Flash follows 0.5 seconds later. Counts that take fewer steps therefore wait longer.
    if (counterValue != counterEnd)
        After(kStep, &TaskItem::CountStep);
    else
        After(1.0f - counterTime + 0.1f, &TaskItem::Flash);
}

void TaskItem::Flash() {
    // The step now running came from this tween, so its handle is released before the listeners
    // are called.
    delayTween_ = {};
    // The verdict uses the task's real value, not the counter, which holds only the displayed
    // progress.
    if (task && task->IsValueSatisfy(task->GetValue(lastValueType))) {
        if (engine::Animator* a = starAnimator.get()) a->SetBool("Flash", true);
        OnShowWin.Invoke(*this);
        SoundManager::PlaySoundFX("task_win");
    } else {
        if (engine::Animator* a = starAnimator.get()) a->SetBool("Select", false);
        OnShowLose.Invoke(*this);
        SoundManager::PlaySoundFX("task_lose");
    }
}

// Jumps to the final text without a verdict: neither OnShowWin nor OnShowLose is invoked.
void TaskItem::CancelAnimation() {
    delayTween_.Kill();
    if (!task) return;
    // A later language change rebuilds an animated item's text from counterValue, so that must
    // hold the end value too.
    counterValue = counterEnd;
    shownText_ = Strings::Format("Task_LastValue", task->GetValueString(lastValueType),
                                 Units(static_cast<long long>(task->GetValue(lastValueType))));
    if (engine::Text* t = lastValue.get()) t->SetText(shownText_);
}

// Builds the task's sentence and, where there is a result to tell, a second line with it. A play
// time task with a Less comparison uses the key TaskPlayTime_LessDescription. In level mode slot 0
// is worded as required and the other slots as additional; runner tasks have a wording of their
// own.
std::string TaskItem::DescriptionText() const {
    if (!task) return {};
    const TaskInfo& info = task->info();
    const long long n = static_cast<long long>(task->GetValue(taskValueType));
    // strings: Task{CollectBits|MaxSpeed|MoveWay|PlayTime|BatteryLevel|TouchesCount}_{Equal|Less|LessOrEqual|Greater|GreaterOrEqual}Description
    const std::string key = "Task" + std::string(ToName(info.type)) + "_" + std::string(ToName(info.compare)) + "Description";
    const std::string description = Strings::Format(key, task->GetValueString(task->taskValue()), Units(n));
    std::string text;
    if (Profile::gameType() == GameType::Runner)
        text = Strings::Format("Task_Runner", description);
    else if (index == 0)
        text = Strings::Format("Task_Required", description);
    else
        text = Strings::Format("Task_Additional", description);
    const std::string value = task->GetValueString(lastValueType);
    const std::string& unit = Units(static_cast<long long>(task->GetValue(lastValueType)));
    std::string result;
    // A best result is left out until the level is completed. A Temp value is worded as a result
    // when the item is animated and as a current value otherwise.
    switch (lastValueType) {
        case TaskValueType::Best:
            if (levelCompleted()) result = Strings::Format("Task_BestResult", value, unit);
            break;
        case TaskValueType::Last: result = Strings::Format("Task_LastResult", value, unit); break;
        case TaskValueType::Temp:
            result = animated ? Strings::Format("Task_CurrentResult", value, unit) : Strings::Format("Task_CurrentValue", value, unit);
            break;
        default: break;
    }
    // The line break is added only with a result, so the text never ends in an empty line.
    if (!result.empty()) text += "\n" + result;
    return text;
}

void TaskItem::OnClick() {
    if (!showDescription || !task) return;
    SoundManager::PlaySoundFX("tap");
    auto parsed = engine::Json::Parse(kTaskHelp);
    auto detail = std::make_unique<DetailInfo>(nullptr, parsed.value);
    detail->showMessage = false;
    // The help spot is scaled like the star's parent; without a star or a parent the scale is 1.
    const engine::GameObject* parent = star ? star->parent() : nullptr;
    const float scale = parent ? parent->lossyScale().x : 1.0f;
    HelpWindow::Show(*detail, gameObject()->position(), scale, DescriptionText());
    // Recorded only after a click got as far as showing the help, not for clicks turned away
    // above.
    Profile::SetTasksHintShown(true);
}
