#pragma once
// Lobby: the controller of the scene "Lobby", the main menu. The campaign, the strong set, the
// endless runner (both open with the campaign's second episode; until then their locked twins
// say so), the manual, the store, the intro and the leaderboards. The back key with no window
// open asks whether to quit.
//
// Template fields: "backgroundContainer" (object), "sourceBackground" (template path),
// "presetButton", "strongButton", "strongLockedButton", "runnerButton",
// "runnerLockedButton", "manualButton", "storeButton", "introButton", "aboutButton",
// "quorvexButton", "leaderboardsButton", "enterCodeButton" (objects with a Button).
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

class ConfirmDialog;

class Lobby : public engine::Component {
public:
    engine::Ref<engine::GameObject> backgroundContainer;
    std::string sourceBackground = "Scenes/LevelsList/LevelsListSkinBackground";
    engine::Ref<engine::GameObject> presetButton;
    engine::Ref<engine::GameObject> strongButton;
    engine::Ref<engine::GameObject> strongLockedButton;
    engine::Ref<engine::GameObject> runnerButton;
    engine::Ref<engine::GameObject> runnerLockedButton;
    engine::Ref<engine::GameObject> manualButton;
    engine::Ref<engine::GameObject> storeButton;
    engine::Ref<engine::GameObject> introButton;
    engine::Ref<engine::GameObject> aboutButton;
    engine::Ref<engine::GameObject> quorvexButton;
    engine::Ref<engine::GameObject> leaderboardsButton;
    engine::Ref<engine::GameObject> enterCodeButton;

    void OnPresetButtonClick();
    void OnStrongButtonClick();
    void OnStrongLockedButtonClick();
    void OnRunnerButtonClick();
    void OnRunnerLockedButtonClick();
    void OnManualButtonClick();
    void OnStoreButtonClick();
    void OnIntroButtonClick();
    void OnLeaderboardsButtonClick();
    void OnAboutButtonClick();
    // The window that takes a shared replay code and watches it.
    void OnEnterCodeButtonClick();
    // The quit question (the back key with no window open).
    ConfirmDialog* AskToQuit();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OpenCampaign(bool strong);

    engine::ConnectionGroup clicks_;
};
