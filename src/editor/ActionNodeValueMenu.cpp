/*
 * Edits the value of the action node in `nodeWrapper`, as a speed factor or as a comma-separated
 * list of node ids. The value lives twice, as text in the node's info and in parsed form on the
 * running node, and an edit has to bring both along before it saves and refreshes the labels.
 * Adding a target spans two events: the button press hides the menu and starts a pick in the
 * editor, and the picked node comes back through a subscription, which reopens the menu on the
 * action that was waiting.
 */
#include "editor/ActionNodeValueMenu.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/LevelEditor.h"
#include "editor/NodeMenu.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/NodeInfo.h"
#include "localization/Plural.h"
#include "localization/Strings.h"
#include "runtime/ActionNode.h"

TIBERON_COMPONENT(ActionNodeValueMenu);

namespace {
// Null for a missing wrapper, an empty node reference and a node of another type alike, so callers
// need to test one pointer only.
ActionNode* ActionOf(EditorNodeWrapper* w) { return w ? dynamic_cast<ActionNode*>(w->node.get()) : nullptr; }

void SetShown(engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}
void SetShown(engine::Ref<engine::Text>& t, bool shown) {
    if (engine::Text* g = t.get()) g->gameObject()->SetActive(shown);
}

bool IsSwitchTarget(NodeType t) {
    return t == NodeType::Condition || t == NodeType::ManualCondition || t == NodeType::Input || t == NodeType::ManualInput;
}
}  // namespace

void ActionNodeValueMenu::LoadFields(const engine::TemplateFields& f) {
    FoldingMenu::LoadFields(f);
    // A key the template lacks leaves its reference as it was; the code that uses the fields
    // checks them for null.
    auto read = [&f](const char* key, engine::Ref<engine::GameObject>& out) {
        if (auto* o = f.Object(key)) out = o;
    };
    read("addNodeButton", addNodeButton);
    read("clearNodesButton", clearNodesButton);
    read("incValueButton", incValueButton);
    read("decValueButton", decValueButton);
    textValueLabel = f.Get<engine::Text>("textValueLabel");
    numValueLabel = f.Get<engine::Text>("numValueLabel");
}

void ActionNodeValueMenu::Awake() {
    FoldingMenu::Awake();
    auto bind = [this](engine::Ref<engine::GameObject>& o, void (ActionNodeValueMenu::*handler)()) {
        if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) clicks_ += b->OnClick.Add([this, handler] { (this->*handler)(); });
    };
    bind(addNodeButton, &ActionNodeValueMenu::OnAddNodeButtonClick);
    bind(clearNodesButton, &ActionNodeValueMenu::OnClearNodesButtonClick);
    bind(incValueButton, &ActionNodeValueMenu::OnIncValueButtonClick);
    bind(decValueButton, &ActionNodeValueMenu::OnDecValueButtonClick);
}

// Shows the target widgets for a switch, the factor widgets for a speed kind and neither group for
// other kinds. A node that is no action counts as None, so both groups are hidden.
void ActionNodeValueMenu::Shown() {
    ActionNode* action = ActionOf(nodeWrapper.get());
    const ActionKind kind = action ? action->kind : ActionKind::None;
    const bool targets = kind == ActionKind::Switch;
    const bool factor = kind == ActionKind::SpeedUp || kind == ActionKind::SpeedDown;
    SetShown(addNodeButton, targets);
    SetShown(clearNodesButton, targets);
    SetShown(textValueLabel, targets);
    SetShown(incValueButton, factor);
    SetShown(decValueButton, factor);
    SetShown(numValueLabel, factor);
    UpdateLabels();
}

// The count is used twice, as digits and to choose among three word forms, since some languages
// need more than a singular and a plural.
std::string ActionNodeValueMenu::TargetsLabel(size_t count) {
    if (count == 0) return Strings::Text("ActionNodeValueMenu_NoNodes");
    const long long n = static_cast<long long>(count);
    return Strings::Format("ActionNodeValueMenu_Nodes", engine::Invariant::FormatInt(n),
                           Plural::GetUnits(n, Strings::Text("ActionNodeValueMenu_Nodes_One"),
                                            Strings::Text("ActionNodeValueMenu_Nodes_Two"),
                                            Strings::Text("ActionNodeValueMenu_Nodes_Five")));
}

void ActionNodeValueMenu::UpdateLabels() {
    ActionNode* action = ActionOf(nodeWrapper.get());
    if (!action) return;
    if (engine::Text* t = numValueLabel.get()) t->SetText(engine::Invariant::FormatFloat(action->value));
    if (engine::Text* t = textValueLabel.get()) t->SetText(TargetsLabel(action->targetIds.size()));
}

