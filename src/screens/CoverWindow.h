#pragma once
// CoverWindow: a full-screen window that is built and taken down behind a cover. Showing fades
// the cover in (out-cubic), builds the content under it, then fades it out (in-cubic); hiding
// fades it in, takes the content away and fades it out again, all on real time. Without a
// cover, or shown at once, the content is built straight away. The about screen and the
// catalogue of our other games use it, each over the current skin's scrolling backdrop.
//
// Template fields: "fade" (object with an AlphaGroup), "backgroundContainer", "components"
// (objects), "scrollContent" (object with a RectTransform), "scrollView" (object with a
// ScrollView), "closeButton" (object with a Button), plus the Window fields.
#include <functional>

#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "screens/ManualWindowSkinBackground.h"
#include "ui/Window.h"

class CoverWindow : public Window {
public:
    engine::Ref<engine::GameObject> backgroundContainer;
    engine::Ref<engine::GameObject> components;
    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::AlphaGroup> fade;
    engine::Ref<ManualWindowSkinBackground> skinBackground;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;

    void OnCloseButtonClick();
    void OnScrollValueChange(const engine::Vector3& value);
    void LoadFields(const engine::TemplateFields& fields) override;

    // The cover fade of any cover-faded window: `cover`'s alpha to `to` on real time, bound to
    // `owner`, then `done` (at once without a cover). The handle replaces the window's last one.
    static engine::TweenHandle FadeAlpha(const engine::Component& owner, const engine::Ref<engine::AlphaGroup>& cover,
                                         float to, float seconds, engine::Ease ease, std::function<void()> done);
    // The current skin's scrolling backdrop ("Windows/ManualWindow/Skin<id>Background", named
    // "Skin<id>Background") under `container`, following `scroll`; nullptr without one.
    static ManualWindowSkinBackground* AttachSkinBackground(engine::GameObject* container,
                                                            const engine::RectTransform* scroll);

    // Makes the scrolled content reach down to the end of `list` plus `room` (at least its own
    // height), so the last line scrolls clear of a banner and the safe area.
    static void FitContentToList(engine::RectTransform* content, engine::GameObject* list, float room);
    // Moves the backdrop with the scrolled content's local y.
    static void FollowScroll(ManualWindowSkinBackground* background, const engine::RectTransform* content);

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowWindow(bool immediate) override;
    void ShowWindowComplete() override;
    void HideWindow(bool immediate) override;
    // What the window shows, made while the cover is up (the backdrop is already there).
    virtual void BuildContent() {}

private:
    void Build();
    void FadeCover(float to, float seconds, engine::Ease ease, std::function<void()> done);

    engine::Ref<engine::Button> closeButton_;
    engine::TweenHandle fadeTween_;
    engine::ScopedConnection scroll_;
    bool built_ = false;
    bool immediate_ = false;
};
