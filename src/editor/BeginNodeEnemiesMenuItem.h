#pragma once
// BeginNodeEnemiesMenuItem: one enemy wave of the begin node in its list: the type (a button
// that opens the enemy type menu with Glitch and Battery only), the start delay, the period and
// the speed as typed numbers, and a remove button. A typed number is taken when the edit ends;
// text that is no finite number changes nothing and the field shows the stored value again.
// The row finds its wave by id in the edited routine, so a wave that is gone reads as none.
//
// Template fields: "typeButton" (object with a Button), "typeButtonLabel" (object with a
// Text), "delayInput", "periodInput", "speedInput" (objects with an InputField),
// "removeButton" (object with a Button).
#include <optional>
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "level/EnemyType.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class EnemyTypeMenu;
class EnemyWaveInfo;

class BeginNodeEnemiesMenuItem : public engine::Component {
public:
    engine::CallbackList<BeginNodeEnemiesMenuItem&> OnChange;
    engine::CallbackList<BeginNodeEnemiesMenuItem&> OnRemove;
    engine::Ref<engine::GameObject> typeButton;
    engine::Ref<engine::Text> typeButtonLabel;
    engine::Ref<engine::InputField> delayInput;
    engine::Ref<engine::InputField> periodInput;
    engine::Ref<engine::InputField> speedInput;
    engine::Ref<engine::GameObject> removeButton;
    engine::Ref<EnemyTypeMenu> enemyTypeMenu;

    // The wave this row edits, shown at once.
    void SetInfo(const EnemyWaveInfo& wave);
    // The wave, or null once it is gone.
    EnemyWaveInfo* info() const;
    int waveId() const { return waveId_; }

    void OnDelayInputEndEdit(const std::string& value);
    void OnPeriodInputEndEdit(const std::string& value);
    void OnSpeedInputEndEdit(const std::string& value);
    void OnRemoveButtonClick();
    void OnTypeButtonClick();

    // A finite decimal number, or none ("1.5" gives 1.5; "abc", "inf", "1e39" give none).
    static std::optional<float> ReadNumber(const std::string& text);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    void TakeNumber(const std::string& text, float EnemyWaveInfo::*field);
    void OnTypeSelect(EnemyType type);

    int waveId_ = 0;
    engine::ConnectionGroup links_;
    engine::ScopedConnection typeSelect_;
    engine::ScopedConnection typeCancel_;
};
