#pragma once
// LevelItem: one level of a level grid (the episode levels screen, a page of the levels screen),
// or the item that adds a level to an editable list. It shows the level's number in the skin's
// menu colours, a star per completed task and, on a locked level, a lock that looks brighter
// when the player's skips could reach it (kept live as the skips count changes). A tap opens the
// level's tasks window in Preview, the skip window for a locked level, or the editor for the add
// item.
//
// Template fields: "canvasGroup" (AlphaGroup), "info", "addIcon" (objects), "back", "frame",
// "starsBack", "lockIcon", "flashFrame" (Images), "focusFrames", "stars", "flashStars" (arrays
// of Images), "title", "flashTitle" (Texts), "sharing" (object with LevelSharingButtons); the
// UIButton on the same object.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LevelSharingButtons.h"
#include "ui/UIButton.h"

class LevelProfile;
class LevelsListProfile;
class SkinInfo;

class LevelItem : public engine::Component {
public:
    static constexpr float kReachableLockAlpha = 0.8f;
    static constexpr float kFarLockAlpha = 0.2f;

    engine::Ref<UIButton> uiButton;
    engine::Ref<engine::AlphaGroup> canvasGroup;
    engine::Ref<engine::GameObject> info;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Image> frame;
    std::vector<engine::Ref<engine::Image>> focusFrames;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> starsBack;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Image> flashFrame;
    engine::Ref<engine::Text> flashTitle;
    std::vector<engine::Ref<engine::Image>> flashStars;
    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::GameObject> addIcon;
    engine::Ref<LevelSharingButtons> sharing;
    std::shared_ptr<LevelProfile> level;  // none for the add item
    std::string skinId = "1";
    const SkinInfo* skin = nullptr;
    bool isLocked = false;

    // Fills the item for `levelProfile` of `list` (null: the add item) in a skin.
    void SetUp(std::shared_ptr<LevelProfile> levelProfile, std::shared_ptr<LevelsListProfile> list,
               const std::string& skin);
    // The lock's alpha for a level at `levelIndex` with the first unfinished one at
    // `firstUnfinished` and `skips` skips.
    static float LockAlpha(int firstUnfinished, int skips, int levelIndex);
    void OnButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSkipsCountChange();
    void OpenLevel(bool changeSkin);

    std::weak_ptr<LevelsListProfile> list_;
    engine::ScopedConnection skipsChange_;
    engine::ScopedConnection click_;
};
