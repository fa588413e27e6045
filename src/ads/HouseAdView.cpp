/*
 * Drives a house ad from filling in its creative to handing back control when it closes. For a
 * full-screen ad, Start freezes the game, Update runs the countdown and watches the back key, and
 * Close undoes the freeze before telling the owner. A banner skips all that and is resized in
 * LateUpdate. The paused_ flag ties each freeze to one release.
 */
#include "ads/HouseAdView.h"

#include <cmath>

#include "ads/HouseAdCreatives.h"
#include "ads/HouseAdsSdk.h"
#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "localization/Strings.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(HouseAdView);

void HouseAdView::LoadFields(const engine::TemplateFields& f) {
    if (auto* i = f.Get<engine::Image>("picture")) picture = i;
    if (auto* t = f.Get<engine::Text>("title")) title = t;
    if (auto* t = f.Get<engine::Text>("message")) message = t;
    if (auto* t = f.Get<engine::Text>("countdown")) countdown = t;
    if (auto* o = f.Object("closeButton")) closeButton = o;
    fullScreen = f.Bool("fullScreen", fullScreen);
}

void HouseAdView::Awake() {
    if (engine::GameObject* o = closeButton.get()) {
        closeButton_ = o->GetComponent<engine::Button>();
        if (engine::Button* b = closeButton_.get()) closeClick_ = b->OnClick.Add([this] { Close(); });
        o->SetActive(false);
    }
}

void HouseAdView::ShowCreative(std::string_view id) {
    creative_ = std::string(id);
    if (engine::Image* i = picture.get()) i->sprite = HouseAdCreatives::Picture(id);
    if (engine::Text* t = title.get()) t->SetText(Strings::Text(HouseAdCreatives::TitleKey(id)));
    if (engine::Text* t = message.get()) t->SetText(Strings::Text(HouseAdCreatives::MessageKey(id)));
}

void HouseAdView::Start(float seconds, bool closeFromStart, std::string countdownKey) {
    left_ = seconds;
    counting_ = true;
    countdownKey_ = std::move(countdownKey);
    if (engine::GameObject* o = closeButton.get()) o->SetActive(closeFromStart);
    // A second Start only restarts the countdown. Saving the time scale again would store the 0
    // set here, and Release would then leave the game frozen.
    if (!paused_) {
        paused_ = true;
        savedTimeScale_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        SoundManager::StopMusic(false);
        cover_ = WindowsManager::CoverScreen();
    }
    RefreshCountdown();
}

bool HouseAdView::closeShown() const {
    engine::GameObject* o = closeButton.get();
    return o && o->activeSelf();
}

void HouseAdView::RefreshCountdown() {
    engine::Text* t = countdown.get();
    if (!t) return;
    if (!counting_) {
        t->SetText("");
        return;
    }
    // Rounded up so the label does not read 0 while time is left: 4.2 seconds shows 5, 0.3 shows
    // 1.
    t->SetText(Strings::Format(countdownKey_, static_cast<int>(std::ceil(left_))));
}

void HouseAdView::Update() {
    if (!fullScreen || closed_) return;
    if (counting_) {
        // Scaled time stands still while the ad holds the time scale at 0, so the countdown needs
        // the unscaled delta.
        left_ -= engine::Time::unscaledDeltaTime();
        if (left_ <= 0.0f) {
            left_ = 0.0f;
            counting_ = false;
            if (engine::GameObject* o = closeButton.get()) o->SetActive(true);
            if (auto done = std::move(onCountdownEnd)) done();
        }
        RefreshCountdown();
    }
    // The back key is the close button while that shows; before, it does nothing.
    if (paused_ && engine::InputState::Current().GetKeyDown(engine::KeyCode::Escape) && closeShown()) Close();
}

void HouseAdView::LateUpdate() {
    if (fullScreen) return;
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    if (!rt || !canvas) return;
    const engine::Screen& screen = engine::Screen::Current();
    float scale = canvas->scaleFactor();
    if (scale <= 0.0f) return;
    // Pixels divided by the canvas scale give canvas units: 150 pixels at scale 1.5 become a
    // height of 100.
    float height = static_cast<float>(HouseAdsSdk::BannerPixels(screen.width(), screen.height())) / scale;
    rt->SetSizeDelta({0.0f, height, 0.0f});
}

// Takes effect once, as closed_ turns later calls away. Closing before the countdown reaches zero
// means onCountdownEnd is not called, since Update returns early from then on.
void HouseAdView::Close() {
    if (closed_) return;
    closed_ = true;
    counting_ = false;
    Release();
    // The callback is moved into a local because it may destroy this view; no member is touched
    // after it.
    if (auto done = std::move(onClose)) done();
}

void HouseAdView::Release() {
    if (!paused_) return;
    paused_ = false;
    engine::Time::SetTimeScale(savedTimeScale_);
    SoundManager::PlayMusic();
}

void HouseAdView::OnDestroy() {
    // Covers a view destroyed without Close; after a normal close paused_ is already false and
    // this does nothing.
    Release();
    // Held to the end of the frame of the closing, so the back key that closed the ad reaches
    // no window or screen beneath it.
    cover_.reset();
}
