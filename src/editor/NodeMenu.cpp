/*
 * Runs the row of buttons over the selected node and turns their clicks into edits of that node.
 * Show remembers the node's wrapper, picks the elements for its type, lays them out and fades them
 * in; LateUpdate then keeps the row over the node until Hide. Click handlers reach the node
 * through the shared nodeWrapper, which outlives the hide animation and is cleared at its end.
 * Direct edits change the record and the live node and then save, while removal, type changes and
 * link picking are handed to LevelEditor. Back presses close one open menu at a time through
 * HideTopMenu.
 */
#include "editor/NodeMenu.h"

#include <utility>
#include <vector>

#include "audio/SoundManager.h"
#include "editor/ActionNodeKindMenu.h"
#include "editor/ActionNodeValueMenu.h"
#include "editor/BeginNodeEnemiesMenu.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/EnemyTypeMenu.h"
#include "editor/LevelEditor.h"
#include "editor/LoopNodeValueMenu.h"
#include "camera/EditorCamera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/NodeInfo.h"
#include "runtime/ActionNode.h"
#include "runtime/ConditionNode.h"
#include "runtime/InputNode.h"
#include "runtime/Node.h"

TIBERON_COMPONENT(NodeMenu);

using engine::Ease;
using engine::Vector3;

namespace {
constexpr float kRowY = 150.0f;     // the row stands this far above the node's centre
constexpr float kRowSpacing = 16.0f;
constexpr float kEdgeMargin = 12.0f;  // between the row and the screen's side

void SetShown(engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

bool IsCondition(NodeType t) { return t == NodeType::Condition || t == NodeType::ManualCondition; }
bool IsInput(NodeType t) { return t == NodeType::Input || t == NodeType::ManualInput; }
}  // namespace

void NodeMenu::LoadFields(const engine::TemplateFields& f) {
    content = f.Get<engine::AlphaGroup>("content");
    // A key that yields no object leaves the reference as it was instead of clearing it.
    auto read = [&f](const char* key, engine::Ref<engine::GameObject>& out) {
        if (auto* o = f.Object(key)) out = o;
    };
    read("removeButton", removeButton);
    read("rotateButton", rotateButton);
    read("flipButton", flipButton);
    read("commonLinksPanel", commonLinksPanel);
    read("conditionLinksPanel", conditionLinksPanel);
    read("loopLinksPanel", loopLinksPanel);
    read("parallelLinksPanel", parallelLinksPanel);
    read("beginParamsPanel", beginParamsPanel);
    read("actionParamsPanel", actionParamsPanel);
    read("changeValueButton", changeValueButton);
    read("objectParamsPanel", objectParamsPanel);
    read("changeEnemyButton", changeEnemyButton);
    read("conditionParamsPanel", conditionParamsPanel);
    read("inputParamsPanel", inputParamsPanel);
    read("loopParamsPanel", loopParamsPanel);
    beginNodeEnemiesMenu = f.Get<BeginNodeEnemiesMenu>("beginNodeEnemiesMenu");
    actionNodeKindMenu = f.Get<ActionNodeKindMenu>("actionNodeKindMenu");
    actionNodeValueMenu = f.Get<ActionNodeValueMenu>("actionNodeValueMenu");
    enemyTypeMenu = f.Get<EnemyTypeMenu>("enemyTypeMenu");
    loopNodeValueMenu = f.Get<LoopNodeValueMenu>("loopNodeValueMenu");
}

void NodeMenu::Awake() {
    if (engine::AlphaGroup* c = content.get()) {
        // Starts in the state Hide ends in, so the first Show animates from the same scale and
        // alpha as later ones.
        c->alpha = 0.0f;
        c->gameObject()->SetLocalScale(Vector3::One() * kHiddenScale);
        c->gameObject()->SetActive(false);
        BindButtons(c->gameObject());
    }
}

void NodeMenu::BindButtons(engine::GameObject* under) {
    using Handler = void (NodeMenu::*)();
    // Buttons are matched by object name, so renaming one in the template without changing this
    // table leaves it without a handler.
    static const std::pair<const char*, Handler> kHandlers[] = {
        {"RemoveButton", &NodeMenu::OnRemoveButtonClick},
        {"RotateButton", &NodeMenu::OnRotateButtonClick},
        {"FlipButton", &NodeMenu::OnFlipButtonClick},
        {"PickFirstNextNodeButton", &NodeMenu::OnPickFirstNextNodeButtonClick},
        {"PickSecondNextNodeButton", &NodeMenu::OnPickSecondNextNodeButtonClick},
        {"ChangeTypeButton", &NodeMenu::OnChangeTypeButtonClick},
        {"SwitchButton", &NodeMenu::OnSwitchButtonClick},
        {"ChangeKindButton", &NodeMenu::OnChangeKindButtonClick},
        {"ChangeValueButton", &NodeMenu::OnChangeValueButtonClick},
        {"ChangeEnemyButton", &NodeMenu::OnChangeEnemyButtonClick},
        {"ChangeEnemiesButton", &NodeMenu::OnChangeEnemiesButtonClick},
    };
    // Awake has already switched the content off, so the search has to cover inactive objects too.
    // The name loop runs for each button found, so several panels may hold a button of the same
    // name and all of them get the handler.
    for (engine::Button* b : under->GetComponentsInChildren<engine::Button>(true))
        for (const auto& [name, handler] : kHandlers)
            if (b->gameObject()->name() == name) {
                // A plain copy, because a lambda can't capture a structured binding before C++20.
                Handler h = handler;
                clicks_ += b->OnClick.Add([this, h] { (this->*h)(); });
            }
}

void NodeMenu::Start() {
    if (LevelEditor* editor = LevelEditor::instance())
        backLink_ = editor->OnBack.Add([this](bool& handled) {
            // A back press that another listener has already handled is left alone, so one press
            // doesn't close two things.
            if (!handled) handled = HideTopMenu();
        });
}

// Null when no wrapper is set or its node is gone. Handlers ask again on each click instead of
// keeping a pointer, since the node can be replaced or removed between clicks.
Node* NodeMenu::node() const {
    EditorNodeWrapper* w = nodeWrapper.get();
    return w ? w->node.get() : nullptr;
}

void NodeMenu::StopTweens() {
    scaleTween_.Kill();
    alphaTween_.Kill();
}

void NodeMenu::Show(EditorNodeWrapper& w) {
    if (shown) return;
    shown = true;
    nodeWrapper = &w;
    // Has to come before PlaceOver: it ends in ArrangeRow, which sets the rowWidth_ that PlaceOver
    // uses to keep the row on screen.
    UpdateComponents();
    if (Node* n = w.node.get()) PlaceOver(*n);
    // A hide may still be running. Its completion would switch the content off and clear the
    // wrapper just set, so it is stopped before the new tweens start.
    StopTweens();
    engine::AlphaGroup* c = content.get();
    if (!c) return;
    c->gameObject()->SetActive(true);
    ArrangeRow();
    const auto owner = gameObject()->lifeToken();
    scaleTween_ = engine::Tweens::Scale(c->gameObject(), Vector3::One(), kShowTime)
                      .SetEase(Ease::OutBack)
                      .SetUnscaled()
                      .OnComplete([this] {
                          if (LevelEditor* editor = LevelEditor::instance()) editor->TraceWidgets("NodeMenu");
                      });
    // Fades from the present alpha, not from 0, so a menu reopened halfway through hiding
    // brightens from where it was.
    alphaTween_ = engine::Tweens::FloatFrom(owner, [c] { return c->alpha; }, 1.0f, kShowTime, [c](float a) { c->SetAlpha(a); })
                      .SetEase(Ease::OutCubic)
                      .SetUnscaled();
}

void NodeMenu::Hide() {
    if (!shown) return;
    // Cleared at once, not when the animation ends, so that a Show during the fade is accepted and
    // LateUpdate stops following the node.
    shown = false;
    StopTweens();
    engine::AlphaGroup* c = content.get();
    if (!c) {
        // With no content there is no animation whose end would release the wrapper, so it is
        // released here.
        nodeWrapper.Reset();
        return;
    }
    const auto owner = gameObject()->lifeToken();
    scaleTween_ = engine::Tweens::Scale(c->gameObject(), Vector3::One() * kHiddenScale, kHideTime)
                      .SetEase(Ease::OutCubic)
                      .SetUnscaled()
                      .OnComplete([this] {
                          if (engine::AlphaGroup* g = content.get()) g->gameObject()->SetActive(false);
                          // Kept until the fade is over; until then node() still finds the node.
                          nodeWrapper.Reset();
                      });
    alphaTween_ = engine::Tweens::FloatFrom(owner, [c] { return c->alpha; }, 0.0f, kHideTime, [c](float a) { c->SetAlpha(a); })
                      .SetEase(Ease::OutCubic)
                      .SetUnscaled();
}

// Worked example: on a screen 768 by 1024 pixels with a canvas 1536 by 2048 units, a node at pixel
// (600, 800) is (216, 288) from the centre. One pixel is 2048 / 1024 = 2 units, so the menu goes
// to (432, 576).
void NodeMenu::PlaceOver(const Node& n) {
    EditorCamera* cam = EditorCamera::instance();
    engine::Camera* camera = cam ? cam->camera.get() : nullptr;
    const engine::Screen& screen = engine::Screen::Current();
    if (!camera || screen.height() <= 0) return;
    const Vector3 point = camera->WorldToScreenPoint(n.gameObject()->position(), screen);
    const Vector3 half(screen.width() * 0.5f, screen.height() * 0.5f, 0.0f);
    // The canvas the menu stands on says how many of its units the screen height takes.
    auto* canvas = gameObject()->parent() ? gameObject()->parent()->GetComponent<engine::RectTransform>() : nullptr;
    const float units = canvas && canvas->size().y > 0.0f ? canvas->size().y : kCanvasHeight;
    const Vector3 local = (point - half) * (units / static_cast<float>(screen.height()));
    gameObject()->SetLocalPosition(Vector3(local.x, local.y, 0.0f));
    engine::AlphaGroup* c = content.get();
    if (!c || !canvas) return;
    // Half the canvas less the margin is the furthest a row end may lie from the centre. With a
    // canvas 1536 wide that is 768 - 12 = 756; a row 700 wide centred at 432 ends at 782, so it
    // shifts by -26. A row wider than the whole room can't fit either way and is centred on the
    // screen instead.
    const float room = canvas->size().x * 0.5f - kEdgeMargin;
    const float left = local.x - rowWidth_ * 0.5f, right = local.x + rowWidth_ * 0.5f;
    float shift = 0.0f;
    if (rowWidth_ > 2.0f * room)
        shift = -local.x;
    else if (left < -room)
        shift = -room - left;
    else if (right > room)
        shift = room - right;
    // Only the content shifts; the menu object itself stays over the node, and the small menus are
    // placed from its position.
    c->gameObject()->SetLocalPosition(Vector3(shift, 0.0f, 0.0f));
}

void NodeMenu::LateUpdate() {
    if (!shown) return;
    // Placement alone is repeated each frame. The row's layout and rowWidth_ stay as ArrangeRow
    // left them, as they depend on the shown elements and not on the camera.
    if (Node* n = node()) PlaceOver(*n);
}

void NodeMenu::UpdateComponents() {
    Node* n = node();
    NodeInfo* info = n ? n->info() : nullptr;
    // Without a record the type is unknown, so the elements keep the state they had.
    if (!info) return;
    const NodeType t = info->type;
    // Action kinds for which the value button is offered; for the remaining kinds it is hidden.
    bool valueKind = false;
    if (auto* action = dynamic_cast<ActionNode*>(n))
        valueKind = action->kind == ActionKind::SpeedUp || action->kind == ActionKind::SpeedDown ||
                    action->kind == ActionKind::Switch || action->kind == ActionKind::None;
    const bool loop = t == NodeType::Loop || t == NodeType::ManualLoop;
    // Nodes with id 1 or lower can't be removed; OnRemoveButtonClick checks the same limit.
    SetShown(removeButton, info->id > 1);
    SetShown(rotateButton, t == NodeType::Begin || t == NodeType::Action);
    SetShown(flipButton, IsCondition(t) || IsInput(t));
    SetShown(conditionLinksPanel, IsCondition(t));
    SetShown(loopLinksPanel, loop);
    SetShown(parallelLinksPanel, t == NodeType::Parallel);
    // What is left after the three special link panels gets the common one, except End, which gets
    // no link panel at all.
    SetShown(commonLinksPanel, !IsCondition(t) && !loop && t != NodeType::Parallel && t != NodeType::End);
    SetShown(beginParamsPanel, t == NodeType::Begin);
    SetShown(actionParamsPanel, t == NodeType::Action);
    // A ManualLoop is left out here and at loopParamsPanel: only a Loop opens the count menu.
    SetShown(changeValueButton, (t == NodeType::Action && valueKind) || t == NodeType::Loop);
    SetShown(objectParamsPanel, t == NodeType::Object);
    SetShown(conditionParamsPanel, IsCondition(t));
    SetShown(inputParamsPanel, IsInput(t));
    SetShown(loopParamsPanel, t == NodeType::Loop);
    ArrangeRow();
}

// Lays out in two passes, because the row can be centred only once its total width is known. The
// first pass measures each shown child and packs the buttons inside panels; the second places the
// children from left to right. Example: a button 120 wide and a panel 216 wide take 120 + 16 + 216
// = 352, so the row starts at -176 and their centres land at -116 and 68.
void NodeMenu::ArrangeRow() {
    engine::AlphaGroup* c = content.get();
    if (!c) return;
    std::vector<std::pair<engine::GameObject*, float>> row;
    float total = 0.0f;
    for (engine::GameObject* child : c->gameObject()->children()) {
        auto* rt = child->GetComponent<engine::RectTransform>();
        if (!child->activeSelf() || !rt) continue;
        // A panel is as wide as its shown buttons.
        float width = 0.0f;
        if (child->GetComponent<engine::Button>()) {
            width = rt->sizeDelta().x;
        } else {
            float x = 0.0f;
            for (engine::GameObject* b : child->children()) {
                auto* brt = b->GetComponent<engine::RectTransform>();
                if (!b->activeSelf() || !brt) continue;
                // The gap goes before each shown button but the first, so hidden buttons leave no
                // hole. Two buttons 100 wide get centres 50 and 166 and a panel width of 216.
                if (x > 0.0f) x += kRowSpacing;
                const float w = brt->sizeDelta().x;
                b->SetLocalPosition(Vector3(x + w * 0.5f, 0.0f, 0.0f));
                x += w;
            }
            // The buttons were placed from 0 rightwards; moving them back by half the width
            // centres them on the panel. In the example above, 50 and 166 become -58 and 58.
            for (engine::GameObject* b : child->children()) b->SetLocalPosition(b->localPosition() - Vector3(x * 0.5f, 0.0f, 0.0f));
            width = x;
            rt->SetSizeDelta(Vector3(x, rt->sizeDelta().y, 0.0f));
        }
        // A panel with no shown buttons takes neither width nor a gap in the row.
        if (width <= 0.0f) continue;
        row.emplace_back(child, width);
        total += width;
    }
    rowWidth_ = 0.0f;
    // Must return before the gaps are counted: size() is unsigned, and size() - 1 on an empty row
    // would wrap to a huge number.
    if (row.empty()) return;
    total += kRowSpacing * static_cast<float>(row.size() - 1);
    rowWidth_ = total;
    float x = -total * 0.5f;
    for (auto& [child, width] : row) {
        child->SetLocalPosition(Vector3(x + width * 0.5f, kRowY, 0.0f));
        x += width + kRowSpacing;
    }
}

// Four presses come back to the start: Default, TurnRight, Turn180, TurnLeft, Default. A value
// outside that cycle, such as FlipVertical, is returned unchanged.
NodeFlip NodeMenu::NextRotation(NodeFlip flip) {
    switch (flip) {
        case NodeFlip::Default: return NodeFlip::TurnRight;
        case NodeFlip::TurnRight: return NodeFlip::Turn180;
        case NodeFlip::Turn180: return NodeFlip::TurnLeft;
        case NodeFlip::TurnLeft: return NodeFlip::Default;
        default: return flip;
    }
}

NodeFlip NodeMenu::NextFlip(NodeType type, NodeFlip flip) {
    // The one value the type toggles with Default. A condition goes from Default to FlipVertical
    // and back; one that holds Turn180 matches neither and keeps it.
    const NodeFlip other = IsCondition(type) ? NodeFlip::FlipVertical : IsInput(type) ? NodeFlip::Turn180 : flip;
    if (flip == NodeFlip::Default) return other;
    if (flip == other) return NodeFlip::Default;
    return flip;
}

void NodeMenu::OnRemoveButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Node* n = node();
    LevelEditor* editor = LevelEditor::instance();
    if (!n || !editor || !n->info() || n->info()->id <= 1) return;
    editor->RemoveNode(n);
}

