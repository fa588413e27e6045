#pragma once
// NodeMenu: the context menu of the selected node in the editor. It stands over its node (and
// follows it while the camera moves) and shows what applies to the node's type: removal, a
// quarter turn or a flip, the pick buttons of its links, and the buttons that change its
// parameters or open the small menus for them. Every change goes to the record and the live
// node at once and is saved; structural changes go through LevelEditor.
//
// Template fields: "content" (object with an AlphaGroup, the row of buttons and panels), the
// objects "removeButton", "rotateButton", "flipButton", "commonLinksPanel",
// "conditionLinksPanel", "loopLinksPanel", "parallelLinksPanel", "beginParamsPanel",
// "actionParamsPanel", "changeValueButton", "objectParamsPanel", "changeEnemyButton",
// "conditionParamsPanel", "inputParamsPanel", "loopParamsPanel", and the menus
// "beginNodeEnemiesMenu", "actionNodeKindMenu", "actionNodeValueMenu", "enemyTypeMenu",
// "loopNodeValueMenu". Buttons under the content are bound by name: "RemoveButton" to
// OnRemoveButtonClick and so on.
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "level/EnemyType.h"
#include "level/NodeFlip.h"
#include "level/NodeType.h"

namespace engine {
class AlphaGroup;
}

class ActionNodeKindMenu;
class ActionNodeValueMenu;
class BeginNodeEnemiesMenu;
class EditorNodeWrapper;
class EnemyTypeMenu;
class LoopNodeValueMenu;
class Node;

class NodeMenu : public engine::Component {
public:
    static constexpr float kShowTime = 0.2f;
    static constexpr float kHideTime = 0.1f;
    static constexpr float kHiddenScale = 0.7f;
    // Units of the editor's menu canvas over the screen height (before its first layout).
    static constexpr float kCanvasHeight = 2048.0f;

    engine::Ref<engine::AlphaGroup> content;
    engine::Ref<engine::GameObject> removeButton;
    engine::Ref<engine::GameObject> rotateButton;
    engine::Ref<engine::GameObject> flipButton;
    engine::Ref<engine::GameObject> commonLinksPanel;
    engine::Ref<engine::GameObject> conditionLinksPanel;
    engine::Ref<engine::GameObject> loopLinksPanel;
    engine::Ref<engine::GameObject> parallelLinksPanel;
    engine::Ref<engine::GameObject> beginParamsPanel;
    engine::Ref<engine::GameObject> actionParamsPanel;
    engine::Ref<engine::GameObject> changeValueButton;
    engine::Ref<engine::GameObject> objectParamsPanel;
    engine::Ref<engine::GameObject> changeEnemyButton;
    engine::Ref<engine::GameObject> conditionParamsPanel;
    engine::Ref<engine::GameObject> inputParamsPanel;
    engine::Ref<engine::GameObject> loopParamsPanel;
    engine::Ref<BeginNodeEnemiesMenu> beginNodeEnemiesMenu;
    engine::Ref<ActionNodeKindMenu> actionNodeKindMenu;
    engine::Ref<ActionNodeValueMenu> actionNodeValueMenu;
    engine::Ref<EnemyTypeMenu> enemyTypeMenu;
    engine::Ref<LoopNodeValueMenu> loopNodeValueMenu;
    engine::Ref<EditorNodeWrapper> nodeWrapper;
    bool shown = false;

    // Ignored while shown.
    void Show(EditorNodeWrapper& w);
    // Ignored while hidden.
    void Hide();
    // Over the node: the node's screen point less half the screen, in canvas units. The row
    // moves sideways to stay on screen when the node is near an edge.
    void PlaceOver(const Node& node);
    // Which buttons and panels the shown node's type has.
    void UpdateComponents();
    // The quarter turn clockwise of Begin and Action nodes; other values stay.
    static NodeFlip NextRotation(NodeFlip flip);
    // The flip of conditions (upside down) and inputs (half turn); other values stay.
    static NodeFlip NextFlip(NodeType type, NodeFlip flip);
    // The back key: hides the topmost open small menu, else this menu; false when none is open.
    bool HideTopMenu();
    // This menu and every small menu it opened (the routine is being rebuilt under them).
    void HideAll();

    void OnRemoveButtonClick();
    void OnRotateButtonClick();
    void OnFlipButtonClick();
    void OnPickFirstNextNodeButtonClick();
    void OnPickSecondNextNodeButtonClick();
    void OnChangeTypeButtonClick();
    void OnSwitchButtonClick();
    void OnChangeKindButtonClick();
    void OnChangeValueButtonClick();
    void OnChangeEnemyButtonClick();
    void OnChangeEnemiesButtonClick();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    // Follows the node while the camera pans or zooms.
    void LateUpdate() override;

private:
    Node* node() const;
    void BindButtons(engine::GameObject* under);
    // The shown elements side by side, centred over the node.
    void ArrangeRow();
    void StopTweens();
    void OnEnemySelect(EnemyType type);

    float rowWidth_ = 0.0f;  // of the shown row, canvas units
    engine::TweenHandle scaleTween_;
    engine::TweenHandle alphaTween_;
    engine::ConnectionGroup clicks_;
    engine::ScopedConnection backLink_;
    engine::ScopedConnection enemySelect_;
    engine::ScopedConnection enemyCancel_;
};
