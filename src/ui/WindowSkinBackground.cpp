/*
 * The colour on screen is a blend of startColor and endColor by skinFactor, and Apply is the one
 * place that writes it to the image. The first enable sets both ends to the same colour, so there
 * is nothing to blend until ChangeSkin.
 */
#include "ui/WindowSkinBackground.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "profile/Profile.h"
#include "profile/SkinProfile.h"

TIBERON_COMPONENT(WindowSkinBackground);

void WindowSkinBackground::OnEnable() {
    if (started_) return;
    started_ = true;
    image = gameObject()->GetComponent<engine::Image>();
    engine::Color color = image ? image->color : engine::Color::White();
    // With no current skin the image keeps its own colour, or white stands in when there is no
    // image.
    if (const auto& skin = Profile::currentSkin()) color = skin->info().windowBackColor;
    startColor = endColor = color;
    skinFactor = 0.0f;
    Apply();
}

void WindowSkinBackground::Apply() {
    currentColor = engine::Color::Lerp(startColor, endColor, skinFactor);
    if (auto* i = image.get()) i->color = currentColor;
}

void WindowSkinBackground::ChangeSkin(const SkinProfile& skin) {
    colorTween_.Kill();
    // Starting from the colour now shown avoids a jump when a skin is changed in the middle of a
    // blend.
    startColor = currentColor;
    endColor = skin.info().windowBackColor;
    skinFactor = 0.0f;
    colorTween_ = engine::Tweens::Float(lifeToken(), 0.0f, 1.0f, 0.5f, [this](float f) {
                      skinFactor = f;
                      Apply();
                  })
                      .SetEase(engine::Ease::OutCubic)
                      .SetUnscaled();
}
