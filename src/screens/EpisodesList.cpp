/*
 * Runs a paged screen of episode cards. Start picks the list, binds the arrows and calls Build,
 * which creates the backgrounds, cards and points and settles the pager on the list's stored page;
 * Update then feeds touches to the pager every frame. Arrows, cards and points only ask the pager
 * to scroll, while title, arrow visibility, points and skin follow in OnPageChange when the pager
 * reports a change. A pending showUnlockEpisodeIndex is read by Build for the card's look and then
 * by Start to launch the timed unlocking.
 */
#include "screens/EpisodesList.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "level/SkinInfo.h"
#include "localization/Localizing.h"
#include "profile/Profile.h"
#include "screens/ListTitle.h"
#include "screens/MenuSkin.h"
#include "ui/BackButton.h"

TIBERON_COMPONENT(EpisodesList);

namespace {

// An unknown skin gives black, so the fade has a colour to blend.
engine::Color SkinBackground(const std::string& skinId) {
    const SkinInfo* s = MenuSkin::Get(skinId);
    return s ? s->backgroundColor : engine::Color::Black();
}

}  // namespace

int EpisodesList::EpisodesCountFor(int levels) {
    // Rounds up: 16 levels give 31 / 16 = 1 card, 17 give 32 / 16 = 2. No levels would give 0,
    // which max lifts to 1, so the pager has a page even for an empty list.
    return std::max(1, (levels + kLevelsPerEpisode - 1) / kLevelsPerEpisode);
}

void EpisodesList::LoadFields(const engine::TemplateFields& f) {
    if (auto* t = f.Get<engine::Text>("episodeNumber")) episodeNumber = t;
    if (auto* t = f.Get<engine::Text>("title")) title = t;
    if (auto* o = f.Object("prevButton")) prevButton = o;
    if (auto* o = f.Object("nextButton")) nextButton = o;
    if (auto* s = f.Get<engine::ScrollView>("scrollRect")) pager.scrollRect = s;
    if (auto* r = f.Get<engine::RectTransform>("scrollContent")) pager.scrollContent = r;
    if (auto* o = f.Object("backgroundsContainer")) backgroundsContainer = o;
    if (auto* i = f.Get<engine::Image>("backgroundFade")) backgroundFade = i;
    if (auto* o = f.Object("pointsContainer")) pointsContainer = o;
    if (auto* o = f.Object("touchMask")) touchMask = o;
    if (auto* o = f.Object("backButton")) backButton = o;
    f.StringInto("sourceEpisodeItem", sourceEpisodeItem);
    f.StringInto("sourceEpisodePoint", sourceEpisodePoint);
    f.StringInto("sourceBackground", sourceBackground);
}

// The null check matters: a missing list would otherwise equal a missing Profile::preset and count
// as a campaign. Build relies on a true result to cast list_ to PresetLevelsProfile.
bool EpisodesList::isCampaign() const { return list_ && (list_ == Profile::preset || list_ == Profile::strong); }

void EpisodesList::Start() {
    list_ = Profile::currentLevelsList ? Profile::currentLevelsList : std::static_pointer_cast<LevelsListProfile>(Profile::preset);
    // A missing object or one without a Button is skipped. The connections collect in clicks_,
    // which OnDestroy drops together.
    auto bind = [this](engine::GameObject* o, void (EpisodesList::*handler)()) {
        if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) clicks_ += b->OnClick.Add([this, handler] { (this->*handler)(); });
    };
    bind(prevButton.get(), &EpisodesList::OnPrevButtonClick);
    bind(nextButton.get(), &EpisodesList::OnNextButtonClick);
    Build();
    languageChange_ = Localizing::OnLanguageChange().Add([this] { RefreshTitle(); });

    // Has to follow Build, which sets episodesCount and creates the cards. Indexes 1 to
    // episodesCount - 1 play; others, 0 included, are reset to -1 so that they don't wait for a
    // later visit.
    const int unlock = showUnlockEpisodeIndex;
    if (unlock > 0 && unlock < episodesCount) {
        StartCoroutine(ShowUnlock(unlock));
    } else {
        showUnlockEpisodeIndex = -1;
        SetInputBlocked(false);
    }
}

