#pragma once
// LevelsList: the controller of the scene "LevelsList": any level list in pages of sixteen,
// swiped like the episodes, with points, previous and next buttons and a title. The preset and
// tuning lists give page k the skin k + 1 (a skin the catalogue lacks reads as "1") and save the
// page whenever it changes; other lists stay in the current skin.
//
// Template fields: as EpisodesList ("episodeNumber", "title", "prevButton", "nextButton",
// "scrollRect", "scrollContent", "backgroundsContainer", "backgroundFade", "pointsContainer"),
// with "sourcePageItem", "sourcePagePoint", "sourceBackground" (template paths).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LevelsListSkinBackground.h"
#include "screens/PageItem.h"
#include "screens/PagePoint.h"
#include "screens/Pager.h"

class LevelsListProfile;

class LevelsList : public engine::Component {
public:
    static LevelsList* instance() { return instance_.get(); }

    engine::Ref<engine::Text> episodeNumber;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> prevButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> backgroundsContainer;
    engine::Ref<engine::Image> backgroundFade;
    engine::Ref<engine::GameObject> pointsContainer;
    std::string sourcePageItem = "Scenes/LevelsList/PageItem";
    std::string sourcePagePoint = "Scenes/LevelsList/PagePoint";
    std::string sourceBackground = "Scenes/LevelsList/LevelsListSkinBackground";
    int levelsCount = 0;
    int pagesCount = 1;
    std::vector<engine::Ref<PageItem>> pages;
    std::vector<engine::Ref<PagePoint>> points;
    std::vector<engine::Ref<LevelsListSkinBackground>> backgrounds;
    Pager pager;

    // The skin of page `page` of `list`: page + 1 for the preset and tuning lists (when the
    // catalogue has it, else "1"), the current skin for the others.
    static std::string PageSkinId(const LevelsListProfile* list, int page);
    int pageIndex() const { return pager.pageIndex; }

    void OnPrevButtonClick();
    void OnNextButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool byPageSkins() const;
    void PlacePages();
    void OnPageChange();
    void RefreshTitle();
    void UpdateFade();

    std::shared_ptr<LevelsListProfile> list_;
    engine::ScopedConnection languageChange_;
    engine::ConnectionGroup clicks_;
    static inline engine::Ref<LevelsList> instance_;
};