// Clamping comes after the step: 5 and +1 give 6, back to 5; a stored 9 and -1 give 8, which also
// ends at 5. A fraction inside the range is kept, so 2.5 and +1 give 3.5.
void ActionNodeValueMenu::StepValue(int step) {
    ActionNode* action = ActionOf(nodeWrapper.get());
    LevelEditor* editor = LevelEditor::instance();
    if (!action || !action->info() || !editor) return;
    // A factor read from a file may be anything; the buttons bring it into the range.
    const float v = std::clamp(action->value + static_cast<float>(step), static_cast<float>(kMinFactor), static_cast<float>(kMaxFactor));
    // The number on the node and the text in its info are written together, so the label, which
    // reads the number, agrees with what the info holds when Save runs.
    action->value = v;
    action->info()->value = engine::Invariant::FormatFloat(v);
    editor->Save();
    UpdateLabels();
}

void ActionNodeValueMenu::OnIncValueButtonClick() {
    SoundManager::PlaySoundFX("tap");
    StepValue(1);
}

void ActionNodeValueMenu::OnDecValueButtonClick() {
    SoundManager::PlaySoundFX("tap");
    StepValue(-1);
}

void ActionNodeValueMenu::OnAddNodeButtonClick() {
    SoundManager::PlaySoundFX("tap");
    LevelEditor* editor = LevelEditor::instance();
    EditorNodeWrapper* w = nodeWrapper.get();
    if (!editor || !ActionOf(w)) return;
    // One subscription however often the button is pressed; it lasts until the pick ends.
    if (!pickLink_.connected()) pickLink_ = editor->OnNodePick.Add([this](EditorNodeWrapper& picked) { OnNodePick(picked); });
    if (!pickStopLink_.connected()) pickStopLink_ = editor->OnNodePickStop.Add([this] { StopWaiting(); });
    // The waiting action is kept in a reference of its own, so the pick does not depend on what
    // Hide does to `nodeWrapper`. The subscriptions and this reference are in place before
    // StartNodePick, so an event raised from within it finds them ready.
    prevNodeWrapper = w;
    Hide();
    editor->StartNodePick(NodePickMode::Link);
}

// Both links go together: whichever of the two events ends the wait, the other must not act on it
// later.
void ActionNodeValueMenu::StopWaiting() {
    pickLink_.Disconnect();
    pickStopLink_.Disconnect();
    prevNodeWrapper.Reset();
}

void ActionNodeValueMenu::OnNodePick(EditorNodeWrapper& pickNode) {
    EditorNodeWrapper* w = prevNodeWrapper.get();
    // `w` is read first because StopWaiting resets `prevNodeWrapper`. Ending the wait before the
    // checks means the early return below leaves no subscription behind.
    StopWaiting();
    LevelEditor* editor = LevelEditor::instance();
    ActionNode* action = ActionOf(w);
    if (!editor || !action || !action->info()) return;
    if (NodeMenu* menu = editor->nodeMenu.get()) {
        // ActionOf gives null for a null wrapper, so a non-null action proves that `w` can be
        // dereferenced here.
        menu->Show(*w);
        PlaceButtons(menu->gameObject()->localPosition());
    }
    Show(w);
    Node* picked = pickNode.node.get();
    // A node of another type changes nothing, but the menu has already been reopened, so the user
    // can press the button again.
    if (picked && picked->info() && IsSwitchTarget(picked->info()->type)) {
        std::string& value = action->info()->value;
        // The comma goes in only between ids: picking node 7 and then node 12 turns "" into "7"
        // and then "7,12".
        if (!value.empty()) value += ",";
        value += engine::Invariant::FormatInt(picked->info()->id);
        // The kind stays the same. SetKind is called again once the text has changed, because the
        // label counts `targetIds`, which this class does not write itself.
        action->SetKind(action->info()->kind);
        editor->Save();
    }
    UpdateLabels();
}

void ActionNodeValueMenu::OnClearNodesButtonClick() {
    SoundManager::PlaySoundFX("tap");
    ActionNode* action = ActionOf(nodeWrapper.get());
    LevelEditor* editor = LevelEditor::instance();
    if (!action || !action->info() || !editor) return;
    // The text is emptied before SetKind, as in OnNodePick. An empty text also makes the next pick
    // start a list without a leading comma.
    action->info()->value.clear();
    action->SetKind(action->info()->kind);
    editor->Save();
    UpdateLabels();
}