void NodeMenu::OnRotateButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Node* n = node();
    LevelEditor* editor = LevelEditor::instance();
    if (!n || !editor || !n->info()) return;
    // The record changes first, then the live node updates its rotation, and the save comes last.
    // OnFlipButtonClick keeps the same order.
    n->info()->flip = NextRotation(n->info()->flip);
    n->UpdateRotation();
    editor->Save();
}

void NodeMenu::OnFlipButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Node* n = node();
    LevelEditor* editor = LevelEditor::instance();
    if (!n || !editor || !n->info()) return;
    n->info()->flip = NextFlip(n->info()->type, n->info()->flip);
    n->UpdateRotation();
    editor->Save();
}

void NodeMenu::OnPickFirstNextNodeButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // Only starts the pick; the link itself is not changed here, so there is nothing to save yet.
    if (LevelEditor* editor = LevelEditor::instance()) editor->StartNodePick(NodePickMode::First);
}

void NodeMenu::OnPickSecondNextNodeButtonClick() {
    SoundManager::PlaySoundFX("tap");
    if (LevelEditor* editor = LevelEditor::instance()) editor->StartNodePick(NodePickMode::Second);
}

void NodeMenu::OnChangeTypeButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Node* n = node();
    LevelEditor* editor = LevelEditor::instance();
    if (!n || !editor || !n->info()) return;
    // None stands for a type with no counterpart; such a node is not changed.
    NodeType to = NodeType::None;
    switch (n->info()->type) {
        case NodeType::Condition: to = NodeType::ManualCondition; break;
        case NodeType::ManualCondition: to = NodeType::Condition; break;
        case NodeType::Input: to = NodeType::ManualInput; break;
        case NodeType::ManualInput: to = NodeType::Input; break;
        default: break;
    }
    if (to != NodeType::None)
        if (Node* changed = editor->ChangeNode(n, to)) n = changed;
    editor->Save();
    // Looked up on the node itself, since nodeWrapper still refers to the wrapper from before the
    // change.
    auto* w = n->gameObject()->GetComponent<EditorNodeWrapper>();
    if (!w) return;
    // Show is ignored while the menu is shown, so Hide must come first. Show then stops the hide
    // tweens before their end could clear the new wrapper, and picks the elements for the new
    // type.
    Hide();
    Show(*w);
}

