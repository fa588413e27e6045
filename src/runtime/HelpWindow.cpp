/*
 * Turns a help bubble's detail into a placed window. Open projects the bubble's position and the
 * length of one level unit through a camera into the windows' canvas and passes both to Show,
 * which creates the window and fills its fields. Layout reads those fields from Start, so they
 * must be set before the window starts. When the window has hidden, a one-time handler reports
 * back to the bubble.
 */
#include "runtime/HelpWindow.h"

#include <algorithm>
#include <cmath>

#include "camera/LayoutRectUtils.h"
#include "camera/LevelCamera.h"
#include "camera/RunnerCamera.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/Trace.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "localization/Strings.h"
#include "runtime/HelpDetail.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(HelpWindow);

namespace {

// Copies field by field, so a field added to DetailInfo reaches the window only when it is added
// here too.
void CopyDetail(const DetailInfo& from, DetailInfo& to) {
    to.id = from.id;
    to.type = from.type;
    to.x = from.x;
    to.y = from.y;
    to.radius = from.radius;
    to.kind = from.kind;
    to.text = from.text;
    to.showHand = from.showHand;
    to.showMessage = from.showMessage;
}

// A screen point (pixels, origin lower left) in the windows' canvas.
engine::Vector3 ToCanvas(const engine::Vector3& screen) {
    // With no manager or canvas the point comes back unchanged, still in pixels.
    WindowsManager* m = WindowsManager::instance();
    engine::Canvas* canvas = m ? m->windowsCanvas.get() : nullptr;
    return canvas ? canvas->ScreenToCanvasWorld(screen) : screen;
}

}  // namespace

void HelpWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    // A name the template lacks leaves the reference as it was instead of clearing it.
    if (auto* o = f.Object("content")) content = o;
    if (auto* o = f.Object("fadeMask")) fadeMask = o;
    if (auto* o = f.Object("fadeMaskImage")) fadeMaskImage = o;
    if (auto* o = f.Object("hintHand")) hintHand = o;
    if (auto* g = f.Get<engine::AlphaGroup>("touchMessage")) touchMessage = g;
    auto side = [&f](const std::string& name, Side& s) {
        if (auto* o = f.Object(name + "Content")) s.content = o;
        if (auto* o = f.Object(name + "Arrow")) s.arrow = o;
        if (auto* o = f.Object(name + "Cloud")) s.cloud = o;
        if (auto* t = f.Get<engine::Text>(name + "Message")) s.message = t;
    };
    side("top", top);
    side("bottom", bottom);
    side("left", left);
    side("right", right);
}

HelpWindow::Side* HelpWindow::SideOf(const std::string& kind) {
    if (kind == "t") return &top;
    if (kind == "b") return &bottom;
    if (kind == "l") return &left;
    if (kind == "r") return &right;
    return nullptr;
}

float HelpWindow::HalfScreenWidth() {
    // The canvas's own scale: a 1920-high canvas holds only from 9:16 up.
    WindowsManager* m = WindowsManager::instance();
    const engine::Canvas* canvas = m ? m->windowsCanvas.get() : nullptr;
    const engine::Screen& screen = engine::Screen::Current();
    // Without a canvas the height is taken as 1920 units: a 1080 by 2400 screen gives 1.25 pixels
    // a unit and a half width of 1080 / 1.25 / 2 = 432. A scale of zero falls back to 540.
    const float perUnit = canvas ? canvas->scaleFactor() : static_cast<float>(screen.height()) / 1920.0f;
    return perUnit > 0.0f ? static_cast<float>(screen.width()) / perUnit / 2.0f : 540.0f;
}

HelpWindow* HelpWindow::Show(const DetailInfo& detail, const engine::Vector3& at, float scale, std::string text) {
    auto* window = WindowsManager::ShowWindow<HelpWindow>(kType);
    if (!window) return nullptr;
    // The window owns its copy, so the caller's detail may be a temporary, as the empty one in
    // Open is.
    window->detailInfo = std::make_unique<DetailInfo>();
    CopyDetail(detail, *window->detailInfo);
    window->position = at;
    window->maskScale = scale;
    window->alternateText = std::move(text);
    return window;
}

HelpWindow* HelpWindow::Open(HelpDetail& detail) {
    // The level's camera, else the runner's; without either, the screen's lower-left corner
    // and no size.
    engine::Camera* cam = nullptr;
    if (LevelCamera* lc = LevelCamera::instance()) cam = lc->camera.get();
    // Also reached when a level camera exists but holds no camera.
    if (!cam)
        if (RunnerCamera* rc = RunnerCamera::instance()) cam = rc->camera.get();
    engine::Vector3 at = ToCanvas({0.0f, 0.0f, 0.0f});
    float unit = 0.0f;
    if (cam) {
        engine::Vector3 p = cam->WorldToScreenPoint(detail.gameObject()->position());
        engine::Vector3 o = cam->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
        engine::Vector3 x = cam->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
        // Depth is dropped so that only the distance across the screen counts.
        p.z = o.z = x.z = 0.0f;
        at = ToCanvas(p);
        // Subtracting the projected origin leaves just the length of one level unit along x. If
        // that is 80 canvas units, unit becomes 0.8.
        const engine::Vector3 d = ToCanvas(x) - ToCanvas(o);
        unit = std::sqrt(d.x * d.x + d.y * d.y) / kCanvasUnitsPerUnit;
    }
    DetailInfo none;
    HelpWindow* window = Show(detail.info ? *detail.info : none, at, unit);
    if (!window) {
        // No window will ever report back, so the bubble is told here; otherwise its OnHide would
        // not fire for this showing.
        detail.OnHelpWindowHideComplete();
        return nullptr;
    }
    // The bubble may be destroyed while its window is still up, so the handler holds a Ref and
    // checks it.
    engine::Ref<HelpDetail> ref(&detail);
    // The handler shares ownership of its own connection; a plain local ScopedConnection would
    // disconnect as soon as Open returned. Disconnecting on the first call makes the report happen
    // once.
    auto link = std::make_shared<engine::ScopedConnection>();
    *link = window->OnHideComplete.Add([ref, link](Window*) {
        link->Disconnect();
        if (HelpDetail* d = ref.get()) d->OnHelpWindowHideComplete();
    });
    return window;
}

