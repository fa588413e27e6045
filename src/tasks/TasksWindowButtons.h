#pragma once
// TasksWindowButtons: the row of buttons one mode of the tasks window offers (a template per
// mode, "Windows/TasksWindow/<Mode>Buttons"). Each button's press raises its callback list;
// the window decides what it does. Buttons a mode does not offer are simply absent.
//
// Template fields: "closeButton", "playButton", "exitButton", "continueButton", "replayButton",
// "skipButton", "nextButton", "loadButton", "watchButton", "shareButton" (objects with a Button); "windowParts" (objects
// with a WindowPart, in showing order).
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/WindowPart.h"

class TasksWindowButtons : public engine::Component {
public:
    engine::CallbackList<> OnCloseButtonClick, OnPlayButtonClick, OnExitButtonClick, OnContinueButtonClick,
        OnReplayButtonClick, OnSkipButtonClick, OnNextButtonClick, OnLoadButtonClick, OnWatchButtonClick,
        OnShareButtonClick;
    std::vector<engine::Ref<WindowPart>> windowParts;
    engine::Ref<engine::Button> closeButton, playButton, exitButton, continueButton, replayButton, skipButton,
        nextButton, loadButton, watchButton, shareButton;

    void CloseButtonClick() { OnCloseButtonClick.Invoke(); }
    void PlayButtonClick() { OnPlayButtonClick.Invoke(); }
    void ExitButtonClick() { OnExitButtonClick.Invoke(); }
    void ContinueButtonClick() { OnContinueButtonClick.Invoke(); }
    void ReplayButtonClick() { OnReplayButtonClick.Invoke(); }
    void SkipButtonClick() { OnSkipButtonClick.Invoke(); }
    void NextButtonClick() { OnNextButtonClick.Invoke(); }
    void LoadButtonClick() { OnLoadButtonClick.Invoke(); }
    void WatchButtonClick() { OnWatchButtonClick.Invoke(); }
    void ShareButtonClick() { OnShareButtonClick.Invoke(); }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    engine::ConnectionGroup clicks_;
};
