/*
 * Sets an action node's kind from the button pressed, taking the code from the button object's
 * name when the menu wakes. A press rewrites the node's info, passes the kind to the running node,
 * saves the level and closes the menu.
 */
#include "editor/ActionNodeKindMenu.h"

#include "audio/SoundManager.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/LevelEditor.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "level/NodeInfo.h"
#include "runtime/ActionNode.h"

TIBERON_COMPONENT(ActionNodeKindMenu);

namespace {
constexpr std::string_view kPrefix = "Kind_";
}

void ActionNodeKindMenu::Awake() {
    FoldingMenu::Awake();
    engine::GameObject* under = buttons ? buttons.get() : gameObject();
    for (engine::Button* b : under->GetComponentsInChildren<engine::Button>(true)) {
        const std::string& name = b->gameObject()->name();
        if (name.rfind(kPrefix, 0) != 0) continue;
        const std::string code = name.substr(kPrefix.size());
        clicks_ += b->OnClick.Add([this, code] { OnChangeKindButtonClick(code); });
    }
}

void ActionNodeKindMenu::OnChangeKindButtonClick(const std::string& kindStr) {
    SoundManager::PlaySoundFX("tap");
    EditorNodeWrapper* w = nodeWrapper.get();
    auto* action = w ? dynamic_cast<ActionNode*>(w->node.get()) : nullptr;
    LevelEditor* editor = LevelEditor::instance();
    if (!action || !action->info() || !editor) return;
    NodeInfo& info = *action->info();
    info.kind = kindStr;
    // "2" is also the lowest factor that ActionNodeValueMenu steps to, so a fresh speed action
    // starts inside its range.
    if (kindStr == "su" || kindStr == "sd")
        info.value.assign(1, '2');
    else
        info.value.clear();
    // The info gets kind and value first, so neither SetKind nor Save meets the new kind with the
    // old value.
    action->SetKind(kindStr);
    editor->Save();
    Hide();
}
