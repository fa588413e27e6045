/*
 * Asks whether to use a booster, for charges or debuggers according to kind. Awake binds the two
 * buttons, and Start picks the picture and follows the Profile's counts so the message stays
 * current. The answer leaves through OnYes or OnNo after the window is told to close, except that
 * a yes with nothing left opens the store instead.
 */
#include "screens/BoosterWindow.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/OpenableWindows.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"
#include "engine/Trace.h"
#include "profile/Profile.h"
#include "screens/KeyedText.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(BoosterWindow);

void BoosterWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* i = f.Get<engine::Image>("icon")) icon = i;
    if (auto* t = f.Get<engine::Text>("message")) message = t;
    if (auto* b = f.Get<engine::Button>("yesButton")) yesButton_ = b;
    if (auto* b = f.Get<engine::Button>("noButton")) noButton_ = b;
}

void BoosterWindow::Awake() {
    PartsWindow::Awake();
    Bind(yesButton_.get(), [this] { OnYesButtonClick(); });
    Bind(noButton_.get(), [this] { OnNoButtonClick(); });
}

int BoosterWindow::count() const {
    // A negative count is read as 0, so the tests for an empty stock need only compare with zero.
    return std::max(0, kind == Kind::Charge ? Profile::chargesCount() : Profile::debuggersCount());
}

void BoosterWindow::Start() {
    PartsWindow::Start();
    const std::string picture = kind == Kind::Charge ? "Windows/MessageDialog/booster_charge_icon" : "Windows/MessageDialog/booster_debugger_icon";
    // The picture changes only when a matching file is found; otherwise the icon keeps the one
    // from its template.
    if (engine::Image* i = icon.get(); i && !engine::Resources::Find(picture, {".svg", ".png"}).empty()) i->sprite = picture;
    // Both counts are followed whatever the kind; a change in the other one merely sets the same
    // message again.
    counts_ += Profile::OnChargesCountChange.Add([this] { UpdateMessage(); });
    counts_ += Profile::OnDebuggersCountChange.Add([this] { UpdateMessage(); });
    UpdateMessage();
}

void BoosterWindow::UpdateMessage() {
    const int n = count();
    const bool charge = kind == Kind::Charge;
    if (n == 0) {
        KeyedText::Set(message.get(), kType, charge ? "BoosterRefill_Message_Empty" : "BoosterRespawn_Message_Empty");
        return;
    }
    KeyedText::Set(message.get(), kType, charge ? "BoosterRefill_Message" : "BoosterRespawn_Message",
                   {std::to_string(n), KeyedText::Units(n, charge ? "Charge" : "Debugger")});
}

void BoosterWindow::OnYesButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // With none left the window stays open and OnYes is not raised, so after a purchase the count
    // event updates the message and the player can answer again.
    if (count() == 0) {
        WindowsManager::ShowWindow("StoreWindow");
        return;
    }
    Close();
    OnYes.Invoke();
}

void BoosterWindow::OnNoButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
    OnNo.Invoke();
}

// --open BoosterWindow kind=Charge|Debugger; the answer is traced as {"event":"bench",...}.
TIBERON_OPENABLE_WINDOW("BoosterWindow", {"kind"}, [](const engine::OpenableWindows::Request& r) -> std::string {
    const std::string kind = r.Get("kind", "Charge");
    // A returned text reports why the window could not be opened; the empty result at the end
    // means success.
    if (kind != "Charge" && kind != "Debugger") return "kind=" + kind + ": Charge or Debugger";
    auto* window = WindowsManager::ShowWindow<BoosterWindow>(BoosterWindow::kType);
    if (!window) return "no booster window";
    // Start reads kind for the picture and the first message, so it has to be set here, before
    // Start runs.
    window->kind = kind == "Charge" ? BoosterWindow::Kind::Charge : BoosterWindow::Kind::Debugger;
    window->OnYes.Add([] { engine::Trace::Emit("bench", {{"answer", "yes"}}); });
    window->OnNo.Add([] { engine::Trace::Emit("bench", {{"answer", "no"}}); });
    return {};
});
