/*
 * Runs the one-button notice and holds the helpers that ConfirmDialog shares: kind names, icons,
 * message keys, trace fields and the filling of a dialog opened by request. A kind travels as a
 * name from the template or the request, becomes a Kind through the name table, and turns into a
 * picture path in Start. The message is either fixed text or a string key held by a LocalizedText
 * on the same object.
 */
#include "ui/MessageDialog.h"

#include <array>
#include <cctype>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "localization/LocalizedText.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(MessageDialog);

namespace {
// The position in this table is the Kind's value, so "Lock" at index 1 is Kind::Lock. A new kind
// needs its name at the matching place, and the list in FillOpened's problem text needs it too.
constexpr std::array<const char*, 11> kKindNames = {"Question", "Lock",  "NoInternet", "NoAds",   "GDPR",     "Skip",
                                                    "Charge",   "Debugger", "Rate",   "Storage", "Clipboard"};
}  // namespace

std::string MessageDialog::KindName(Kind kind) {
    auto i = static_cast<size_t>(kind);
    // A value outside the table reads as the first name, "question", instead of indexing past the
    // end.
    std::string name = i < kKindNames.size() ? kKindNames[i] : kKindNames[0];
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

MessageDialog::Kind MessageDialog::ParseKind(std::string_view name, Kind def) {
    for (size_t i = 0; i < kKindNames.size(); ++i)
        if (name == kKindNames[i]) return static_cast<Kind>(i);
    return def;
}

void MessageDialog::ApplyIcon(engine::Image* image, Kind kind) {
    if (!image) return;
    // Kind::NoAds gives "Windows/MessageDialog/noads_icon". The sprite is stored without an
    // extension; the two extensions serve only to check that a picture exists.
    std::string picture = "Windows/MessageDialog/" + KindName(kind) + "_icon";
    if (!engine::Resources::Find(picture, {".svg", ".png"}).empty()) image->sprite = picture;
}

void MessageDialog::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* i = f.Get<engine::Image>("icon")) icon = i;
    if (auto* t = f.Get<engine::Text>("message")) message = t;
    if (auto* b = f.Get<engine::Button>("okButton")) okButton_ = b;
    kind = ParseKind(f.String("kind"), kind);
    closeOnOk = f.Bool("closeOnOk", closeOnOk);
}

void MessageDialog::Awake() {
    PartsWindow::Awake();
    Bind(okButton_.get(), [this] { OnOkButtonClick(); });
}

// The icon waits for Start so that a kind set right after ShowWindow still decides the picture.
void MessageDialog::Start() { ApplyIcon(icon.get(), kind); }

void MessageDialog::SetMessage(const std::string& text) {
    if (auto* t = message.get()) t->SetText(text);
}

void MessageDialog::OnOkButtonClick() {
    SoundManager::PlaySoundFX("tap");
    if (closeOnOk) Close();
    OnOk.Invoke();
}

void MessageDialog::AddMessageTraceField(const engine::Text* message, engine::Trace::Fields& fields) {
    if (!message) return;
    const auto* localized = message->gameObject()->GetComponent<LocalizedText>();
    if (localized && !localized->key.empty())
        fields["key"] = localized->key;
    else
        fields["text"] = message->text;
}

void MessageDialog::AddTraceFields(engine::Trace::Fields& fields) const {
    AddMessageTraceField(message.get(), fields);
    fields["kind"] = KindName(kind);
}

void MessageDialog::SetMessageKey(engine::Text* message, const std::string& key) {
    if (!message) return;
    auto* localized = message->gameObject()->GetComponent<LocalizedText>();
    // A message that had only fixed text gets its LocalizedText here, and a later call finds and
    // reuses it.
    if (!localized) localized = message->gameObject()->AddComponent<LocalizedText>();
    localized->SetKey(key);
}

std::string MessageDialog::FillOpened(engine::Text* message, Kind& kind, const engine::OpenableWindows::Request& r) {
    if (r.Has("kind")) {
        std::string name = r.Get("kind");
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        bool found = false;
        // Both sides are in lower case, so "NoAds" and "noads" both select index 3.
        for (size_t i = 0; i < kKindNames.size() && !found; ++i)
            if (KindName(static_cast<Kind>(i)) == name) kind = static_cast<Kind>(i), found = true;
        // The dialog is already showing at this point; an unknown kind leaves both its kind and
        // its message untouched.
        if (!found) return "kind=" + name + ": no such kind (question, lock, nointernet, noads, gdpr, skip, charge, debugger, rate, storage, clipboard)";
    }
    if (!message) return {};
    // With both given, the key wins and the text is ignored.
    if (r.Has("key")) {
        SetMessageKey(message, r.Get("key"));
    } else if (r.Has("text")) {
        message->SetText(r.Get("text"));
    }
    return {};
}

namespace {

std::string OpenMessage(const std::string& type, const engine::OpenableWindows::Request& r) {
    auto* dialog = WindowsManager::ShowWindow<MessageDialog>(type);
    if (!dialog) return "the dialog could not be made";
    return MessageDialog::FillOpened(dialog->message.get(), dialog->kind, r);
}

}  // namespace

TIBERON_OPENABLE_WINDOW("MessageDialog", {"text", "key", "kind"},
                        [](const engine::OpenableWindows::Request& r) { return OpenMessage("MessageDialog", r); });
TIBERON_OPENABLE_WINDOW("ErrorDialog", {"text", "key", "kind"},
                        [](const engine::OpenableWindows::Request& r) { return OpenMessage("ErrorDialog", r); });
