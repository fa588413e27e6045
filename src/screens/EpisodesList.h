#pragma once
// EpisodesList: the controller of the scene "EpisodesList": a pager of episode cards for the
// campaign lists, with a row of points, previous and next buttons, the episode's number and
// title, and layered backgrounds in each episode's skin that cross-fade through a backdrop
// blending the skins' colours. The page in view makes its episode's skin current. When the tasks
// window arrives at a new episode it sets showUnlockEpisodeIndex, and this screen plays the
// unlocking (about 5 s, input blocked, the back key included).
//
// Template fields: "episodeNumber", "title" (Texts), "prevButton", "nextButton" (objects with a
// Button), "scrollRect" (ScrollView), "scrollContent" (RectTransform), "backgroundsContainer"
// (object), "backgroundFade" (Image), "pointsContainer" (object), "sourceEpisodeItem",
// "sourceEpisodePoint", "sourceBackground" (template paths), "touchMask", "backButton" (objects).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/EpisodeBackground.h"
#include "screens/EpisodeItem.h"
#include "screens/EpisodePoint.h"
#include "screens/Pager.h"
#include "tasks/EpisodeUnlock.h"

class LevelsListProfile;

class EpisodesList : public engine::Component {
public:
    static constexpr int kLevelsPerEpisode = 16;
    static constexpr float kUnlockStart = 0.5f;
    static constexpr float kUnlockFocusOff = 0.5f;
    static constexpr float kUnlockScroll = 1.0f;
    static constexpr float kUnlockShown = 3.0f;

    // The episode whose unlocking the next episodes screen plays; −1 for none (the tasks
    // window's EpisodeUnlock, by the name the screen knows it).
    static inline int& showUnlockEpisodeIndex = EpisodeUnlock::pendingIndex;

    engine::Ref<engine::Text> episodeNumber;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> prevButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> backgroundsContainer;
    engine::Ref<engine::Image> backgroundFade;
    engine::Ref<engine::GameObject> pointsContainer;
    std::string sourceEpisodeItem = "Scenes/EpisodesList/EpisodeItem";
    std::string sourceEpisodePoint = "Scenes/EpisodesList/EpisodePoint";
    std::string sourceBackground = "Scenes/EpisodesList/EpisodeBackground";
    engine::Ref<engine::GameObject> touchMask;
    engine::Ref<engine::GameObject> backButton;
    int levelsCount = 0;
    int episodesCount = 1;
    std::vector<engine::Ref<EpisodeItem>> episodes;
    std::vector<engine::Ref<EpisodePoint>> points;
    std::vector<engine::Ref<EpisodeBackground>> backgrounds;
    Pager pager;

    // Cards for a list of `levels` levels (the editor list counts its add item): ⌈levels / 16⌉,
    // at least one.
    static int EpisodesCountFor(int levels);
    int pageIndex() const { return pager.pageIndex; }
    bool isUnlocking() const { return unlocking_; }

    void OnPrevButtonClick();
    void OnNextButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool isCampaign() const;
    void Build();
    void PlaceItems();
    void OnPageChange();
    void RefreshTitle();
    void UpdateFade();
    void SetInputBlocked(bool blocked);
    engine::Coroutine ShowUnlock(int episodeIndex);

    std::shared_ptr<LevelsListProfile> list_;
    bool unlocking_ = false;
    engine::ScopedConnection languageChange_;
    engine::ConnectionGroup clicks_;
};
