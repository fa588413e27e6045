/*
 * Fills a grid with the levels of one episode in Start; after that only the title is redrawn, when
 * the language changes. The list is Profile::currentLevelsList, or the preset list when that is
 * empty, and its stored page decides both the skin and the slice of levels shown. The episode's
 * skin has to become current before the skin id is read, because the backdrop, items and title
 * colours all use that one id.
 */
#include "screens/EpisodeLevels.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "localization/Localizing.h"
#include "profile/Profile.h"
#include "screens/EpisodesList.h"
#include "screens/LevelsListSkinBackground.h"
#include "screens/ListTitle.h"
#include "screens/MenuSkin.h"
#include "screens/PageItem.h"

TIBERON_COMPONENT(EpisodeLevels);

void EpisodeLevels::LoadFields(const engine::TemplateFields& f) {
    if (auto* o = f.Object("backgroundContainer")) backgroundContainer = o;
    if (auto* t = f.Get<engine::Text>("episodeNumber")) episodeNumber = t;
    if (auto* t = f.Get<engine::Text>("title")) title = t;
    if (auto* o = f.Object("grid")) grid = o;
    f.StringInto("sourceLevelItem", sourceLevelItem);
    f.StringInto("sourceBackground", sourceBackground);
}

void EpisodeLevels::Start() {
    list_ = Profile::currentLevelsList ? Profile::currentLevelsList : std::static_pointer_cast<LevelsListProfile>(Profile::preset);
    const int count = list_ ? static_cast<int>(list_->levels().size()) : 0;
    // A stored page outside the list opens on the nearest episode.
    pageIndex = Pager::ClampPage(list_ ? list_->pageIndex() : 0, EpisodesList::EpisodesCountFor(count));
    // This test is what permits the cast to PresetLevelsProfile. A page without an episode entry
    // leaves the current skin as it was.
    if (list_ && (list_ == Profile::preset || list_ == Profile::strong)) {
        const auto& episodes = static_cast<const PresetLevelsProfile*>(list_.get())->info().episodes;
        if (pageIndex < static_cast<int>(episodes.size())) MenuSkin::MakeCurrent(episodes[static_cast<size_t>(pageIndex)].skinId);
    }
    const std::string skin = MenuSkin::KnownId(Profile::currentSkinId());

    engine::GameObject* bgParent = backgroundContainer.get() ? backgroundContainer.get() : gameObject();
    if (engine::GameObject* o = engine::Templates::Instantiate(sourceBackground, bgParent))
        if (auto* bg = o->GetComponent<LevelsListSkinBackground>()) bg->SetUp("LevelsList/", skin, 0, false);

    engine::GameObject* parent = grid.get() ? grid.get() : gameObject();
    const int first = EpisodesList::kLevelsPerEpisode * pageIndex;
    // With 40 levels, page 2 runs from 32 to min(47, 39) = 39, so eight items. An empty or absent
    // list gives last = -1, and the loop never touches list_.
    const int last = std::min(first + EpisodesList::kLevelsPerEpisode - 1, count - 1);
    for (int i = first; i <= last; ++i)
        if (LevelItem* item = PageItem::AddItem(sourceLevelItem, parent, list_->levels()[static_cast<size_t>(i)], list_, skin))
            levels.emplace_back(item);

    RefreshTitle();
    ListTitle::Colour(episodeNumber.get(), title.get(), skin);
    languageChange_ = Localizing::OnLanguageChange().Add([this] { RefreshTitle(); });
}

void EpisodeLevels::RefreshTitle() { ListTitle::Show(episodeNumber.get(), title.get(), list_.get(), pageIndex); }

// The callback holds a raw this, so it must not outlive the component.
void EpisodeLevels::OnDestroy() { languageChange_.Disconnect(); }