void NodeMenu::OnSwitchButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Node* n = node();
    LevelEditor* editor = LevelEditor::instance();
    if (!n || !editor || !n->info()) return;
    // The live node switches first and the record is then written from its resulting state, so the
    // two agree. Conditions store "r" or "l", inputs "1" or "0"; other node types leave the value
    // as it was.
    n->Switch(false);
    if (auto* condition = dynamic_cast<ConditionNode*>(n))
        n->info()->value = condition->direction == ConditionDirection::Right ? "r" : "l";
    else if (auto* input = dynamic_cast<InputNode*>(n))
        n->info()->value = input->state == InputState::On ? "1" : "0";
    editor->Save();
}

void NodeMenu::OnChangeKindButtonClick() {
    SoundManager::PlaySoundFX("tap");
    ActionNodeKindMenu* menu = actionNodeKindMenu.get();
    EditorNodeWrapper* w = nodeWrapper.get();
    // The cast also covers a missing node, since dynamic_cast of a null pointer gives null.
    if (!menu || !w || !dynamic_cast<ActionNode*>(node())) return;
    menu->PlaceButtons(gameObject()->localPosition());
    menu->Show(w);
}

void NodeMenu::OnChangeValueButtonClick() {
    SoundManager::PlaySoundFX("tap");
    EditorNodeWrapper* w = nodeWrapper.get();
    Node* n = node();
    if (!w || !n || !n->info()) return;
    // The button serves two node types, so the record's type picks the menu. Any other type leaves
    // this null and nothing opens.
    FoldingMenu* menu = nullptr;
    if (n->info()->type == NodeType::Action)
        menu = actionNodeValueMenu.get();
    else if (n->info()->type == NodeType::Loop)
        menu = loopNodeValueMenu.get();
    if (!menu) return;
    menu->PlaceButtons(gameObject()->localPosition());
    menu->Show(w);
}

