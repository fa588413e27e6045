#pragma once
// LoopNodeValueMenu: a loop's count, up and down in whole steps within 2..100. A count read
// from a file outside that range (or a switched loop's "n" or "s", which has none) comes into
// it with the first press.
//
// Template fields: those of FoldingMenu, plus "incValueButton", "decValueButton" (objects with
// a Button) and "numValueLabel" (object with a Text).
#include "editor/FoldingMenu.h"

namespace engine {
class Text;
}

class LoopNodeValueMenu : public FoldingMenu {
public:
    static constexpr int kMinCount = 2;
    static constexpr int kMaxCount = 100;

    engine::Ref<engine::GameObject> incValueButton;
    engine::Ref<engine::GameObject> decValueButton;
    engine::Ref<engine::Text> numValueLabel;

    void OnIncValueButtonClick();
    void OnDecValueButtonClick();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Shown() override;

private:
    void StepCount(int step);
    void UpdateLabel();

    engine::ConnectionGroup clicks_;
};
