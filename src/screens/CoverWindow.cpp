/*
 * Runs a window's show and hide as two-leg fades of one cover, swapping the content at the moment
 * the cover is opaque. ShowWindow leads through Build to ShowWindowComplete, and HideWindow
 * switches the content off before HideWindowComplete; a missing cover or an immediate request
 * skips the fades. Both directions share a single tween handle, so a new fade replaces the one
 * before it. The static helpers hold no window state, which lets other windows reuse the fade, the
 * skin backdrop and the scroll handling.
 */
#include "screens/CoverWindow.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/Tweens.h"
#include "profile/Profile.h"
#include "profile/SkinProfile.h"
#include "ui/WindowsManager.h"

// The durations pass their present values as fallbacks, so a template without them keeps the
// defaults of 0.3 s.
void CoverWindow::LoadFields(const engine::TemplateFields& f) {
    Window::LoadFields(f);
    backgroundContainer = f.Object("backgroundContainer");
    components = f.Object("components");
    if (auto* r = f.Get<engine::RectTransform>("scrollContent")) scrollContent = r;
    if (auto* s = f.Get<engine::ScrollView>("scrollView")) scrollView = s;
    if (auto* a = f.Get<engine::AlphaGroup>("fade")) fade = a;
    if (auto* b = f.Get<engine::Button>("closeButton")) closeButton_ = b;
    showDuration = f.Float("showDuration", showDuration);
    hideDuration = f.Float("hideDuration", hideDuration);
}

// The cover starts transparent and inactive, and the content starts inactive, so nothing of the
// page shows before Build switches it on.
void CoverWindow::Awake() {
    Window::Awake();
    if (engine::AlphaGroup* cover = fade.get()) {
        cover->alpha = 0.0f;
        cover->gameObject()->SetActive(false);
    }
    if (engine::RectTransform* c = scrollContent.get()) c->gameObject()->SetActive(false);
    if (engine::GameObject* c = components.get()) c->SetActive(false);
    Bind(closeButton_.get(), [this] { OnCloseButtonClick(); });
    if (engine::ScrollView* s = scrollView.get())
        scroll_ = s->OnValueChanged.Add([this](engine::Vector3 v) { OnScrollValueChange(v); });
}

void CoverWindow::OnDestroy() {
    // The fade's completion callbacks capture this window, so the tween is stopped before the base
    // class tears down.
    fadeTween_.Kill();
    Window::OnDestroy();
}

ManualWindowSkinBackground* CoverWindow::AttachSkinBackground(engine::GameObject* container,
                                                              const engine::RectTransform* scroll) {
    if (!container) return nullptr;
    const std::string firstSkin = "1";
    const auto& skin = Profile::currentSkin();
    const std::string& wanted =
        skin && !skin->info().backgroundSkinId.empty() ? skin->info().backgroundSkinId : firstSkin;
    auto load = [](const std::string& id) {
        return engine::Templates::Load(std::string(WindowsManager::kTemplateFolder) + "ManualWindow/Skin" + id +
                                       "Background");
    };
    // Tracks which skin was really loaded, because the object is named after it: if skin 7 has no
    // backdrop, skin 1's is loaded and the object becomes "Skin1Background". The second load is
    // tried only when the wanted skin is not already "1".
    const std::string* id = &wanted;
    auto tmpl = load(wanted);
    if (!tmpl && wanted != firstSkin) {
        engine::Log::Warn("Windows", "no scrolling backdrop for skin {}: skin 1's instead", wanted);
        id = &firstSkin;
        tmpl = load(firstSkin);
    }
    // Without any backdrop the page scrolls over the plain colour, without parallax.
    if (!tmpl) return nullptr;
    engine::GameObject* object = engine::Templates::Instantiate(*tmpl, container);
    if (!object) return nullptr;
    object->SetName("Skin" + *id + "Background");
    auto* background = object->GetComponent<ManualWindowSkinBackground>();
    if (background) {
        const float y = scroll ? scroll->gameObject()->localPosition().y : 0.0f;
        // Both values start at the content's present y, so the backdrop begins with no difference
        // between them even if the content does not start at 0.
        background->scrollY = background->prevY = y;
    }
    return background;
}

