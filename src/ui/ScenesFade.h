#pragma once
// ScenesFade: the full-screen cover drawn between scenes. Show closes it (0.3 s to black, or
// opaque at once for the first scene after launch); Hide opens it again: first the start
// picture darkens to black behind the opaque cover (0.4 s, only while the picture still shows,
// which is only at launch), then the cover fades away (0.4 s). All on unscaled time. While it
// is up, its backdrop takes every press.
//
// Template fields: "back" (Image, full-screen black), "image" (Image, optional start picture).
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

class ScenesFade : public engine::Component {
public:
    static constexpr float kShowDuration = 0.3f;
    static constexpr float kHideDuration = 0.4f;

    engine::CallbackList<> OnShowStart;
    engine::CallbackList<> OnShowComplete;
    engine::CallbackList<> OnHideStart;
    engine::CallbackList<> OnHideComplete;

    engine::Ref<engine::Image> back;
    engine::Ref<engine::Image> image;

    bool shown() const { return shown_; }
    float alphaFactor() const { return alphaFactor_; }
    float colorFactor() const { return colorFactor_; }

    void Show(bool first);
    void Hide();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    void Apply();
    void FadeOut();
    void SetActive(bool active);
    engine::TweenHandle TweenFactor(float& factor, float to, float duration, engine::Ease ease);

    bool shown_ = false;
    float alphaFactor_ = 1.0f;
    float colorFactor_ = 1.0f;
    engine::TweenHandle tween_;
};
