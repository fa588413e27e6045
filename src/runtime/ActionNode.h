#pragma once
// ActionNode: acts on every runner passing it: speeds it up or down by a factor, switches other
// nodes of its routine, refills the heroes' battery, or makes one of its routine's waves emit.
// Unreadable settings are taken safely: a factor that is not a positive number counts as 1 (no
// change), and an EmitWave list without ids emits nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "runtime/ActionKind.h"
#include "runtime/Node.h"

class ActionNode : public Node {
public:
    engine::Ref<engine::GameObject> icon;
    engine::Ref<NodeFlash> flash;
    engine::Ref<engine::GameObject> flashIcon;
    ActionKind kind = ActionKind::None;
    float value = 1.0f;
    std::vector<int> targetIds;
    engine::Ref<engine::GameObject> iconObject;
    std::string flashIconSprite;  // picture of the flash overlay's icon
    std::vector<int> prevIds;

    // Sets kind, parameters and icon from a kind code ("su", "sd", "sw", "bf", "ew").
    void SetKind(const std::string& kindStr);
    void DoAction(Enemy& runner) override;
    // The wave id an EmitWave arrival uses next (updates prevIds); nothing with no ids.
    std::optional<int> ChooseWaveId();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
};
