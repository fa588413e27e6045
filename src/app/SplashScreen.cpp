/*
 * Fades the presenter text in and, on a separate timer, loads the intro scene.
 */
#include "app/SplashScreen.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "ui/ScenesManager.h"

TIBERON_COMPONENT(SplashScreen);

void SplashScreen::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<engine::AlphaGroup>("presentText")) presentText = g;
}

void SplashScreen::OnEnable() {
    // Enabling again must not restart the fade or ask for the intro twice.
    if (started_) return;
    started_ = true;
    if (engine::AlphaGroup* g = presentText.get()) {
        g->SetAlpha(0.0f);
        // The setter holds a bare pointer, so the tween carries the group's life token. The fade
        // would run from 1.5 s to 3.5 s, but the scene change is requested at 3 s, when alpha is
        // about 0.94.
        engine::Tweens::Float(g->lifeToken(), 0.0f, 1.0f, 2.0f, [g](float a) { g->SetAlpha(a); })
            .SetEase(engine::Ease::OutQuad)
            .SetDelay(1.5f);
    }
    StartCoroutine(GoToIntro());
}

engine::Coroutine SplashScreen::GoToIntro() {
    co_await engine::WaitSeconds{3.0f};
    ScenesManager::LoadScene("Intro", false);
}
