/*
 * Looks up one mode's buttons and window parts in its template and passes each button's press on
 * to the callback list of the same name. LoadFields fills the references and Awake then subscribes
 * to those that are set, so a button assigned after Awake gets no handler.
 */
#include "tasks/TasksWindowButtons.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(TasksWindowButtons);

void TasksWindowButtons::LoadFields(const engine::TemplateFields& f) {
    // A key that yields no Button leaves its reference empty without a warning, since a mode may
    // lack any of these.
    auto button = [&f](const char* key, engine::Ref<engine::Button>& into) {
        if (auto* b = f.Get<engine::Button>(key)) into = b;
    };
    button("closeButton", closeButton);
    button("playButton", playButton);
    button("exitButton", exitButton);
    button("continueButton", continueButton);
    button("replayButton", replayButton);
    button("skipButton", skipButton);
    button("nextButton", nextButton);
    button("loadButton", loadButton);
    button("watchButton", watchButton);
    button("shareButton", shareButton);
    // Parts keep the template's order; an entry without a WindowPart is logged and skipped, so
    // later ones move up an index.
    for (const auto& entry : f.Array("windowParts")) {
        engine::GameObject* o = f.root().Find(engine::Json::AsString(entry));
        if (auto* p = o ? o->GetComponent<WindowPart>() : nullptr)
            windowParts.emplace_back(p);
        else
            engine::Log::Warn("Windows", "buttons part \"{}\" not found", engine::Json::AsString(entry));
    }
}

void TasksWindowButtons::Awake() {
    // Absent buttons are passed over. The handlers capture this, so their connections are kept in
    // clicks_.
    auto bind = [this](engine::Ref<engine::Button>& b, void (TasksWindowButtons::*fn)()) {
        if (engine::Button* button = b.get()) clicks_ += button->OnClick.Add([this, fn] { (this->*fn)(); });
    };
    bind(closeButton, &TasksWindowButtons::CloseButtonClick);
    bind(playButton, &TasksWindowButtons::PlayButtonClick);
    bind(exitButton, &TasksWindowButtons::ExitButtonClick);
    bind(continueButton, &TasksWindowButtons::ContinueButtonClick);
    bind(replayButton, &TasksWindowButtons::ReplayButtonClick);
    bind(skipButton, &TasksWindowButtons::SkipButtonClick);
    bind(nextButton, &TasksWindowButtons::NextButtonClick);
    bind(loadButton, &TasksWindowButtons::LoadButtonClick);
    bind(watchButton, &TasksWindowButtons::WatchButtonClick);
    bind(shareButton, &TasksWindowButtons::ShareButtonClick);
}
