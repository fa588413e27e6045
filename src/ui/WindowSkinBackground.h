#pragma once
// WindowSkinBackground: tints a window's backdrop with the current skin's window colour and
// blends to a new skin's colour over 0.5 s when the skins list changes the selection.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

class SkinProfile;

class WindowSkinBackground : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    float skinFactor = 0.0f;
    engine::Color startColor;
    engine::Color currentColor;
    engine::Color endColor;

    void ChangeSkin(const SkinProfile& skin);

protected:
    void OnEnable() override;

private:
    void Apply();
    bool started_ = false;
    engine::TweenHandle colorTween_;
};