void NodeMenu::OnChangeEnemyButtonClick() {
    SoundManager::PlaySoundFX("tap");
    EnemyTypeMenu* menu = enemyTypeMenu.get();
    Node* n = node();
    if (!menu || !n || !n->info() || n->info()->type != NodeType::Object) return;
    // Opens the choice at the button that was pressed. If either object is missing, the menu keeps
    // its former position.
    if (engine::GameObject* b = menu->buttons.get())
        if (engine::GameObject* at = changeEnemyButton.get()) b->SetPosition(at->position());
    // Both links last for one choice: whichever of cancel and select comes first drops the two, so
    // later events of that menu don't reach this one. They are made before the menu is shown, so
    // no answer can be missed.
    enemyCancel_ = menu->OnCancel.Add([this] {
        enemyCancel_.Disconnect();
        enemySelect_.Disconnect();
    });
    enemySelect_ = menu->OnSelect.Add([this](EnemyType type) { OnEnemySelect(type); });
    menu->Show();
}

void NodeMenu::OnEnemySelect(EnemyType type) {
    enemyCancel_.Disconnect();
    enemySelect_.Disconnect();
    // Asked afresh, as time has passed since the menu was opened; if the node is gone by now, the
    // choice is dropped.
    Node* n = node();
    LevelEditor* editor = LevelEditor::instance();
    if (!n || !editor || !n->info()) return;
    editor->SetEnemyWaveForObjectNode(type, n->info()->id);
    // The wave is set through the editor by node id, so the wrapper has to be told to refresh the
    // enemy it shows.
    if (EditorNodeWrapper* w = nodeWrapper.get()) w->UpdateEnemyForObjectNode();
}

