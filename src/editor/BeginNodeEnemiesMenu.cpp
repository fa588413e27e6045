/*
 * Lists the enemy waves that start from one node, a row per wave, in a panel that fades in over a
 * dimmed background. Show reads the waves from the editor's main routine by the node's id, and the
 * rows report back through signals, on which this class saves the level or removes the wave.
 * `shown` changes at once while the fades run on, so a Show can arrive before the previous Hide
 * has finished. Rows and `nodeWrapper` therefore outlive the Hide call and are dropped when its
 * fade ends, or by the next Show.
 */
#include "editor/BeginNodeEnemiesMenu.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "editor/BeginNodeEnemiesMenuItem.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/EnemyTypeMenu.h"
#include "editor/LevelEditor.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/Tweens.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/EnemyWaveInfo.h"
#include "level/NodeInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/Node.h"

TIBERON_COMPONENT(BeginNodeEnemiesMenu);

using engine::Ease;

void BeginNodeEnemiesMenu::LoadFields(const engine::TemplateFields& f) {
    content = f.Get<engine::AlphaGroup>("content");
    back = f.Get<engine::Image>("back");
    f.StringInto("sourceItem", sourceItem);
    if (auto* o = f.Object("itemsParent")) itemsParent = o;
    if (auto* o = f.Object("addButton")) addButton = o;
    enemyTypeMenu = f.Get<EnemyTypeMenu>("enemyTypeMenu");
}

void BeginNodeEnemiesMenu::Awake() {
    if (engine::AlphaGroup* c = content.get()) {
        c->alpha = 0.0f;
        c->gameObject()->SetActive(false);
    }
    if (engine::Image* b = back.get()) {
        // The template's alpha is the target of the fade-in, so it has to be stored before the
        // image is made transparent.
        backAlpha = b->color.a;
        b->SetAlpha(0.0f);
        if (auto* button = b->gameObject()->GetComponent<engine::Button>()) clicks_ += button->OnClick.Add([this] { OnBackClick(); });
    }
    if (auto* b = addButton ? addButton->GetComponent<engine::Button>() : nullptr) clicks_ += b->OnClick.Add([this] { OnAddButtonClick(); });
}

void BeginNodeEnemiesMenu::StopTweens() {
    backTween_.Kill();
    alphaTween_.Kill();
}

// A call while the menu is open is ignored, even for another node; the menu must be hidden before
// it can change nodes.
void BeginNodeEnemiesMenu::Show(EditorNodeWrapper& w) {
    if (shown) return;
    shown = true;
    nodeWrapper = &w;
    // An unfinished Hide must not complete after this point: its last step would switch the
    // content off and reset the `nodeWrapper` set above.
    StopTweens();
    ClearItems();  // rows of a hide that had not finished
    const auto owner = gameObject()->lifeToken();
    engine::AlphaGroup* c = content.get();
    if (c) {
        c->gameObject()->SetActive(true);
        // The fade starts from the present alpha, not from 0, so reopening halfway through a Hide
        // goes on from, say, 0.4 without a jump. The callbacks hold a plain pointer, so the
        // content has to live as long as the fade.
        alphaTween_ = engine::Tweens::FloatFrom(owner, [c] { return c->alpha; }, 1.0f, kShowTime, [c](float a) { c->SetAlpha(a); })
                          .SetEase(Ease::OutCubic)
                          .SetUnscaled()
                          .OnComplete([] {
                              if (LevelEditor* editor = LevelEditor::instance()) editor->TraceWidgets("BeginNodeEnemiesMenu");
                          });
    }
    if (engine::Image* b = back.get())
        backTween_ = engine::Tweens::FloatFrom(owner, [b] { return b->color.a; }, backAlpha, kShowTime, [b](float a) { b->SetAlpha(a); })
                         .SetEase(Ease::OutCubic)
                         .SetUnscaled();
    LevelEditor* editor = LevelEditor::instance();
    RoutineInfo* routine = editor ? editor->mainRoutineInfo() : nullptr;
    Node* node = w.node.get();
    // The menu still opens when there is no routine or no node info; it just has no rows.
    if (!routine || !node || !node->info()) return;
    for (EnemyWaveInfo* wave : routine->GetEnemyWavesByNodeId(node->info()->id)) AddItem(*wave);
}

