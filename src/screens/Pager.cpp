/*
 * Maps the scroll view's normalized position to a page and back, and brings the content to rest on
 * one. Each frame Update measures the content's movement against prevX, decides whether to snap,
 * and then derives the shown page from the position alone, so pageIndex changes midway through a
 * scroll and not at its end. Place and ScrollTo both go through PositionOf and replace any running
 * tween. Set pagesCount before Layout, because Layout returns early at an unchanged width and does
 * not resize the content.
 */
#include "screens/Pager.h"

#include <algorithm>
#include <cmath>

#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "input/TouchManager.h"

// The inner max keeps the upper bound at 0 when there are no pages; std::clamp is undefined when
// its upper bound is below its lower one.
int Pager::ClampPage(int page, int pagesCount) { return std::clamp(page, 0, std::max(0, pagesCount - 1)); }

float Pager::PositionOf(int page, int pagesCount) {
    if (pagesCount <= 1) return 0.0f;  // one page: nowhere to scroll, and no division by zero
    return static_cast<float>(ClampPage(page, pagesCount)) / static_cast<float>(pagesCount - 1);
}

int Pager::PageAt(float p, int pagesCount) {
    // Casting a NaN or infinite value to int is undefined, so such a position counts as page 0.
    if (pagesCount <= 1 || !std::isfinite(p)) return 0;
    const float x = p * static_cast<float>(pagesCount - 1);
    return ClampPage(static_cast<int>(std::nearbyint(x)), pagesCount);  // the default mode rounds halves to even
}

int Pager::SnapPage(float p, int pagesCount, Snapping snapping, int direction) {
    const int nearest = PageAt(p, pagesCount);
    if (snapping == Snapping::Nearest || pagesCount <= 1) return nearest;
    // Signed distance from the nearest page, in pages. With 5 pages and p = 0.33, x is 1.32,
    // nearest is 1 and past is 0.32: moving onward gives page 2, moving back or an unknown
    // direction stays on 1.
    const float past = p * static_cast<float>(pagesCount - 1) - static_cast<float>(nearest);
    if (direction > 0 && past > kOnwardShare) return ClampPage(nearest + 1, pagesCount);
    if (direction < 0 && -past > kOnwardShare) return ClampPage(nearest - 1, pagesCount);
    return nearest;
}

float Pager::BackgroundAlpha(float p, int index, int pagesCount) {
    if (pagesCount <= 1) return index == 0 ? 1.0f : 0.0f;
    // Pulling beyond either end keeps the end page's background full; the bands below would fade
    // it out there.
    if (index == 0 && p < 0.0f) return 1.0f;
    if (index == pagesCount - 1 && p > 1.0f) return 1.0f;
    // u is the distance between two pages. With 5 pages and index 1, alpha rises from p = 0.125 to
    // 0.1875, holds 1 up to 0.3125 and falls to 0 at 0.375, so halfway between two pages both
    // backgrounds are at 0.
    const float u = 1.0f / static_cast<float>(pagesCount - 1);
    const float s = u * static_cast<float>(index) - u / 2.0f;
    const float t = s + u / 4.0f;
    const float e = u * static_cast<float>(index) + u / 2.0f;
    const float r = e - u / 4.0f;
    if (p >= s && p < t) return (p - s) / (t - s);
    if (p >= t && p <= r) return 1.0f;
    if (p > r && p <= e) return 1.0f - (p - r) / (e - r);
    return 0.0f;
}

Pager::Blend Pager::BackgroundBlend(float p, int pagesCount) {
    Blend b;
    if (pagesCount <= 1 || !std::isfinite(p)) return b;
    const float x = p * static_cast<float>(pagesCount - 1);
    b.from = ClampPage(static_cast<int>(std::floor(x)), pagesCount);
    b.to = std::min(b.from + 1, pagesCount - 1);
    // At x = 1.3 this blends pages 1 and 2 with share 0.3. On the last page both ends are the same
    // page, and before the first page the clamp holds the share at 0.
    b.share = b.to == b.from ? 0.0f : std::clamp(x - static_cast<float>(b.from), 0.0f, 1.0f);
    return b;
}

float Pager::position() const {
    engine::ScrollView* s = scrollRect.get();
    return s ? s->normalizedPosition().x : 0.0f;
}

