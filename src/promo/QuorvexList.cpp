/*
 * Drives the catalogue list through its three states: waiting, failed and filled. Start either
 * fills the list at once from a loaded catalogue or subscribes to the loader's two events and asks
 * for a load. An error keeps those subscriptions, so the try-again button can start another
 * attempt, while success drops them and builds the items. Scrolling only moves the backdrop along
 * with the content.
 */
#include "promo/QuorvexList.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "promo/Quorvex.h"
#include "screens/CoverWindow.h"

TIBERON_COMPONENT(QuorvexList);

void QuorvexList::LoadFields(const engine::TemplateFields& f) {
    if (auto* r = f.Get<engine::RectTransform>("scrollContent")) scrollContent = r;
    loadingIndicator = f.Object("loadingIndicator");
    loadingError = f.Object("loadingError");
    itemSource = f.String("itemSource", itemSource);
    list = f.Object("list");
    scrollView_ = f.Object("scrollView");
    tryAgainButton_ = f.Object("tryAgainButton");
    backgroundContainer_ = f.Object("backgroundContainer");
}

void QuorvexList::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void QuorvexList::Awake() {
    if (engine::GameObject* b = tryAgainButton_.get())
        if (auto* button = b->GetComponent<engine::Button>())
            links_ += button->OnClick.Add([this] { OnTryAgainButtonClick(); });
    if (engine::GameObject* s = scrollView_.get())
        if (auto* view = s->GetComponent<engine::ScrollView>())
            links_ += view->OnValueChanged.Add([this](engine::Vector3 v) { OnScrollValueChange(v); });
}

void QuorvexList::Start() {
    // Without a container skinBackground stays empty.
    if (engine::GameObject* container = backgroundContainer_.get())
        skinBackground = CoverWindow::AttachSkinBackground(container, scrollContent.get());
    Show(loadingError, false);
    if (Quorvex::isLoaded()) {
        Show(loadingIndicator, false);
        CreateItems();
        return;
    }
    Show(loadingIndicator, true);
    // Both callbacks are connected before Load is called, so even a result reported during that
    // call reaches the list.
    loading_ += Quorvex::OnLoadComplete.Add([this] { OnLoadComplete(); });
    loading_ += Quorvex::OnLoadError.Add([this] { OnLoadError(); });
    // A hidden catalogue is final for the run, so the error panel comes up without a load.
    if (Quorvex::isHidden())
        OnLoadError();
    else
        Quorvex::Load();
}

void QuorvexList::OnLoadComplete() {
    // Drops the error subscription as well as this one, so a later completion cannot build the
    // items a second time.
    loading_.DisconnectAll();
    Show(loadingIndicator, false);
    CreateItems();
}

void QuorvexList::OnLoadError() {
    Show(loadingIndicator, false);
    Show(loadingError, true);
}

// Goes back to the waiting state before asking again; if the catalogue is hidden, OnLoadError
// swaps the error panel straight back in.
void QuorvexList::OnTryAgainButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Show(loadingIndicator, true);
    Show(loadingError, false);
    if (Quorvex::isHidden())
        OnLoadError();
    else
        Quorvex::Load();
}

void QuorvexList::CreateItems() {
    // A template without a "list" object gets its items under this component's own object.
    engine::GameObject* parent = list ? list.get() : gameObject();
    auto tmpl = engine::Templates::Load(itemSource);
    if (!tmpl) return;
    const auto& games = Quorvex::descriptions();
    for (size_t i = 0; i < games.size(); ++i) {
        engine::GameObject* made = engine::Templates::Instantiate(*tmpl, parent);
        auto* item = made ? made->GetComponent<QuorvexItem>() : nullptr;
        if (!item) continue;
        made->SetName("Item" + std::to_string(i));
        // Each item holds its own copy of the game, independent of the catalogue's vector. It has
        // to be set before the item's Start, which does nothing without it.
        item->gameDescription = std::make_shared<const GameDescription>(games[i]);
        items.emplace_back(item);
    }
    // The grid places the new items before the content is fitted, so the fit comes after the
    // layout it depends on.
    auto* grid = parent->GetComponent<engine::GridLayout>();
    if (grid) grid->Arrange();
    CoverWindow::FitContentToList(scrollContent.get(), parent, kBottomRoom);
}

// The scroll value is ignored; the backdrop is placed from the content itself.
void QuorvexList::OnScrollValueChange(const engine::Vector3&) {
    CoverWindow::FollowScroll(skinBackground.get(), scrollContent.get());
}
