/*
 * Adds a two-way answer to the PartsWindow show and hide, and borrows icon, kind and request
 * handling from MessageDialog. The template fields must be loaded before Awake, which binds the
 * buttons they name; Start then puts the picture for the kind on the icon. Each answer plays the
 * tap sound, closes if its flag says so, and then calls its listeners.
 */
#include "ui/ConfirmDialog.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(ConfirmDialog);

void ConfirmDialog::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* i = f.Get<engine::Image>("icon")) icon = i;
    if (auto* t = f.Get<engine::Text>("message")) message = t;
    if (auto* b = f.Get<engine::Button>("yesButton")) yesButton_ = b;
    if (auto* b = f.Get<engine::Button>("noButton")) noButton_ = b;
    // A name that ParseKind does not know leaves the kind as it was.
    kind = MessageDialog::ParseKind(f.String("kind"), kind);
    closeOnNo = f.Bool("closeOnNo", closeOnNo);
    closeOnYes = f.Bool("closeOnYes", closeOnYes);
    closeOnOutsideClick = f.Bool("closeOnOutsideClick", closeOnOutsideClick);
}

void ConfirmDialog::Awake() {
    PartsWindow::Awake();
    Bind(yesButton_.get(), [this] { OnYesButtonClick(); });
    Bind(noButton_.get(), [this] { OnNoButtonClick(); });
}

void ConfirmDialog::Start() { MessageDialog::ApplyIcon(icon.get(), kind); }

void ConfirmDialog::SetMessage(const std::string& text) {
    if (auto* t = message.get()) t->SetText(text);
}

void ConfirmDialog::OnNoButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // Closing comes before the listeners, so whatever they open or load happens after this dialog
    // was told to close.
    if (closeOnNo) Close();
    OnNo.Invoke();
}

void ConfirmDialog::OnYesButtonClick() {
    SoundManager::PlaySoundFX("tap");
    if (closeOnYes) Close();
    OnYes.Invoke();
}

void ConfirmDialog::OnOutsideClick() {
    if (closeOnOutsideClick) PartsWindow::OnOutsideClick();
}

TIBERON_OPENABLE_WINDOW("ConfirmDialog", {"text", "key", "kind"}, [](const engine::OpenableWindows::Request& r) -> std::string {
    auto* dialog = WindowsManager::ShowWindow<ConfirmDialog>("ConfirmDialog");
    if (!dialog) return "the dialog could not be made";
    return MessageDialog::FillOpened(dialog->message.get(), dialog->kind, r);
});