bool Pager::Layout() {
    engine::ScrollView* s = scrollRect.get();
    engine::RectTransform* c = scrollContent.get();
    if (!s || !c) return false;
    const engine::RectTransform* view = s->viewport.get() ? s->viewport.get() : s->gameObject()->GetComponent<engine::RectTransform>();
    const float width = view ? view->rect().width : 0.0f;
    if (width <= 0.0f || width == pageWidth_) return false;
    // Keep the page in view when the width changes (a rotated or resized screen).
    const int page = placed_ ? PageAt(position(), pagesCount) : -1;
    pageWidth_ = width;
    c->SetSizeDelta({width * static_cast<float>(std::max(1, pagesCount)), c->sizeDelta().y, 0.0f});
    if (page >= 0) Place(page);
    // Taking the new offset as the base keeps the resize from counting as movement in the next
    // Update.
    prevX = c->anchoredPosition().x;
    return true;
}

void Pager::SetPosition(float p) {
    if (engine::ScrollView* s = scrollRect.get()) s->SetNormalizedPosition({p, 0.0f, 0.0f});
}

void Pager::Place(int page) {
    // A tween left running would pull the view off the page again.
    scrollTween_.Kill();
    placed_ = true;
    SetPosition(PositionOf(page, pagesCount));
    if (engine::RectTransform* c = scrollContent.get()) prevX = c->anchoredPosition().x;
}

void Pager::ScrollTo(int page, const std::weak_ptr<engine::ObjectLife>& owner) {
    const float to = PositionOf(ClampPage(page, pagesCount), pagesCount);
    scrollTween_.Kill();
    if (pagesCount <= 1) return;
    if (engine::ScrollView* s = scrollRect.get()) s->StopMovement();
    // The callbacks hold a plain this, so the pager must stay at the same address while the tween
    // runs.
    scrollTween_ = engine::Tweens::FloatFrom(owner, [this] { return position(); }, to, kScrollDuration,
                                             [this](float p) { SetPosition(p); });
    scrollTween_.SetEase(engine::Ease::OutCubic).SetUnscaled();
}

bool Pager::Update(bool fingerDown, bool fingerBegan, const std::weak_ptr<engine::ObjectLife>& owner) {
    engine::RectTransform* c = scrollContent.get();
    const float x = c ? c->anchoredPosition().x : 0.0f;
    delta_ = x - prevX;
    prevX = x;
    // Content moving left shows later pages.
    if (delta_ < 0.0f) direction_ = 1;
    // A frame without movement keeps the earlier direction, which SnapPage needs once the content
    // has come to rest.
    if (delta_ > 0.0f) direction_ = -1;

    if (fingerBegan) {
        scrollTween_.Kill();
        snapped = false;
    }
    // Holding a finger keeps the snap armed, so it is decided after the release.
    if (fingerDown) snapped = false;
    const float p = position();
    if (!snapped && !fingerDown && !scrollTween_.isActive() && std::fabs(delta_) <= kRestDistance) {
        snapped = true;
        // Positions 0 and 1 are already pages, and anything beyond them is left to the scroll
        // view.
        if (p > 0.0f && p < 1.0f) {
            const int target = SnapPage(p, pagesCount, snapping, direction_);
            // The tolerance avoids a half-second tween to where the content already lies.
            if (std::fabs(PositionOf(target, pagesCount) - p) > 1e-5f) ScrollTo(target, owner);
        }
    }
    const int shown = PageAt(p, pagesCount);
    if (shown == pageIndex) return false;
    pageIndex = shown;
    return true;
}

bool Pager::Settle(int page, const std::weak_ptr<engine::ObjectLife>& owner) {
    Place(page);
    // PageAt never returns -1, so Update reports the placed page as a change even if it was shown
    // before.
    pageIndex = -1;
    const bool changed = Update(false, false, owner);
    snapped = true;
    return changed;
}

bool Pager::UpdateFromTouches(const std::weak_ptr<engine::ObjectLife>& owner) {
    bool fingerDown = false, began = false;
    for (const auto& t : TouchManager::touches()) {
        if (t.phase == engine::TouchPhase::Began) began = true;
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled) fingerDown = true;
    }
    began = began || (fingerDown && !fingerWasDown_);
    fingerWasDown_ = fingerDown;
    return Update(fingerDown, began, owner);
}
