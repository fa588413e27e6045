/*
 * Fits a panel to the usable part of the screen by setting its anchors. Awake may set the shared
 * `isLong`, which GetSafeArea reads, and finds or adds the RectTransform. Refresh then compares
 * the area each frame and calls Apply only on a change.
 */
#include "ui/SafeArea.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"

TIBERON_COMPONENT(SafeArea);

engine::Rect SafeArea::GetSafeArea() {
    engine::Rect r = engine::Screen::Current().safeArea();
    // On a 1080 by 2400 screen with a full safe area, y becomes 85 and height 2315.
    if (isLong) {
        r.y = kLongBottom;
        r.height -= kLongBottom;
    }
    return r;
}

void SafeArea::Awake() {
    const engine::Screen& s = engine::Screen::Current();
    if (s.height() > 0 && static_cast<float>(s.width()) / static_cast<float>(s.height()) < kLongRatio) isLong = true;
    panel = gameObject()->GetComponent<engine::RectTransform>();
    if (!panel) panel = gameObject()->AddComponent<engine::RectTransform>();
    Refresh();
}

void SafeArea::OnEnable() { Refresh(); }

void SafeArea::Update() { Refresh(); }

void SafeArea::Refresh() {
    engine::Rect r = GetSafeArea();
    if (r.x != lastSafeArea.x || r.y != lastSafeArea.y || r.width != lastSafeArea.width || r.height != lastSafeArea.height)
        Apply(r);
}

void SafeArea::Apply(const engine::Rect& r) {
    lastSafeArea = r;
    if (r.width == 0.0f || r.height == 0.0f) return;
    engine::RectTransform* p = panel.get();
    if (!p) return;
    const engine::Screen& s = engine::Screen::Current();
    const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    // Anchors are fractions of the screen: 85 of 2400 pixels gives about 0.035. The zero size and
    // position below leave the panel's edges exactly on them.
    p->SetAnchorMin({r.x / w, r.y / h, 0.0f});
    p->SetAnchorMax({(r.x + r.width) / w, (r.y + r.height) / h, 0.0f});
    p->SetSizeDelta({0.0f, 0.0f, 0.0f});
    p->SetAnchoredPosition({0.0f, 0.0f, 0.0f});
}
