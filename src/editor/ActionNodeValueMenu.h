#pragma once
// ActionNodeValueMenu: an action's value. A speed action's factor goes up and down in whole
// steps within 2..5; a switch action collects the nodes it switches, picked one at a time on
// the plane (conditions and inputs only; the same node may be named twice), or forgets them
// all. While a pick is going on the menu waits for it with the action in `prevNodeWrapper`;
// a pick that ends without a node (the background was pressed) ends the wait.
//
// Template fields: those of FoldingMenu, plus "addNodeButton", "clearNodesButton",
// "incValueButton", "decValueButton" (objects with a Button), "textValueLabel",
// "numValueLabel" (objects with a Text).
#include <string>

#include "editor/FoldingMenu.h"

namespace engine {
class Text;
}

class ActionNodeValueMenu : public FoldingMenu {
public:
    static constexpr int kMinFactor = 2;
    static constexpr int kMaxFactor = 5;

    engine::Ref<engine::GameObject> addNodeButton;
    engine::Ref<engine::GameObject> clearNodesButton;
    engine::Ref<engine::GameObject> incValueButton;
    engine::Ref<engine::GameObject> decValueButton;
    engine::Ref<engine::Text> textValueLabel;
    engine::Ref<engine::Text> numValueLabel;
    engine::Ref<EditorNodeWrapper> prevNodeWrapper;

    void OnAddNodeButtonClick();
    void OnClearNodesButtonClick();
    void OnIncValueButtonClick();
    void OnDecValueButtonClick();
    void OnNodePick(EditorNodeWrapper& pickNode);
    // Whether the menu waits for a picked node.
    bool waitingForPick() const { return pickLink_.connected(); }
    // The switch label for a number of targets: "None", "1 node", "3 nodes" (localized).
    static std::string TargetsLabel(size_t count);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Shown() override;

private:
    void UpdateLabels();
    void StepValue(int step);
    void StopWaiting();

    engine::ConnectionGroup clicks_;
    engine::ScopedConnection pickLink_;
    engine::ScopedConnection pickStopLink_;
};