void BeginNodeEnemiesMenu::Hide() {
    if (!shown) return;
    shown = false;
    StopTweens();
    const auto owner = gameObject()->lifeToken();
    if (engine::Image* b = back.get())
        backTween_ = engine::Tweens::FloatFrom(owner, [b] { return b->color.a; }, 0.0f, kHideTime, [b](float a) { b->SetAlpha(a); })
                         .SetEase(Ease::OutCubic)
                         .SetUnscaled();
    engine::AlphaGroup* c = content.get();
    // This waits for the end of the fade so that the rows stay visible while the panel disappears.
    // It reads `content` again instead of using a captured pointer, and leaves the menu ready for
    // another node.
    auto done = [this] {
        if (engine::AlphaGroup* g = content.get()) g->gameObject()->SetActive(false);
        nodeWrapper.Reset();
        ClearItems();
    };
    // With no content there is no fade to wait for, so the cleanup runs at once.
    if (!c) return done();
    alphaTween_ = engine::Tweens::FloatFrom(owner, [c] { return c->alpha; }, 0.0f, kHideTime, [c](float a) { c->SetAlpha(a); })
                      .SetEase(Ease::OutCubic)
                      .SetUnscaled()
                      .OnComplete(done);
}

void BeginNodeEnemiesMenu::OnBackClick() {
    SoundManager::PlaySoundFX("tap");
    Hide();
}

BeginNodeEnemiesMenuItem* BeginNodeEnemiesMenu::AddItem(const EnemyWaveInfo& info) {
    // Rows go under the first parent available: `itemsParent`, else the content object, else this
    // object.
    engine::GameObject* parent = itemsParent ? itemsParent.get() : (content ? content->gameObject() : gameObject());
    engine::GameObject* row = engine::Templates::Instantiate(sourceItem, parent);
    auto* item = row ? row->GetComponent<BeginNodeEnemiesMenuItem>() : nullptr;
    if (!item) {
        // A template without the row component is of no use here, so its instance is destroyed
        // instead of staying in the panel as an untracked object.
        if (row) engine::GameObject::Destroy(row);
        return nullptr;
    }
    row->SetName("Item");
    item->enemyTypeMenu = enemyTypeMenu;
    // The row is filled before its signals are connected, so nothing it raises while being filled
    // can reach OnItemChange and save the level.
    item->SetInfo(info);
    // Each link is stored with its row, so that OnItemRemove can find and drop both links of one
    // row and leave the others connected.
    itemLinks_.push_back({item, item->OnChange.Add([this](BeginNodeEnemiesMenuItem& i) { OnItemChange(i); })});
    itemLinks_.push_back({item, item->OnRemove.Add([this](BeginNodeEnemiesMenuItem& i) { OnItemRemove(i); })});
    items.emplace_back(item);
    return item;
}

void BeginNodeEnemiesMenu::OnAddButtonClick() {
    SoundManager::PlaySoundFX("tap");
    LevelEditor* editor = LevelEditor::instance();
    EditorNodeWrapper* w = nodeWrapper.get();
    Node* node = w ? w->node.get() : nullptr;
    // `nodeWrapper` stays set during the fade-out, so it is `shown` that stops a press on the
    // fading button from adding a wave.
    if (!shown || !editor || !node || !node->info()) return;
    // The wave is created in the level first and the row is built from it; if the editor gives
    // none, no row appears.
    if (EnemyWaveInfo* wave = editor->AddEnemyWaveForNode(EnemyType::Glitch, node->info()->id)) AddItem(*wave);
}

void BeginNodeEnemiesMenu::OnItemChange(BeginNodeEnemiesMenuItem&) {
    if (LevelEditor* editor = LevelEditor::instance()) editor->Save();
}

// Removes the wave from the routine, then the row's links and reference, and destroys the row
// object last, because the steps before it still use `item`. Without a wave or a routine nothing
// is saved, but the row goes all the same.
void BeginNodeEnemiesMenu::OnItemRemove(BeginNodeEnemiesMenuItem& item) {
    LevelEditor* editor = LevelEditor::instance();
    RoutineInfo* routine = editor ? editor->mainRoutineInfo() : nullptr;
    if (EnemyWaveInfo* wave = item.info(); wave && routine) {
        routine->RemoveEnemyWave(wave);
        editor->Save();
    }
    std::erase_if(itemLinks_, [&item](const ItemLink& l) { return l.item == &item; });
    std::erase_if(items, [&item](const engine::Ref<BeginNodeEnemiesMenuItem>& r) { return r.get() == &item; });
    engine::GameObject::Destroy(item.gameObject());
}

// The links are dropped before the rows are destroyed, so a row on its way out can no longer call
// back into this menu. With no rows this does nothing, so Show can call it each time.
void BeginNodeEnemiesMenu::ClearItems() {
    itemLinks_.clear();
    for (auto& ref : items)
        if (BeginNodeEnemiesMenuItem* item = ref.get()) engine::GameObject::Destroy(item->gameObject());
    items.clear();
}
