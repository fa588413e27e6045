#pragma once
// SkinsList: the swipeable strip of skin pictures in the tasks window's preview header. It
// offers the skins the player may pick (only the level's own while a campaign level is still
// unsolved), makes one item a frame starting beside the selected one, and follows drags and
// taps: the strip eases after its target, snaps to the nearest item when let go, and every
// change of the selection re-colours the level preview and the window's backdrop at once. The
// tasks window's Play button makes the selection the current skin.
//
// Template fields: "touchMask", "contentTarget", "content", "itemObject", "prevArrow",
// "nextArrow" (objects; the arrows with an AlphaGroup, optional), "itemTemplate" (text).
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/PointerHandler.h"
#include "ui/WindowPart.h"
#include "ui/WindowSkinBackground.h"

class PreviewRoutinesManager;
class SkinProfile;
class SkinsListItem;

class SkinsList : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float ITEM_WIDTH = 724.0f;
    static constexpr float PADDING = 200.0f;
    static constexpr float kMoveSeconds = 0.4f;

    engine::CallbackList<> OnCreationCompleted;

    engine::Ref<engine::GameObject> touchMask;
    engine::Ref<engine::GameObject> contentTarget;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> itemObject;
    // The template the further items are made from (the first item is one of them).
    std::string itemTemplate = "Windows/SkinsList/SkinsListItem";
    engine::Ref<engine::AlphaGroup> prevArrow;
    engine::Ref<engine::AlphaGroup> nextArrow;
    engine::Ref<PreviewRoutinesManager> previewRoutinesManager;
    engine::Ref<WindowSkinBackground> windowSkinBackground;

    std::vector<std::shared_ptr<SkinProfile>> skins;
    std::vector<engine::Ref<SkinsListItem>> items;
    engine::Ref<SkinsListItem> selectedItem;
    float contentWidth = 0.0f;

    const std::shared_ptr<SkinProfile>& selectedSkin() const { return selectedSkin_; }
    bool creationCompleted() const { return creationCompleted_; }
    // Each item's window part in list order, once every item exists; empty before.
    std::vector<WindowPart*> GetWindowParts() const;
    void SetSelectedSkin(const std::shared_ptr<SkinProfile>& skin, bool animated);

    // The skins the player may pick now, in profile order (see the class comment).
    static std::vector<std::shared_ptr<SkinProfile>> OfferedSkins();
    // The item an end of drag lands on for a strip at `x` (halves to the even item).
    static int IndexAt(float x);

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine CreateItems(int selected);
    engine::Coroutine CompleteNextFrame();
    void CreateItem(int index);
    void PlaceItem(SkinsListItem* item, int index);
    void OnItemSelect(SkinsListItem* item);
    void Complete();
    void SetArrowAlpha(const engine::Ref<engine::AlphaGroup>& arrow, float alpha);
    // Screen pixels per canvas unit of the canvas the list is drawn on.
    float CanvasScale() const;
    void TellHeader();

    std::shared_ptr<SkinProfile> selectedSkin_;
    bool creationCompleted_ = false;
    engine::TweenHandle moveTween_;
    engine::ConnectionGroup links_;
};
