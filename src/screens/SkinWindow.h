#pragma once
// SkinWindow: announces a skin the player has just reached. It carries a copy of the tasks
// window's preview header (the level preview and the skins list), whose parts come in first
// and go out first, and an OK button that closes it.
//
// Template fields: "headerContainer" (object), "okButton" (object with a Button), plus the
// PartsWindow fields.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "tasks/TasksWindowHeader.h"
#include "ui/PartsWindow.h"

class SkinWindow : public PartsWindow {
public:
    static constexpr const char* kHeaderTemplate = "Windows/TasksWindow/PreviewHeader";
    static constexpr const char* kHeaderTitle = "Tab/Title";

    engine::Ref<engine::GameObject> headerContainer;
    engine::Ref<TasksWindowHeader> header;
    engine::Ref<engine::Button> okButton;

    void OnOkButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void ShowWindowComplete() override;

private:
    bool headerMade_ = false;
};
