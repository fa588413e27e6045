/*
 * Moves the strip with two objects: drags and tweens place contentTarget, while Update eases
 * content after it and fades the arrows by content's position. Start gives the template's own item
 * to the selected skin; a coroutine makes the other items over later frames and ends in Complete,
 * which announces the list and hands its parts to the header. Taps and drag ends both go through
 * SetSelectedSkin, the one place that changes selectedSkin_ after Start has set it. `skins` and
 * `items` share one index and are sized together in Start.
 */
#include "screens/SkinsList.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Tweens.h"
#include "engine/ui/Canvas.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/Profile.h"
#include "profile/SkinProfile.h"
#include "profile/StrongLevelsProfile.h"
#include "screens/PreviewRoutinesManager.h"
#include "screens/SkinsListItem.h"
#include "tasks/TasksWindowHeader.h"
#include "ui/Window.h"

TIBERON_COMPONENT(SkinsList);

namespace {

template <typename T>
T* FindInTree(engine::GameObject* root) {
    // The `true` asks for inactive children too, so a backdrop that is switched off is still
    // found.
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void SkinsList::LoadFields(const engine::TemplateFields& f) {
    touchMask = f.Object("touchMask");
    contentTarget = f.Object("contentTarget");
    content = f.Object("content");
    itemObject = f.Object("itemObject");
    f.StringInto("itemTemplate", itemTemplate);
    if (auto* a = f.Get<engine::AlphaGroup>("prevArrow")) prevArrow = a;
    if (auto* a = f.Get<engine::AlphaGroup>("nextArrow")) nextArrow = a;
}

std::vector<std::shared_ptr<SkinProfile>> SkinsList::OfferedSkins() {
    std::vector<std::shared_ptr<SkinProfile>> out;
    const auto* campaign = dynamic_cast<const PresetLevelsProfile*>(Profile::currentLevelsList.get());
    // Without a current level this is false, so the choice is as free as after a completed one.
    const bool unsolved = Profile::currentLevel && Profile::currentLevel->state() != LevelState::Completed;
    if (campaign && unsolved) {
        // No choice while a campaign level is still to be solved: it plays in its own skin.
        if (Profile::currentSkin()) out.push_back(Profile::currentSkin());
        return out;
    }
    for (const auto& skin : Profile::skins) {
        if (!skin) continue;
        const std::string& id = skin->info().id;
        // Either profile can withhold a skin: it is offered when neither the preset nor the strong
        // list has it locked.
        if (Profile::preset && Profile::preset->IsSkinLocked(id)) continue;
        if (Profile::strong && Profile::strong->IsSkinLocked(id)) continue;
        out.push_back(skin);
    }
    // If all skins are locked, the current one still fills the strip. The result is empty only
    // when there is no current skin either.
    if (out.empty() && Profile::currentSkin()) out.push_back(Profile::currentSkin());
    return out;
}

// At x = -1000 the ratio is about 1.38, giving item 1; at -1086 it is exactly 1.5 and gives 2,
// while -362 (0.5) gives 0. The sign is dropped, so a strip pulled right to +200 still gives item
// 0.
int SkinsList::IndexAt(float x) { return static_cast<int>(std::nearbyint(std::fabs(x) / ITEM_WIDTH)); }

float SkinsList::CanvasScale() const {
    // The canvas's own scale: height / 1920 holds only for screens of 9:16 and wider.
    const engine::Canvas* canvas = nullptr;
    // The walk does not stop at the first canvas: each one found replaces the last, so the
    // outermost counts.
    for (engine::GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<engine::Canvas>()) canvas = c;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // The result is used as a divisor in OnDrag, so zero must not get out.
    return scale > 0.0f ? scale : 1.0f;
}

void SkinsList::Start() {
    selectedSkin_ = Profile::currentSkin();
    skins = OfferedSkins();
    // Stays 0 when the current skin is not among those offered; the first skin then takes its
    // place.
    int selected = 0;
    bool offered = false;
    for (size_t i = 0; i < skins.size(); ++i)
        if (selectedSkin_ && skins[i]->info().id == selectedSkin_->info().id) {
            selected = static_cast<int>(i);
            offered = true;
            break;
        }
    const int count = static_cast<int>(skins.size());
    if (engine::GameObject* mask = touchMask.get()) mask->SetActive(count > 1);
    // All slots exist from the start, empty until their item is made, so items can be created in
    // any order and still sit at their skin's index.
    items.assign(skins.size(), {});

    engine::GameObject* first = itemObject.get();
    if (first && count > 0) {
        // The item already in the template becomes the selected one, so the selected skin has its
        // item before any copy is made.
        first->SetName("Item" + std::to_string(selected));
        auto* item = first->GetComponent<SkinsListItem>();
        if (item) PlaceItem(item, selected);
    } else if (first) {
        first->SetActive(false);
    }
    if (count > 1)
        StartCoroutine(CreateItems(selected));
    else
        StartCoroutine(CompleteNextFrame());
    // The distance between the first and last item, not the width of the strip: four skins give 3
    // * 724 = 2172, one skin gives 0.
    contentWidth = static_cast<float>(std::max(count - 1, 0)) * ITEM_WIDTH;

    // The window's backdrop: the one in this list's window, else any in the scene.
    Window* window = gameObject()->GetComponentInParent<Window>();
    if (WindowSkinBackground* b = FindInTree<WindowSkinBackground>(window ? window->gameObject() : nullptr))
        windowSkinBackground = b;
    if (!windowSkinBackground)
        for (engine::GameObject* root : engine::Engine::Current().roots())
            if (auto* b = FindInTree<WindowSkinBackground>(root)) {
                windowSkinBackground = b;
                break;
            }

    if (count > 1) {
        // A current skin that is not offered: the item at the selected index stands for it.
        SetSelectedSkin(offered ? selectedSkin_ : skins[static_cast<size_t>(selected)], false);
    } else {
        if (count == 1 && !offered) SetSelectedSkin(skins.front(), false);
        SetArrowAlpha(prevArrow, 0.0f);
        SetArrowAlpha(nextArrow, 0.0f);
        if (prevArrow) prevArrow->gameObject()->SetActive(false);
        if (nextArrow) nextArrow->gameObject()->SetActive(false);
    }
    // This case skips SetSelectedSkin, so the item is recorded by hand.
    if (count == 1 && offered) selectedItem = items.front();
    TellHeader();
    if (engine::Trace::enabled()) {
        engine::Trace::Fields ids = engine::Trace::Fields::array();
        for (const auto& s : skins) ids.push_back(s->info().id);
        engine::Trace::Emit("skins", {{"offered", ids}, {"selected", selectedSkin_ ? selectedSkin_->info().id : std::string()}});
    }
}

void SkinsList::OnDestroy() {
    // The tween and the item callbacks both reach back into this list, so they are ended with it.
    moveTween_.Kill();
    links_.DisconnectAll();
}

// Needs an index valid for both `skins` and `items`. Index 2 is placed at x = 1448, and filling
// the slot is what stops CreateItem from making that item again.
void SkinsList::PlaceItem(SkinsListItem* item, int index) {
    item->gameObject()->SetLocalPosition({static_cast<float>(index) * ITEM_WIDTH, 0.0f, 0.0f});
    item->skin = skins[static_cast<size_t>(index)];
    links_ += item->OnSelect.Add([this](SkinsListItem* i) { OnItemSelect(i); });
    items[static_cast<size_t>(index)] = item;
}

void SkinsList::CreateItem(int index) {
    engine::GameObject* source = itemObject.get();
    engine::GameObject* parent = content ? content.get() : gameObject();
    if (!source || items[static_cast<size_t>(index)]) return;
    // A copy of the first item, made from the template the window came from.
    engine::GameObject* copy = engine::Templates::Instantiate(itemTemplate, parent);
    if (!copy) return;
    copy->SetName("Item" + std::to_string(index));
    if (auto* item = copy->GetComponent<SkinsListItem>()) PlaceItem(item, index);
}

// Makes the neighbours first, since they are the next to come into view. With five skins and item
// 2 selected the order is 1, 3, 0, 4, with a frame between them. The last loop skips filled slots,
// so it also retries a neighbour whose copy failed.
engine::Coroutine SkinsList::CreateItems(int selected) {
    const int count = static_cast<int>(skins.size());
    co_await engine::WaitFrame{};
    if (selected > 0) {
        CreateItem(selected - 1);
        co_await engine::WaitFrame{};
    }
    if (selected < count - 1) {
        CreateItem(selected + 1);
        co_await engine::WaitFrame{};
    }
    for (int i = 0; i < count; ++i) {
        if (items[static_cast<size_t>(i)]) continue;
        CreateItem(i);
        co_await engine::WaitFrame{};
    }
    Complete();
}

// Even a list with nothing to make completes a frame after Start, so listeners have time to
// connect, as with a longer list.
engine::Coroutine SkinsList::CompleteNextFrame() {
    co_await engine::WaitFrame{};
    Complete();
}

void SkinsList::Complete() {
    // Set before the callbacks and TellHeader, as GetWindowParts returns nothing until then.
    creationCompleted_ = true;
    OnCreationCompleted.Invoke();
    TellHeader();
}

// Called at the start, on a new selection and on completion. The selected id is written each time;
// the parts are handed over only after completion, and only if the header has no skins list yet.
void SkinsList::TellHeader() {
    TasksWindowHeader* header = gameObject()->GetComponentInParent<TasksWindowHeader>();
    if (!header) return;
    header->selectedSkinId = selectedSkin_ ? selectedSkin_->info().id : std::string();
    if (!creationCompleted_ || header->hasSkinsList()) return;
    std::vector<engine::Ref<WindowPart>> parts;
    for (WindowPart* p : GetWindowParts()) parts.emplace_back(p);
    header->SetSkinsList(std::move(parts), true);
}

// The item's own windowPart is preferred, with a search of its object as the fallback. The
// fallback matters for items whose Start has not yet filled the ref. Slots without an item are
// skipped.
std::vector<WindowPart*> SkinsList::GetWindowParts() const {
    std::vector<WindowPart*> out;
    if (!creationCompleted_) return out;
    for (const auto& item : items)
        if (SkinsListItem* i = item.get())
            if (WindowPart* p = i->windowPart ? i->windowPart.get() : i->gameObject()->GetComponent<WindowPart>())
                out.push_back(p);
    return out;
}

// Selects by id, then centres the item. If no item carries the id, selectedItem stays as it was
// and the strip returns to it.
void SkinsList::SetSelectedSkin(const std::shared_ptr<SkinProfile>& skin, bool animated) {
    if (animated && !creationCompleted_) return;
    if (!skin) return;
    for (const auto& item : items)
        if (SkinsListItem* i = item.get(); i && i->skin && i->skin->info().id == skin->info().id) {
            selectedItem = i;
            break;
        }
    SkinsListItem* chosen = selectedItem.get();
    // Selecting the same skin again skips the re-colouring but still moves the strip, which brings
    // it back to centre after a short drag.
    if (chosen && chosen->skin && (!selectedSkin_ || selectedSkin_->info().id != chosen->skin->info().id)) {
        selectedSkin_ = chosen->skin;
        // The preview beside the list may have started after it: found when first needed.
        if (!previewRoutinesManager) previewRoutinesManager = PreviewRoutinesManager::instance();
        if (PreviewRoutinesManager* p = previewRoutinesManager.get()) p->ChangeSkin(*selectedSkin_);
        if (WindowSkinBackground* b = windowSkinBackground.get()) b->ChangeSkin(*selectedSkin_);
        TellHeader();
        if (engine::Trace::enabled()) engine::Trace::Emit("skin", {{"selected", selectedSkin_->info().id}});
    }
    if (!chosen) return;
    // The strip moves opposite to the item: item 2 lies at 1448, so the target goes to -1448.
    const float x = -chosen->gameObject()->localPosition().x;
    // A tween still running would go on writing the target's position against the new move.
    moveTween_.Kill();
    engine::GameObject* target = contentTarget.get();
    if (!target) return;
    if (animated) {
        moveTween_ = engine::Tweens::MoveLocal(target, {x, 0.0f, 0.0f}, kMoveSeconds).SetEase(engine::Ease::OutCubic).SetUnscaled();
    } else {
        target->SetLocalPosition({x, 0.0f, 0.0f});
        // Content is moved along with its target; otherwise Update would visibly slide it there.
        // Its y and z are kept.
        if (engine::GameObject* c = content.get()) c->SetLocalPosition({x, c->localPosition().y, c->localPosition().z});
    }
}

void SkinsList::OnItemSelect(SkinsListItem* item) {
    if (skins.size() > 1 && item) SetSelectedSkin(item->skin, true);
}

void SkinsList::OnBeginDrag(engine::PointerEventData&) {
    // Otherwise the snap in progress would overwrite the positions set by OnDrag.
    if (skins.size() > 1) moveTween_.Kill();
}

void SkinsList::OnDrag(engine::PointerEventData& e) {
    engine::GameObject* target = contentTarget.get();
    if (skins.size() <= 1 || !target) return;
    // The drag comes in screen pixels and the position is in canvas units: at a scale of 0.5, 30
    // pixels move the strip by 60.
    float x = target->localPosition().x + e.delta.x / CanvasScale();
    // Allows PADDING beyond either end: with four skins x stays between -2372 and 200. Both
    // extremes still round to an end item, 3 and 0.
    x = std::clamp(x, -(contentWidth + PADDING), PADDING);
    target->SetLocalPosition({x, 0.0f, 0.0f});
}

void SkinsList::OnEndDrag(engine::PointerEventData&) {
    engine::GameObject* target = contentTarget.get();
    if (skins.size() <= 1 || !target) return;
    const int index = IndexAt(target->localPosition().x);
    // A slot can still be empty, as before its item is made; the current skin is then asked for
    // instead.
    SkinsListItem* item = index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].get() : nullptr;
    SetSelectedSkin(item ? item->skin : Profile::currentSkin(), true);
}

void SkinsList::SetArrowAlpha(const engine::Ref<engine::AlphaGroup>& arrow, float alpha) {
    if (engine::AlphaGroup* a = arrow.get()) a->alpha = alpha;
}

void SkinsList::Update() {
    engine::GameObject* c = content.get();
    engine::GameObject* target = contentTarget.get();
    if (!c || !target) return;
    // Covers about a sixth of the remaining distance per frame at 60 frames a second. The cap of 1
    // keeps a frame longer than 0.1 s from overshooting. Unscaled time matches the tween, so both
    // run on when game time is slowed.
    const float k = std::min(engine::Time::unscaledDeltaTime() * 10.0f, 1.0f);
    engine::Vector3 p = c->localPosition();
    p.x += (target->localPosition().x - p.x) * k;
    c->SetLocalPosition(p);
    // Each arrow fades over the last item width before its end. With contentWidth 2172 and p.x at
    // -1810 the next arrow is at 0.5, and at -2172 it is gone; the previous arrow is at 0.5 when
    // p.x is -362.
    SetArrowAlpha(nextArrow, std::clamp((contentWidth + p.x) / ITEM_WIDTH, 0.0f, 1.0f));
    SetArrowAlpha(prevArrow, std::clamp(p.x / -ITEM_WIDTH, 0.0f, 1.0f));
}
