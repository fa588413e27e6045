#pragma once
// Pager: the horizontal paging shared by the episodes screen and the levels screen. It holds the
// scroll view and its content, lays the pages out side by side one viewport wide, knows which
// page is shown, scrolls to a page with a tween and snaps the content onto a page once it has
// come to rest with no finger down. The page maths are static so they can be checked alone.
//
// Page k sits at the normalized position p = k / (n - 1); with one page p stays 0.
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

class Pager {
public:
    // Nearest: onto the nearest page. Onward: as Nearest, but one page further in the direction
    // of the last movement when the content lies more than a quarter page past the nearest one.
    enum class Snapping { Nearest, Onward };

    static constexpr float kScrollDuration = 0.5f;
    static constexpr float kRestDistance = 10.0f;  // canvas units a frame that count as resting
    static constexpr float kOnwardShare = 0.25f;

    static int ClampPage(int page, int pagesCount);
    static float PositionOf(int page, int pagesCount);
    // The page shown at p: p × (n − 1) rounded, halves to even, and clamped.
    static int PageAt(float p, int pagesCount);
    // direction: +1 when p was last growing, −1 when falling, 0 when unknown.
    static int SnapPage(float p, int pagesCount, Snapping snapping, int direction);
    // The alpha of the layered background `index` at p (bands around its page), and 0 for all
    // but the first with one page.
    static float BackgroundAlpha(float p, int index, int pagesCount);
    // The two pages whose colours the backdrop blends at p, and the share of the second.
    struct Blend {
        int from = 0;
        int to = 0;
        float share = 0.0f;
    };
    static Blend BackgroundBlend(float p, int pagesCount);

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::RectTransform> scrollContent;
    Snapping snapping = Snapping::Nearest;
    int pagesCount = 1;
    int pageIndex = -1;  // the page shown; -1 until the first update
    bool snapped = false;
    float prevX = 0.0f;

    // The scroll view's horizontal position (0 without one).
    float position() const;
    float pageWidth() const { return pageWidth_; }
    // The content's movement in the last update, in canvas units.
    float delta() const { return delta_; }
    bool isScrolling() const { return scrollTween_.isActive(); }

    // Sizes the content to n pages of the viewport's width; true when the width changed (the
    // pages then need placing again).
    bool Layout();
    // The centre of page `page` in the content, for placing a page's item.
    float PageCentre(int page) const { return (static_cast<float>(page) + 0.5f) * pageWidth_; }
    // Puts the view on a page at once.
    void Place(int page);
    // The first placement of a screen: at `page`, settled, as if it had been reached by a swipe.
    // True when that makes a page change the screen must follow.
    bool Settle(int page, const std::weak_ptr<engine::ObjectLife>& owner);
    // Scrolls to a page (clamped) in kScrollDuration, out-cubic, on real time; `owner` keeps the
    // tween alive.
    void ScrollTo(int page, const std::weak_ptr<engine::ObjectLife>& owner);
    void StopScroll() { scrollTween_.Kill(); }
    // One frame: the given finger state, the snapping and the shown page; true
    // when the shown page changed (pageIndex holds the new one).
    bool Update(bool fingerDown, bool fingerBegan, const std::weak_ptr<engine::ObjectLife>& owner);
    // Update with the fingers the touch manager holds this frame; a finger counts as just down
    // when one began or when the first finger came down since the last frame.
    bool UpdateFromTouches(const std::weak_ptr<engine::ObjectLife>& owner);

private:
    void SetPosition(float p);

    engine::TweenHandle scrollTween_;
    float pageWidth_ = 0.0f;
    float delta_ = 0.0f;
    int direction_ = 0;
    bool placed_ = false;
    bool fingerWasDown_ = false;
};