void HelpWindow::Start() { Layout(); }

void HelpWindow::Layout() {
    // A window started without Show lays itself out from a default detail.
    if (!detailInfo) detailInfo = std::make_unique<DetailInfo>();
    const DetailInfo& info = *detailInfo;
    // Scale of the hole picture: radius 1.5 at maskScale 0.8 gives 1.2.
    const float r = info.radius * maskScale;
    if (engine::GameObject* mask = fadeMask.get()) {
        mask->SetPosition(position);
        // The position was set in world space; clearing the local z puts the mask back in its
        // parent's plane.
        engine::Vector3 local = mask->localPosition();
        local.z = 0.0f;
        mask->SetLocalPosition(local);
        if (engine::GameObject* hole = fadeMaskImage.get()) hole->SetLocalScale({r, r, r});
        if (engine::GameObject* hand = hintHand.get()) hand->SetLocalPosition(local);
    }
    if (engine::GameObject* hand = hintHand.get()) hand->SetActive(info.showHand);
    // The hand wins: a detail asking for both hand and message shows only the hand.
    const bool note = !info.showHand && info.showMessage;
    if (engine::AlphaGroup* t = touchMessage.get()) {
        // Made clear before it is activated, so it doesn't flash up. It then waits 3 s and fades
        // in over 2 s, on unscaled time because the game may be paused behind the window.
        t->SetAlpha(0.0f);
        t->gameObject()->SetActive(note);
        if (note)
            touchMessageTween_ = engine::Tweens::Float(t->lifeToken(), 0.0f, 1.0f, 2.0f, [t](float a) { t->SetAlpha(a); })
                                     .SetDelay(3.0f)
                                     .SetEase(engine::Ease::OutQuad)
                                     .SetUnscaled();
    }
    if (engine::Trace::enabled()) engine::Trace::Emit("help", {{"kind", info.kind}, {"hand", info.showHand}, {"note", note}});
    engine::GameObject* c = content.get();
    if (!c) return;
    c->SetPosition(position);
    engine::Vector3 local = c->localPosition();
    local.z = 0.0f;
    c->SetLocalPosition(local);
    // An unknown kind gives null, which hides all four sides below and leaves the mask and hand
    // without a cloud.
    Side* shown = SideOf(info.kind);
    for (Side* s : {&top, &bottom, &left, &right})
        if (engine::GameObject* g = s->content.get()) g->SetActive(s == shown);
    if (!shown) return;
    // The detail's own text is looked up through Strings, while alternateText is shown as given.
    if (engine::Text* t = shown->message.get()) t->SetText(info.text.empty() ? alternateText : Strings::Text(info.text));
    // Offset from the hole's centre in canvas units. With r = 1.2 and maskScale = 0.8 it is 120 -
    // 22.4 = 97.6.
    const float o = r * 100.0f - kArrowInset * maskScale;
    if (info.kind == "t") local.y += o;
    if (info.kind == "b") local.y -= o;
    if (info.kind == "l") local.x -= o;
    if (info.kind == "r") local.x += o;
    if (info.kind == "t" || info.kind == "b") {
        // Slides the cloud sideways until it fits. With h = 510 and a cloud 600 wide at x = 300,
        // the right edge is at 600, so x drops by 90 to 210. A cloud too wide for both margins
        // ends up aligned to the right one, since that check comes last.
        const float h = HalfScreenWidth() - kScreenMargin;
        auto* cloud = shown->cloud ? shown->cloud->GetComponent<engine::RectTransform>() : nullptr;
        const float half = cloud ? LayoutRectUtils::GetWidth(cloud) * 0.5f : 0.0f;
        if (local.x - half < -h) local.x += -h - (local.x - half);
        if (local.x + half > h) local.x -= (local.x + half) - h;
    }
    c->SetLocalPosition(local);
}

void HelpWindow::HideWindow(bool immediate) {
    if (engine::AlphaGroup* t = touchMessage.get()) t->gameObject()->SetActive(false);
    // Stops a fade that is still waiting or running, so it no longer works on the hidden note.
    touchMessageTween_.Kill();
    PartsWindow::HideWindow(immediate);
}

void HelpWindow::OnDestroy() {
    detailInfo.reset();
    touchMessageTween_.Kill();
}