// The object is activated before any building or fading. Each leg of the fade lasts showDuration,
// so the default 0.3 s gives 0.6 s from start to ShowWindowComplete, with Build run in between at
// full cover.
void CoverWindow::ShowWindow(bool immediate) {
    DispatchOnShowStart();
    gameObject()->SetActive(true);
    immediate_ = immediate;
    engine::AlphaGroup* cover = fade.get();
    if (immediate || !cover) {
        Build();
        ShowWindowComplete();
        return;
    }
    cover->gameObject()->SetActive(true);
    FadeCover(1.0f, showDuration, engine::Ease::OutCubic, [this] {
        Build();
        FadeCover(0.0f, showDuration, engine::Ease::InCubic, [this] { ShowWindowComplete(); });
    });
}

void CoverWindow::Build() {
    // The backdrop and content are created once per window; a further call returns before touching
    // anything.
    if (built_) return;
    built_ = true;
    skinBackground = AttachSkinBackground(backgroundContainer.get(), scrollContent.get());
    // The containers are switched on before BuildContent, so a derived window fills objects that
    // are already active.
    if (engine::RectTransform* c = scrollContent.get()) c->gameObject()->SetActive(true);
    if (engine::GameObject* c = components.get()) c->SetActive(true);
    BuildContent();
}

void CoverWindow::ShowWindowComplete() {
    showComplete_ = true;
    if (engine::AlphaGroup* cover = fade.get()) cover->gameObject()->SetActive(false);
    DispatchOnShowComplete();
}

void CoverWindow::HideWindow(bool immediate) {
    showComplete_ = false;
    DispatchOnHideStart();
    // An immediate hide starts no fade of its own, so one still running from the show has to be
    // stopped here; otherwise it would go on driving the cover.
    fadeTween_.Kill();
    engine::AlphaGroup* cover = fade.get();
    if (immediate || !cover) {
        HideWindowComplete();
        return;
    }
    cover->gameObject()->SetActive(true);
    // The fade starts from the cover's present alpha, so hiding halfway through a show carries on
    // from there instead of jumping. The content is switched off only once the cover is opaque,
    // and the second leg then reveals what lies behind the window.
    FadeCover(1.0f, hideDuration, engine::Ease::OutCubic, [this] {
        if (engine::GameObject* b = backgroundContainer.get()) b->SetActive(false);
        if (engine::RectTransform* c = scrollContent.get()) c->gameObject()->SetActive(false);
        if (engine::GameObject* c = components.get()) c->SetActive(false);
        FadeCover(0.0f, hideDuration, engine::Ease::InCubic, [this] { HideWindowComplete(); });
    });
}

void CoverWindow::FadeCover(float to, float seconds, engine::Ease ease, std::function<void()> done) {
    fadeTween_.Kill();
    fadeTween_ = FadeAlpha(*this, fade, to, seconds, ease, std::move(done));
}

// Without a cover, `done` runs before this returns and the handle is empty, so callers must be
// ready for the callback to come synchronously. The setter holds the Ref by value and resolves it
// at each step, so a cover that goes away mid-fade is skipped.
engine::TweenHandle CoverWindow::FadeAlpha(const engine::Component& owner, const engine::Ref<engine::AlphaGroup>& cover,
                                           float to, float seconds, engine::Ease ease, std::function<void()> done) {
    engine::AlphaGroup* group = cover.get();
    if (!group) {
        done();
        return {};
    }
    return engine::Tweens::Float(owner.lifeToken(), group->alpha, to, seconds, [cover](float a) {
               if (engine::AlphaGroup* f = cover.get()) f->alpha = a;
           })
        .SetEase(ease)
        .SetUnscaled()
        .OnComplete(std::move(done));
}

void CoverWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}

void CoverWindow::OnScrollValueChange(const engine::Vector3&) { FollowScroll(skinBackground.get(), scrollContent.get()); }

void CoverWindow::FollowScroll(ManualWindowSkinBackground* background, const engine::RectTransform* content) {
    if (background && content) background->scrollY = content->gameObject()->localPosition().y;
}

// The list's anchored y is negated to give its distance down the content. With y = -120, a height
// of 900 and room of 80 the content needs 120 + 900 + 80 = 1100: a size of 800 grows to 1100,
// while 1500 stays. The content never shrinks here, and a list that is the content itself is
// refused, since it would add `room` to its own height on each call.
void CoverWindow::FitContentToList(engine::RectTransform* content, engine::GameObject* list, float room) {
    auto* rect = list ? list->GetComponent<engine::RectTransform>() : nullptr;
    if (!content || !rect || rect == content) return;
    engine::Vector3 size = content->sizeDelta();
    size.y = std::max(size.y, -rect->anchoredPosition().y + rect->rect().height + room);
    content->SetSizeDelta(size);
}
