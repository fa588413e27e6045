/*
 * Lays a level list out as swipeable pages and keeps the title, buttons, points, skin and backdrop
 * in step with the pager. Start picks the list, counts its pages, creates the backdrops, pages and
 * points, and settles on the saved page. After that Update drives the pager every frame, and
 * OnPageChange runs when the pager reports a new page. The pager holds the position that the other
 * parts read, including the backdrops, which reach it through the static instance.
 */
#include "screens/LevelsList.h"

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

TIBERON_COMPONENT(LevelsList);

std::string LevelsList::PageSkinId(const LevelsListProfile* list, int page) {
    // Pages count from 0 and skins from 1, so page 2 asks for skin "3".
    if (list && (list == Profile::preset.get() || list == Profile::tuning.get()))
        return MenuSkin::KnownId(std::to_string(page + 1));
    return MenuSkin::KnownId(Profile::currentSkinId());
}

void LevelsList::LoadFields(const engine::TemplateFields& f) {
    if (auto* t = f.Get<engine::Text>("episodeNumber")) episodeNumber = t;
    if (auto* t = f.Get<engine::Text>("title")) title = t;
    if (auto* o = f.Object("prevButton")) prevButton = o;
    if (auto* o = f.Object("nextButton")) nextButton = o;
    if (auto* s = f.Get<engine::ScrollView>("scrollRect")) pager.scrollRect = s;
    if (auto* r = f.Get<engine::RectTransform>("scrollContent")) pager.scrollContent = r;
    if (auto* o = f.Object("backgroundsContainer")) backgroundsContainer = o;
    if (auto* i = f.Get<engine::Image>("backgroundFade")) backgroundFade = i;
    if (auto* o = f.Object("pointsContainer")) pointsContainer = o;
    f.StringInto("sourcePageItem", sourcePageItem);
    f.StringInto("sourcePagePoint", sourcePagePoint);
    f.StringInto("sourceBackground", sourceBackground);
}

// Set before Start creates the backdrops, since they look up the pager through instance().
void LevelsList::Awake() { instance_ = this; }

// The null test also lets callers use list_ without a check of their own once this returns true.
bool LevelsList::byPageSkins() const { return list_ && (list_ == Profile::preset || list_ == Profile::tuning); }

void LevelsList::Start() {
    list_ = Profile::currentLevelsList ? Profile::currentLevelsList : std::static_pointer_cast<LevelsListProfile>(Profile::preset);
    if (auto* b = prevButton.get() ? prevButton->GetComponent<engine::Button>() : nullptr)
        clicks_ += b->OnClick.Add([this] { OnPrevButtonClick(); });
    if (auto* b = nextButton.get() ? nextButton->GetComponent<engine::Button>() : nullptr)
        clicks_ += b->OnClick.Add([this] { OnNextButtonClick(); });

    const bool editable = list_ && list_ == Profile::editor;
    levelsCount = list_ ? static_cast<int>(list_->levels().size()) : 0;
    // Rounds up, with one extra slot for the editor's add item. With 16 levels a page, 32 levels
    // give (32 + 15) / 16 = 2 pages, but 3 in the editor, where (33 + 15) / 16 = 3. An empty list
    // gives 15 / 16 = 0, which max raises to 1.
    pagesCount = std::max(1, (levelsCount + (editable ? 1 : 0) + PageItem::kLevelsPerPage - 1) / PageItem::kLevelsPerPage);
    pager.pagesCount = pagesCount;
    pager.snapping = Pager::Snapping::Onward;
    // The saved page may lie beyond a list that has since become shorter, so it is clamped to the
    // pages that exist.
    const int page = Pager::ClampPage(list_ ? list_->pageIndex() : 0, pagesCount);

    engine::GameObject* bgParent = backgroundsContainer.get() ? backgroundsContainer.get() : gameObject();
    // Lists with a skin per page need a backdrop for each page; the others share one.
    const int backgroundsCount = byPageSkins() ? pagesCount : 1;
    for (int i = 0; i < backgroundsCount; ++i) {
        engine::GameObject* o = engine::Templates::Instantiate(sourceBackground, bgParent);
        auto* bg = o ? o->GetComponent<LevelsListSkinBackground>() : nullptr;
        // A backdrop that fails to load is left out, so a place in backgrounds need not equal the
        // page number; the page is passed to SetUp instead.
        if (!bg) continue;
        o->SetName("Background" + std::to_string(i + 1));
        bg->SetUp("LevelsList/", PageSkinId(list_.get(), i), i, byPageSkins());
        backgrounds.emplace_back(bg);
    }
    if (!byPageSkins())
        if (engine::Image* fade = backgroundFade.get()) fade->gameObject()->SetActive(false);

    engine::GameObject* content = pager.scrollContent.get() ? pager.scrollContent->gameObject() : gameObject();
    for (int i = 0; i < pagesCount; ++i) {
        engine::GameObject* o = engine::Templates::Instantiate(sourcePageItem, content);
        auto* item = o ? o->GetComponent<PageItem>() : nullptr;
        if (item) {
            o->SetName("Page" + std::to_string(i + 1));
            item->SetUp(i, list_, PageSkinId(list_.get(), i), editable);
        }
        // A failed page still takes its place as a null entry, because PlacePages uses the index
        // in this vector as the page number.
        pages.emplace_back(item);
        auto* point = PagePoint::Make<PagePoint>(sourcePagePoint, pointsContainer.get(), i, i == page);
        if (point) clicks_ += point->OnSelect.Add([this](PagePoint* p) { pager.ScrollTo(p->index, lifeToken()); });
        points.emplace_back(point);
    }
    // The order matters: PlacePages reads the page width and centres from the pager, so Layout
    // comes first, and OnPageChange needs the points created above.
    pager.Layout();
    PlacePages();
    if (pager.Settle(page, lifeToken())) OnPageChange();
    UpdateFade();
    languageChange_ = Localizing::OnLanguageChange().Add([this] { RefreshTitle(); });
}

