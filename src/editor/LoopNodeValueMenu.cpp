/*
 * Steps the count of the loop node the menu is open for, up or down by one. A press goes through
 * StepCount, which writes the clamped count to the node's record, resets the live loop from that
 * record, saves the level and refreshes the label. The record is what the loop reads back, so it
 * must be written before the reset.
 */
#include "editor/LoopNodeValueMenu.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/LevelEditor.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/NodeInfo.h"
#include "runtime/LoopNode.h"

TIBERON_COMPONENT(LoopNodeValueMenu);

namespace {
// Null when there is no wrapper, its node is gone or the node is not a LoopNode, so callers need a
// single check.
LoopNode* LoopOf(EditorNodeWrapper* w) { return w ? dynamic_cast<LoopNode*>(w->node.get()) : nullptr; }
}  // namespace

void LoopNodeValueMenu::LoadFields(const engine::TemplateFields& f) {
    FoldingMenu::LoadFields(f);
    if (auto* o = f.Object("incValueButton")) incValueButton = o;
    if (auto* o = f.Object("decValueButton")) decValueButton = o;
    numValueLabel = f.Get<engine::Text>("numValueLabel");
}

void LoopNodeValueMenu::Awake() {
    FoldingMenu::Awake();
    if (auto* b = incValueButton ? incValueButton->GetComponent<engine::Button>() : nullptr)
        clicks_ += b->OnClick.Add([this] { OnIncValueButtonClick(); });
    if (auto* b = decValueButton ? decValueButton->GetComponent<engine::Button>() : nullptr)
        clicks_ += b->OnClick.Add([this] { OnDecValueButtonClick(); });
}

void LoopNodeValueMenu::Shown() { UpdateLabel(); }

void LoopNodeValueMenu::UpdateLabel() {
    LoopNode* loop = LoopOf(nodeWrapper.get());
    engine::Text* t = numValueLabel.get();
    if (!t || !loop || !loop->info()) return;
    // A switched loop has no count: its record's "n" or "s" shows.
    t->SetText(loop->type == LoopType::Counter ? engine::Invariant::FormatInt(loop->maxValue) : loop->info()->value);
}

void LoopNodeValueMenu::StepCount(int step) {
    LoopNode* loop = LoopOf(nodeWrapper.get());
    LevelEditor* editor = LevelEditor::instance();
    if (!loop || !loop->info() || !editor) return;
    // A loop without a count starts from 0, so either button gives 2: 0 + 1 = 1 and 0 - 1 = -1
    // both clamp up to it. A stored 150 becomes 100 with either press, since 151 and 149 both
    // clamp down.
    const int current = loop->type == LoopType::Counter ? loop->maxValue : 0;
    const int count = std::clamp(current + step, kMinCount, kMaxCount);
    loop->info()->value = engine::Invariant::FormatInt(count);
    // Reads the count back from the record: a switched loop becomes a counting one.
    loop->Reset();
    editor->Save();
    UpdateLabel();
}

void LoopNodeValueMenu::OnIncValueButtonClick() {
    SoundManager::PlaySoundFX("tap");
    StepCount(1);
}

void LoopNodeValueMenu::OnDecValueButtonClick() {
    SoundManager::PlaySoundFX("tap");
    StepCount(-1);
}
