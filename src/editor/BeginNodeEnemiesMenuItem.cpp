/*
 * Ties one row's widgets to a wave record that is found by id in the editor's main routine.
 * SetInfo stores the id and fills the widgets. After that, each edit takes the same path: look the
 * wave up with info(), write the new value into it, refresh the widgets from it and raise
 * OnChange. A type choice goes through the EnemyTypeMenu, which the row listens to only while its
 * choice is open. Removal is only announced, and the record is left to the listener.
 */
#include "editor/BeginNodeEnemiesMenuItem.h"

#include <cmath>
#include <limits>

#include "audio/SoundManager.h"
#include "editor/EnemyTypeMenu.h"
#include "editor/LevelEditor.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "level/EnemyWaveInfo.h"
#include "level/RoutineInfo.h"
#include "localization/Strings.h"

TIBERON_COMPONENT(BeginNodeEnemiesMenuItem);

namespace {
// EnemyType::None, and any value without a case here, gets the "none" text.
std::string TypeName(EnemyType type) {
    switch (type) {
        case EnemyType::Bit: return Strings::Text("EnemyType_Bit");
        case EnemyType::Glitch: return Strings::Text("EnemyType_Glitch");
        case EnemyType::Battery: return Strings::Text("EnemyType_Battery");
        default: return Strings::Text("EnemyType_None");
    }
}
}  // namespace

void BeginNodeEnemiesMenuItem::LoadFields(const engine::TemplateFields& f) {
    if (auto* o = f.Object("typeButton")) typeButton = o;
    typeButtonLabel = f.Get<engine::Text>("typeButtonLabel");
    delayInput = f.Get<engine::InputField>("delayInput");
    periodInput = f.Get<engine::InputField>("periodInput");
    speedInput = f.Get<engine::InputField>("speedInput");
    if (auto* o = f.Object("removeButton")) removeButton = o;
}

// Each widget found gets its handler and an absent one is skipped. The widgets are looked up only
// here, so LoadFields has to have set them before this runs. The handlers capture this, so their
// connections are held in links_ with the row.
void BeginNodeEnemiesMenuItem::Awake() {
    if (auto* b = typeButton ? typeButton->GetComponent<engine::Button>() : nullptr)
        links_ += b->OnClick.Add([this] { OnTypeButtonClick(); });
    if (auto* b = removeButton ? removeButton->GetComponent<engine::Button>() : nullptr)
        links_ += b->OnClick.Add([this] { OnRemoveButtonClick(); });
    if (engine::InputField* i = delayInput.get()) links_ += i->OnEndEdit.Add([this](const std::string& v) { OnDelayInputEndEdit(v); });
    if (engine::InputField* i = periodInput.get()) links_ += i->OnEndEdit.Add([this](const std::string& v) { OnPeriodInputEndEdit(v); });
    if (engine::InputField* i = speedInput.get()) links_ += i->OnEndEdit.Add([this](const std::string& v) { OnSpeedInputEndEdit(v); });
}

// With the id at 0, info() gives null, so a callback that still reaches the row changes no wave.
void BeginNodeEnemiesMenuItem::OnDestroy() { waveId_ = 0; }

void BeginNodeEnemiesMenuItem::SetInfo(const EnemyWaveInfo& wave) {
    waveId_ = wave.id;
    Refresh();
}

// The wave is searched for on each call and no pointer is kept, so a record taken out of
// enemyWaves reads as null instead of dangling. Callers should likewise not hold the result across
// anything that may change the list. Id 0 stands for no wave.
EnemyWaveInfo* BeginNodeEnemiesMenuItem::info() const {
    LevelEditor* editor = LevelEditor::instance();
    RoutineInfo* routine = editor ? editor->mainRoutineInfo() : nullptr;
    if (!routine || waveId_ == 0) return nullptr;
    for (auto& w : routine->enemyWaves)
        if (w && w->id == waveId_) return w.get();
    return nullptr;
}

void BeginNodeEnemiesMenuItem::Refresh() {
    EnemyWaveInfo* wave = info();
    if (!wave) return;
    if (engine::Text* t = typeButtonLabel.get()) t->SetText(TypeName(wave->type));
    if (engine::InputField* i = delayInput.get()) i->SetText(engine::Invariant::FormatFloat(wave->startDelay));
    if (engine::InputField* i = periodInput.get()) i->SetText(engine::Invariant::FormatFloat(wave->period));
    if (engine::InputField* i = speedInput.get()) i->SetText(engine::Invariant::FormatFloat(wave->speed));
}

// The range is checked on the double, before narrowing: 1e39 is finite as a double but above the
// largest float (about 3.4e38), and converting it would be undefined.
std::optional<float> BeginNodeEnemiesMenuItem::ReadNumber(const std::string& text) {
    const std::optional<double> v = engine::Invariant::ParseDouble(text);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

// Shared end of the three number fields, with the member pointer choosing which value is written.
// Refresh runs even when the text was no number, which puts the stored value back over something
// like "abc". OnChange is raised only for a number that was taken, and last, when record and
// widgets already agree.
void BeginNodeEnemiesMenuItem::TakeNumber(const std::string& text, float EnemyWaveInfo::*field) {
    EnemyWaveInfo* wave = info();
    if (!wave) return;
    const std::optional<float> v = ReadNumber(text);
    if (v) wave->*field = *v;
    Refresh();
    if (v) OnChange.Invoke(*this);
}

void BeginNodeEnemiesMenuItem::OnDelayInputEndEdit(const std::string& value) { TakeNumber(value, &EnemyWaveInfo::startDelay); }
void BeginNodeEnemiesMenuItem::OnPeriodInputEndEdit(const std::string& value) { TakeNumber(value, &EnemyWaveInfo::period); }
void BeginNodeEnemiesMenuItem::OnSpeedInputEndEdit(const std::string& value) { TakeNumber(value, &EnemyWaveInfo::speed); }

void BeginNodeEnemiesMenuItem::OnRemoveButtonClick() {
    SoundManager::PlaySoundFX("tap");
    OnRemove.Invoke(*this);
}

void BeginNodeEnemiesMenuItem::OnTypeButtonClick() {
    SoundManager::PlaySoundFX("tap");
    EnemyTypeMenu* menu = enemyTypeMenu.get();
    // Nothing is linked or opened for a row whose wave is gone.
    if (!menu || !info()) return;
    if (engine::GameObject* b = menu->buttons.get())
        if (engine::GameObject* at = typeButton.get()) b->SetPosition(at->position());
    // A cancel drops both links, so a choice made later for another row does not reach this one.
    typeCancel_ = menu->OnCancel.Add([this] {
        typeCancel_.Disconnect();
        typeSelect_.Disconnect();
    });
    typeSelect_ = menu->OnSelect.Add([this](EnemyType type) { OnTypeSelect(type); });
    // Shown first, so that the SetActive calls below have the last word on those two buttons.
    menu->Show();
    // A begin node's waves run along its paths: glitches and batteries only.
    for (size_t i : {size_t{0}, size_t{3}})
        if (engine::GameObject* o = menu->typeButtons[i].get()) o->SetActive(false);
}

// One choice per opening, so both links go first. The wave is looked up again because it may have
// been removed while the menu was open.
void BeginNodeEnemiesMenuItem::OnTypeSelect(EnemyType type) {
    typeCancel_.Disconnect();
    typeSelect_.Disconnect();
    EnemyWaveInfo* wave = info();
    if (!wave) return;
    wave->type = type;
    Refresh();
    OnChange.Invoke(*this);
}
