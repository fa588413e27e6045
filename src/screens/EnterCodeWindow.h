#pragma once
// EnterCodeWindow: the lobby's way to watch a play someone shared: a line for the code (typed,
// pasted with Ctrl+V or the paste button, which read the clipboard) and a watch button. A code
// that does not read, or names a level the catalogues lack, leaves the window open with a
// message saying so. A good code watches its level in the level scene; the level need not be
// one the player has reached, and watching it unlocks and records nothing.
//
// Template fields: "codeField" (object with an InputField), "message" (object with a Text),
// "pasteButton", "watchButton", "closeButton" (objects with a Button), plus the PartsWindow
// fields.
#include <optional>
#include <string>

#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "runtime/ReplayCode.h"
#include "ui/PartsWindow.h"

class EnterCodeWindow : public PartsWindow {
public:
    static constexpr const char* kType = "EnterCodeWindow";

    engine::Ref<engine::InputField> codeField;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::GameObject> pasteButton;
    engine::Ref<engine::GameObject> watchButton;
    engine::Ref<engine::GameObject> closeButton;

    // Why a code cannot be watched: the string key of the message, or empty when it can.
    static std::string Problem(const std::string& code, std::optional<ReplayCode::Recording>* recording = nullptr);

    void OnPasteButtonClick();
    void OnWatchButtonClick();
    void OnCloseButtonClick();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowMessage(const std::string& key);

    engine::ScopedConnection edits_;
};