void LevelsList::PlacePages() {
    for (size_t i = 0; i < pages.size(); ++i) {
        PageItem* page = pages[i].get();
        engine::RectTransform* r = page ? page->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) continue;
        // The anchors pin the page to the left edge and stretch it over the content's full height,
        // so the zero height in the size delta means exactly as tall as the content.
        r->SetAnchorMin({0.0f, 0.0f, 0.0f});
        r->SetAnchorMax({0.0f, 1.0f, 0.0f});
        r->SetSizeDelta({pager.pageWidth(), 0.0f, 0.0f});
        r->SetAnchoredPosition({pager.PageCentre(static_cast<int>(i)), 0.0f, 0.0f});
    }
}

void LevelsList::Update() {
    // Pages are placed again only when the layout changed. The fade comes last so that it uses the
    // position this frame's touches produced.
    if (pager.Layout()) PlacePages();
    if (pager.UpdateFromTouches(lifeToken())) OnPageChange();
    UpdateFade();
}

void LevelsList::OnPageChange() {
    const int page = pager.pageIndex;
    RefreshTitle();
    if (engine::GameObject* b = prevButton.get()) b->SetActive(page > 0);
    // With three pages, page 0 hides the previous button and page 2 the next one; a single page
    // hides both.
    if (engine::GameObject* b = nextButton.get()) b->SetActive(page < pagesCount - 1);
    for (auto& p : points)
        if (p) p->SetSelected(p->index == page);
    if (byPageSkins()) {
        // The skin and the saved page change only for lists with a skin per page; list_ is not
        // null here because byPageSkins has checked it.
        MenuSkin::MakeCurrent(PageSkinId(list_.get(), page));
        list_->SetPageIndex(page);
    }
    ListTitle::Colour(episodeNumber.get(), title.get(), PageSkinId(list_.get(), page));
}

void LevelsList::RefreshTitle() { ListTitle::Show(episodeNumber.get(), title.get(), list_.get(), pager.pageIndex); }

void LevelsList::UpdateFade() {
    engine::Image* fade = backgroundFade.get();
    if (!fade || !byPageSkins()) return;
    // The blend names two pages and how far the colour has moved from the first to the second, so
    // the fade follows a swipe continuously instead of jumping at a page change.
    const Pager::Blend b = Pager::BackgroundBlend(pager.position(), pagesCount);
    auto colourOf = [this](int i) {
        const SkinInfo* s = MenuSkin::Get(PageSkinId(list_.get(), i));
        return s ? s->backgroundColor : engine::Color::Black();
    };
    fade->color = engine::Color::Lerp(colourOf(b.from), colourOf(b.to), b.share);
    // Behind a backdrop shown whole the blend is never seen: it is not drawn then.
    bool covered = false;
    for (const auto& bg : backgrounds) covered = covered || (bg && bg->CoversScreen(pager.position(), pagesCount));
    fade->gameObject()->SetActive(!covered);
}

// OnPageChange hides this button on page 0, so a click on it does not ask for page -1.
void LevelsList::OnPrevButtonClick() { pager.ScrollTo(pager.pageIndex - 1, lifeToken()); }

void LevelsList::OnNextButtonClick() { pager.ScrollTo(pager.pageIndex + 1, lifeToken()); }

void LevelsList::OnDestroy() {
    languageChange_.Disconnect();
    clicks_.DisconnectAll();
    pager.StopScroll();
    // Another LevelsList may have taken over instance_ in its Awake already, so only the current
    // holder clears it.
    if (instance_.get() == this) instance_.Reset();
}
