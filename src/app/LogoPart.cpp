/*
 * Drives one piece with a single tween whose value runs from 0 to 1 and sets either the horizontal
 * scale or the alpha. The piece hides itself in Awake and stays inactive until Show. Both Show and
 * Hide kill the tween in tween_ first, so that two never work on the piece at once.
 */
#include "app/LogoPart.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"

TIBERON_COMPONENT(LogoPart);

// An absent or unknown kind keeps the default, RotateHorizontal.
void LogoPart::LoadFields(const engine::TemplateFields& f) {
    if (f.String("showingKind") == "Alpha") showingKind = ShowingKind::Alpha;
    if (f.String("showingKind") == "RotateHorizontal") showingKind = ShowingKind::RotateHorizontal;
    partDelay = f.Float("partDelay", partDelay);
}

void LogoPart::Awake() {
    // The group must be found before Hide runs, because Hide sets its alpha to 0.
    canvasGroup = gameObject()->GetComponent<engine::AlphaGroup>();
    hideScale = {0.0f, 1.0f, 1.0f};
    showScale = {1.0f, 1.0f, 1.0f};
    Hide();
}

void LogoPart::StopTweens() { tween_.Kill(); }

void LogoPart::Hide() {
    // A tween still waiting out its delay would otherwise activate the piece again after it was
    // hidden.
    tween_.Kill();
    gameObject()->SetActive(false);
    if (showingKind == ShowingKind::RotateHorizontal) gameObject()->SetLocalScale(hideScale);
    if (showingKind == ShowingKind::Alpha)
        if (auto* g = canvasGroup.get()) g->SetAlpha(0.0f);
}

// The immediate form jumps to the end state and ignores both delays, partDelay included.
void LogoPart::Show(float delay, bool immediate) {
    tween_.Kill();
    engine::GameObject* o = gameObject();
    auto* g = canvasGroup.get();
    if (immediate) {
        o->SetActive(true);
        if (showingKind == ShowingKind::RotateHorizontal) o->SetLocalScale(showScale);
        if (showingKind == ShowingKind::Alpha && g) g->SetAlpha(1.0f);
        return;
    }
    // The part appears only when its tween really starts, after the delays.
    auto activate = [this] { gameObject()->SetActive(true); };
    // Only x changes: at an eased t of 0.5 the scale is (0.5, 1, 1). The delays add up, so a
    // partDelay of 0.2 with a delay of 0.1 starts the turn after 0.3 s.
    if (showingKind == ShowingKind::RotateHorizontal) {
        tween_ = engine::Tweens::To(o->lifeToken(), kDuration,
                                    [this, o](float t) {
                                        (void)this;
                                        o->SetLocalScale(hideScale + (showScale - hideScale) * t);
                                    },
                                    activate)
                     .SetEase(engine::Ease::OutCubic)
                     .SetDelay(partDelay + delay);
    } else {
        // The eased t is the alpha itself. Without an alpha group the piece still becomes active
        // after the delays, but nothing fades.
        tween_ = engine::Tweens::To(o->lifeToken(), kDuration,
                                    [g](float t) {
                                        if (g) g->SetAlpha(t);
                                    },
                                    activate)
                     .SetEase(engine::Ease::InCubic)
                     .SetDelay(partDelay + delay);
    }
}