void NodeMenu::OnChangeEnemiesButtonClick() {
    SoundManager::PlaySoundFX("tap");
    EditorNodeWrapper* w = nodeWrapper.get();
    Node* n = node();
    if (!w || !n || !n->info() || n->info()->type != NodeType::Begin) return;
    if (BeginNodeEnemiesMenu* menu = beginNodeEnemiesMenu.get()) menu->Show(*w);
}

void NodeMenu::HideAll() {
    // Each round closes one menu. With the count menu open over this one, the first call closes
    // it, the second closes this menu and the third returns false. The loop therefore relies on
    // each close clearing that menu's shown flag at once, not after its animation.
    while (HideTopMenu()) {
    }
}

bool NodeMenu::HideTopMenu() {
    // The enemy type menu opens over the others, so it goes first.
    if (EnemyTypeMenu* m = enemyTypeMenu.get(); m && m->shown) {
        // Goes through the menu's own back handling instead of a plain hide, as this menu listens
        // for its cancel to drop the two links.
        m->OnBackClick();
        return true;
    }
    if (BeginNodeEnemiesMenu* m = beginNodeEnemiesMenu.get(); m && m->shown) {
        m->Hide();
        return true;
    }
    FoldingMenu* menus[] = {actionNodeKindMenu.get(), actionNodeValueMenu.get(), loopNodeValueMenu.get()};
    for (FoldingMenu* m : menus)
        if (m && m->shown) {
            m->Hide();
            return true;
        }
    // Reached only when no small menu is open. False tells the back handler that the press is
    // still unhandled, and ends the loop in HideAll.
    if (!shown) return false;
    Hide();
    return true;
}
