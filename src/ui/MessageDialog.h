#pragma once
// MessageDialog: a notice with an icon, a message and an OK button ("MessageDialog", and
// "ErrorDialog" for WindowsManager::ShowError). The icon follows `kind`, set by the caller
// right after showing; the picture is "Windows/MessageDialog/<kind in lower case>_icon",
// and the template's own icon stays when there is none.
//
// Template fields: "icon" (Image), "message" (Text), "okButton" (Button), "kind",
// "closeOnOk", plus the PartsWindow fields.
#include <string>
#include <string_view>

#include "engine/CallbackList.h"
#include "engine/OpenableWindows.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PartsWindow.h"

class MessageDialog : public PartsWindow {
public:
    // Storage: a save that could not be written; Clipboard: something put on the clipboard.
    enum class Kind {
        Question = 0, Lock = 1, NoInternet = 2, NoAds = 3, GDPR = 4, Skip = 5, Charge = 6, Debugger = 7, Rate = 8,
        Storage = 9, Clipboard = 10
    };

    engine::CallbackList<> OnOk;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> message;
    Kind kind = Kind::Question;
    bool closeOnOk = true;

    void SetMessage(const std::string& text);
    void OnOkButtonClick();

    void LoadFields(const engine::TemplateFields& fields) override;

    // "question", "lock", "nointernet", ...
    static std::string KindName(Kind kind);
    static Kind ParseKind(std::string_view name, Kind def);
    // Puts the kind's picture on `image` when that picture exists.
    static void ApplyIcon(engine::Image* image, Kind kind);
    // A dialog opened alone (`tiberon --open MessageDialog text=... key=... kind=...`): puts the
    // text, or the string key's text in the player's language, on `message` and reads `kind`.
    // Empty, or the problem with a value.
    // Shows the string key's text on `message`, kept in the player's language.
    static void SetMessageKey(engine::Text* message, const std::string& key);
    static std::string FillOpened(engine::Text* message, Kind& kind, const engine::OpenableWindows::Request& request);
    // The trace names a dialog's message by its string key, or by its text when it has none.
    static void AddMessageTraceField(const engine::Text* message, engine::Trace::Fields& fields);
    // The message's key or text, and the kind its icon shows.
    void AddTraceFields(engine::Trace::Fields& fields) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Button> okButton_;
};
