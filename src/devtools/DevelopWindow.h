#pragma once
// DevelopWindow: the developer's shortcuts. It opens any level list (the runner, the campaign,
// the expert levels, the scratch lists and the two lists of the shared-levels service), marks
// progress done or undone, and exports the player's own levels (LevelsExport) as files and a
// zip archive, then shows their folder. Each button is named after its handler
// (OnEditorButtonClick: "EditorButton").
//
// The export runs over a few frames; a second press of its button meanwhile is ignored. When a
// step fails (no store on the device, a folder or file that cannot be written, an archive
// libzip could not close) the error dialog says so and no folder is shown.
//
// Template fields: one object with a Button per handler, named as the handler's button in
// lower camel case ("editorButton", "sendMailButton", ..., "closeButton"), plus the
// CenterWindow fields.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/CenterWindow.h"

class LevelsListProfile;

class DevelopWindow : public CenterWindow {
public:
    void OnRunnerButtonClick();
    void OnEditRunnerButtonClick();
    void OnPresetButtonClick();
    void OnTuningButtonClick();
    void OnStrongButtonClick();
    void OnCustomButtonClick();
    void OnEditorButtonClick();
    void OnCommonButtonClick();
    void OnSharedButtonClick();
    void OnCompleteAllButtonClick();
    void OnCompleteCurrentButtonClick();
    void OnResetButtonClick();
    void OnSendMailButtonClick();
    void OnCloseButtonClick();

    // Whether an export is under way.
    bool exporting() const { return exporting_; }
    // The button objects by field name ("editorButton"), for the tests.
    engine::GameObject* button(const std::string& field) const;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    // The tap, then the current list and a scene.
    static void OpenList(const std::shared_ptr<LevelsListProfile>& list, const char* scene);
    // Fetches the list's current page from the sharing service behind the waiting window,
    // then opens it; on a failure the error dialog and this window stay.
    void OpenSharedList(const std::shared_ptr<LevelsListProfile>& list, bool byDate);
    engine::Coroutine Export();
    void FailExport(const std::string& reason);

    std::map<std::string, engine::Ref<engine::GameObject>> buttons_;
    bool exporting_ = false;
};
