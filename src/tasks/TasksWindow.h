#pragma once
// TasksWindow: the one screen that shows a level's tasks: before a level (Preview), before a
// runner run (Runner), at a pause, after a loss, a win and a runner finish. A header and a row
// of buttons are chosen by the mode ("Windows/TasksWindow/<Mode>Header" and "...Buttons");
// after a win the results count up and the main task's verdict brings the win or the lose
// buttons. The buttons replay, continue, skip, go on to the next level (with an occasional
// rating prompt) or leave for the lists.
//
// The opener sets `mode` right after WindowsManager::ShowWindow; the window builds itself and
// starts showing at its start step, one frame later.
//
// Template fields: "closeButton" (object with a Button), "levelNum" (object with a Text),
// "endlessIcon", "headerContainer", "buttonsContainer" (objects), "tasksAnimator" (object with
// an Animator), "taskItems" (three objects with a TaskItem), "hintHand" (object with a
// WindowPart), plus the PartsWindow fields.
#include <array>
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tasks/TaskItem.h"
#include "tasks/TasksWindowButtons.h"
#include "tasks/TasksWindowHeader.h"
#include "ui/PartsWindow.h"
#include "ui/WindowPart.h"

class LevelsListProfile;
class LevelProfile;

class TasksWindow : public PartsWindow {
public:
    static constexpr const char* kType = "TasksWindow";
    static constexpr const char* kTemplateFolder = "Windows/TasksWindow/";

    enum class Mode { Preview = 0, Runner = 1, Start = 2, Pause = 3, Lose = 4, LevelWin = 5, RunnerWin = 6, Editor = 7 };
    static std::string_view ModeName(Mode mode);

    // What moving on to the next level does: the scene to open (before the menu fallback), the
    // page the list shows, and the episode whose unlocking the episodes list should show.
    struct NextLevelMove {
        std::string scene;
        int pageIndex = -1;           // -1: left as it is
        int unlockEpisodeIndex = -1;  // -1: none
    };

    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> levelNum;
    engine::Ref<engine::GameObject> endlessIcon;
    engine::Ref<engine::Animator> tasksAnimator;
    std::array<engine::Ref<TaskItem>, 3> taskItems;
    engine::Ref<WindowPart> hintHand;
    engine::Ref<engine::GameObject> headerContainer;
    engine::Ref<engine::GameObject> buttonsContainer;
    Mode mode = Mode::Preview;
    engine::Ref<TasksWindowHeader> header;
    engine::Ref<TasksWindowButtons> buttons;

    // Opens the window in a mode (nullptr without a windows manager or template).
    static TasksWindow* Open(Mode mode);

    void OnOutsideClick() override;
    void AddTraceFields(engine::Trace::Fields& fields) const override { fields["mode"] = std::string(ModeName(mode)); }
    // Whether the window has built itself for its mode.
    bool built() const { return built_; }
    // The buttons shown now (none until the verdict in LevelWin).
    bool hasButtons() const { return buttons.get() != nullptr; }

    void OnCloseButtonClick();
    void OnPlayButtonClick();
    void OnExitButtonClick();
    void OnContinueButtonClick();
    void OnReplayButtonClick();
    void OnSkipButtonClick();
    void OnNextButtonClick();
    // The play on screen again from its start, driven by its recording (after a win).
    void OnWatchButtonClick();
    // The play's replay code onto the clipboard, shown and traced as {"event":"replay","code":…}.
    void OnShareButtonClick();

    // The prompt due at `completed` completed campaign levels after one was last shown for
    // `shownFor`: 30, 20 or 10 (the threshold reached), or 0 for none.
    static int RatePromptFor(int completed, int shownFor, bool neverAgain);
    // Makes the list's next level current, loads it and says where to go.
    static NextLevelMove MoveToNextLevel(LevelsListProfile& list, const LevelProfile& current);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void ShowWindow(bool immediate) override;
    void ShowWindowComplete() override;
    void HideWindow(bool immediate) override;
    void OnDestroy() override;

private:
    void Build();
    void AddButtons(Mode buttonsMode, bool animated);
    void OnVerdict(bool met);
    // The rating prompt when one is due; false when none is shown.
    bool ShowRatePrompt();
    void GoToNextLevel();
    // Whether the player may play the current level (it is not locked in its list).
    static bool LevelReachable();
    void LeaveFor(const std::string& scene);

    bool built_ = false;
    bool showPending_ = false;
    bool showImmediate_ = false;
    engine::ScopedConnection hintShownChange_;
    engine::ConnectionGroup itemEvents_;
    engine::ConnectionGroup buttonEvents_;
    engine::ScopedConnection rateHidden_;
    engine::ScopedConnection closeClick_;
};