void EpisodesList::Build() {
    levelsCount = list_ ? static_cast<int>(list_->levels().size()) : 0;
    // The add item can need a card of its own: 16 editor levels count as 17 and give two cards.
    if (list_ && list_ == Profile::editor) ++levelsCount;  // its add item
    episodesCount = EpisodesCountFor(levelsCount);
    pager.pagesCount = episodesCount;
    pager.snapping = Pager::Snapping::Nearest;
    // A stored page outside the list (levels lost, a hand-edited record) opens on the nearest one.
    const int page = Pager::ClampPage(list_ ? list_->pageIndex() : 0, episodesCount);

    const auto* campaign = isCampaign() ? static_cast<const PresetLevelsProfile*>(list_.get()) : nullptr;
    // Campaign episodes carry their own skin; other lists, and pages beyond the episode table,
    // take the current one. KnownId is applied on both paths.
    auto skinOf = [campaign](int i) {
        if (campaign && i < static_cast<int>(campaign->info().episodes.size()))
            return MenuSkin::KnownId(campaign->info().episodes[static_cast<size_t>(i)].skinId);
        return MenuSkin::KnownId(Profile::currentSkinId());
    };

    engine::GameObject* bgParent = backgroundsContainer.get() ? backgroundsContainer.get() : gameObject();
    // Campaign lists get a background per episode, the others share a single one.
    const int backgroundsCount = campaign ? episodesCount : 1;
    for (int i = 0; i < backgroundsCount; ++i) {
        engine::GameObject* o = engine::Templates::Instantiate(sourceBackground, bgParent);
        auto* bg = o ? o->GetComponent<EpisodeBackground>() : nullptr;
        if (!bg) continue;
        o->SetName("Background" + std::to_string(i + 1));
        bg->episodesList = this;
        bg->SetUp("EpisodesList/", skinOf(i), i, campaign != nullptr);
        backgrounds.emplace_back(bg);
    }
    // UpdateFade returns early for these lists, so the fade image has to be switched off here.
    if (!campaign)
        if (engine::Image* fade = backgroundFade.get()) fade->gameObject()->SetActive(false);

    engine::GameObject* content = pager.scrollContent.get() ? pager.scrollContent->gameObject() : gameObject();
    for (int i = 0; i < episodesCount; ++i) {
        engine::GameObject* o = engine::Templates::Instantiate(sourceEpisodeItem, content);
        auto* item = o ? o->GetComponent<EpisodeItem>() : nullptr;
        if (item) {
            o->SetName("Episode" + std::to_string(i + 1));
            item->SetUp(i, list_, skinOf(i), i == showUnlockEpisodeIndex, i == page);
            clicks_ += item->OnSelect.Add([this](EpisodeItem* e) { pager.ScrollTo(e->index, lifeToken()); });
        }
        // Stored even when creation failed, so that episodes[i] stays the card of page i; users of
        // the vector check for null.
        episodes.emplace_back(item);
        auto* point = PagePoint::Make<EpisodePoint>(sourceEpisodePoint, pointsContainer.get(), i, i == page);
        if (point) clicks_ += point->OnSelect.Add([this](PagePoint* p) { pager.ScrollTo(p->index, lifeToken()); });
        points.emplace_back(point);
    }
    // Layout comes before PlaceItems, which asks the pager for page centres. Settling comes after
    // both, once cards and points exist for OnPageChange to update.
    pager.Layout();
    PlaceItems();
    if (pager.Settle(page, lifeToken())) OnPageChange();
    UpdateFade();
}

void EpisodesList::PlaceItems() {
    for (size_t i = 0; i < episodes.size(); ++i)
        if (EpisodeItem* item = episodes[i].get())
            if (auto* r = item->gameObject()->GetComponent<engine::RectTransform>()) {
                // Both anchors sit at the left edge and middle height of the parent, so x is a
                // plain distance along the content. The card's own y is kept.
                r->SetAnchorMin({0.0f, 0.5f, 0.0f});
                r->SetAnchorMax({0.0f, 0.5f, 0.0f});
                r->SetAnchoredPosition({pager.PageCentre(static_cast<int>(i)), r->anchoredPosition().y, 0.0f});
            }
}

void EpisodesList::Update() {
    // Cards move only when Layout reports a change. This precedes the touches, so they are handled
    // against the current page positions.
    if (pager.Layout()) PlaceItems();
    if (pager.UpdateFromTouches(lifeToken())) OnPageChange();
    UpdateFade();
}

void EpisodesList::OnPageChange() {
    const int page = pager.pageIndex;
    RefreshTitle();
    // The arrows disappear at the ends; with a single page both are hidden.
    if (engine::GameObject* b = prevButton.get()) b->SetActive(page > 0);
    if (engine::GameObject* b = nextButton.get()) b->SetActive(page < episodesCount - 1);
    for (auto& p : points)
        if (p) p->SetSelected(p->index == page);
    // The skin changes before Colour below reads currentSkinId, otherwise the title would take the
    // colours of the previous page. A page whose card is missing keeps the current skin.
    if (isCampaign() && page >= 0 && page < static_cast<int>(episodes.size()) && episodes[static_cast<size_t>(page)])
        MenuSkin::MakeCurrent(episodes[static_cast<size_t>(page)]->skinId);
    ListTitle::Colour(episodeNumber.get(), title.get(), Profile::currentSkinId());
}

void EpisodesList::RefreshTitle() { ListTitle::Show(episodeNumber.get(), title.get(), list_.get(), pager.pageIndex); }

void EpisodesList::UpdateFade() {
    engine::Image* fade = backgroundFade.get();
    if (!fade || !isCampaign() || backgrounds.empty()) return;
    // The blend names two neighbouring colours and the share of the second: a share of 0.25 gives
    // three quarters of from and one quarter of to.
    const Pager::Blend b = Pager::BackgroundBlend(pager.position(), episodesCount);
    auto colourOf = [this](int i) {
        const EpisodeBackground* bg = i < static_cast<int>(backgrounds.size()) ? backgrounds[static_cast<size_t>(i)].get() : nullptr;
        return SkinBackground(bg ? bg->skinId : MenuSkin::kDefaultId);
    };
    fade->color = engine::Color::Lerp(colourOf(b.from), colourOf(b.to), b.share);
    // Behind a backdrop shown whole the blend is never seen: it is not drawn then.
    bool covered = false;
    // One covering background is enough to hide the fade; missing ones are passed over.
    for (const auto& bg : backgrounds) covered = covered || (bg && bg->CoversScreen(pager.position(), episodesCount));
    fade->gameObject()->SetActive(!covered);
}

void EpisodesList::OnPrevButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // On page 0 this would ask for page -1, but OnPageChange hides the button there.
    pager.ScrollTo(pager.pageIndex - 1, lifeToken());
}

void EpisodesList::OnNextButtonClick() {
    SoundManager::PlaySoundFX("tap");
    pager.ScrollTo(pager.pageIndex + 1, lifeToken());
}

// Keeps the flag, the touch mask and the back button in step. Start calls it with false when
// nothing is to be unlocked, so the mask's state in the template doesn't matter.
void EpisodesList::SetInputBlocked(bool blocked) {
    unlocking_ = blocked;
    if (engine::GameObject* m = touchMask.get()) m->SetActive(blocked);
    // The back key waits too: leaving mid-sequence would keep the unlock for a later visit.
    if (engine::GameObject* b = backButton.get())
        if (auto* back = b->GetComponent<BackButton>()) back->SetEnabled(!blocked);
}

// Lasts 0.5 + 0.5 + 1 + 3 = 5 seconds, measured in real time so that the game's time scale doesn't
// stretch it. Start has already checked episodeIndex against episodesCount, which is why the card
// is indexed without a range test.
engine::Coroutine EpisodesList::ShowUnlock(int episodeIndex) {
    SetInputBlocked(true);
    co_await engine::WaitRealSeconds{kUnlockStart};
    const int from = pager.pageIndex;
    // The card in view stops its focus animation before the scroll leaves it.
    if (from >= 0 && from < static_cast<int>(episodes.size()) && episodes[static_cast<size_t>(from)])
        episodes[static_cast<size_t>(from)]->StopFocusAnimation();
    co_await engine::WaitRealSeconds{kUnlockFocusOff};
    // ScrollTo doesn't hold the coroutine; the wait after it gives the scroll a second before the
    // card unlocks.
    pager.ScrollTo(episodeIndex, lifeToken());
    co_await engine::WaitRealSeconds{kUnlockScroll};
    if (EpisodeItem* item = episodes[static_cast<size_t>(episodeIndex)].get()) item->Unlock();
    // The new page is stored so that the list reopens on the unlocked episode. The pending index
    // is cleared only now: a screen destroyed earlier still has the unlock to play, one destroyed
    // during the final wait doesn't repeat it.
    if (list_) list_->SetPageIndex(episodeIndex);
    showUnlockEpisodeIndex = -1;
    co_await engine::WaitRealSeconds{kUnlockShown};
    SetInputBlocked(false);
}

// Clicks, the language callback, the unlocking and the scroll all reach back into this object, so
// each is stopped here.
void EpisodesList::OnDestroy() {
    languageChange_.Disconnect();
    clicks_.DisconnectAll();
    StopAllCoroutines();
    pager.StopScroll();
}
