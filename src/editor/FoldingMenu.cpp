/*
 * Opens and closes a pop-up menu by running up to four tweens side by side: the back's fade, the
 * content's fade, the column's spacing and the labels' scale. Show and Hide flip the shown flag at
 * once and let the tweens start from the current values, so either can interrupt the other
 * halfway. The spacing tween also marks the end of each phase: its completion reports the open
 * menu, or switches the content off and forgets the node.
 */
#include "editor/FoldingMenu.h"

#include "audio/SoundManager.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/LevelEditor.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"

using engine::Ease;
using engine::Vector3;

void FoldingMenu::LoadFields(const engine::TemplateFields& f) {
    content = f.Get<engine::AlphaGroup>("content");
    back = f.Get<engine::Image>("back");
    if (auto* o = f.Object("buttons")) buttons = o;
    buttonsLayout = f.Get<engine::GridLayout>("buttonsLayout");
    if (auto* o = f.Object("labels")) labels = o;
}

void FoldingMenu::Awake() {
    if (engine::AlphaGroup* c = content.get()) {
        c->alpha = 0.0f;
        c->gameObject()->SetActive(false);
    }
    if (engine::Image* b = back.get()) {
        // The designed alpha has to be read before it is zeroed, since Show fades back to it.
        backAlpha = b->color.a;
        b->SetAlpha(0.0f);
        if (auto* button = b->gameObject()->GetComponent<engine::Button>())
            backClick_ = button->OnClick.Add([this] { OnBackClick(); });
    }
    SetSpacing(kFoldedSpacing);
    if (engine::GameObject* l = labels.get()) l->SetLocalScale(Vector3::One() * kLabelsHiddenScale);
}

void FoldingMenu::StopTweens() {
    backTween_.Kill();
    layoutTween_.Kill();
    alphaTween_.Kill();
    scaleTween_.Kill();
}

void FoldingMenu::SetSpacing(const Vector3& spacing) {
    if (engine::GridLayout* grid = buttonsLayout.get()) {
        // The grid is arranged again at each change, so the buttons move with every step of the
        // tween.
        grid->spacing = spacing;
        grid->Arrange();
    }
}

void FoldingMenu::PlaceButtons(const Vector3& localPosition) {
    if (engine::GameObject* b = buttons.get()) b->SetLocalPosition(Vector3(localPosition.x, localPosition.y, 0.0f));
}

void FoldingMenu::Show(EditorNodeWrapper* w) {
    if (shown) return;
    shown = true;
    nodeWrapper = w;
    // An unfinished hide must be stopped here, or its completion would switch the content off and
    // drop the node just set.
    StopTweens();
    const auto owner = gameObject()->lifeToken();
    engine::AlphaGroup* c = content.get();
    if (c) c->gameObject()->SetActive(true);
    if (engine::Image* b = back.get())
        backTween_ = engine::Tweens::FloatFrom(owner, [b] { return b->color.a; }, backAlpha, kShowTime,
                                               [b](float a) { b->SetAlpha(a); })
                         .SetEase(Ease::OutCubic)
                         .SetUnscaled();
    if (engine::GridLayout* grid = buttonsLayout.get()) {
        const Vector3 from = grid->spacing;
        // The easing overshoots, so t can pass 1 and the lerp must not clamp. From -132 to 18, a t
        // of 1.1 gives a spacing of 33 before it settles at 18.
        layoutTween_ = engine::Tweens::To(owner, kShowTime, [this, from](float t) {
                           SetSpacing(Vector3::LerpUnclamped(from, kOpenSpacing, t));
                       })
                           .SetEase(Ease::OutBack)
                           .SetUnscaled()
                           .OnComplete([this] { TraceOpened(); });
    }
    if (c)
        alphaTween_ = engine::Tweens::FloatFrom(owner, [c] { return c->alpha; }, 1.0f, kShowTime,
                                                [c](float a) { c->SetAlpha(a); })
                          .SetEase(Ease::OutCubic)
                          .SetUnscaled();
    if (engine::GameObject* l = labels.get()) scaleTween_ = engine::Tweens::Scale(l, Vector3::One(), kShowTime).SetEase(Ease::OutBack).SetUnscaled();
    Shown();
    // Without a grid there is no spacing tween to complete, so the opening is reported at once.
    if (!buttonsLayout) TraceOpened();
}

void FoldingMenu::Hide() {
    if (!shown) return;
    // Already false while the menu folds, which lets a new Show take over before the fold has
    // ended.
    shown = false;
    StopTweens();
    const auto owner = gameObject()->lifeToken();
    if (engine::Image* b = back.get())
        backTween_ = engine::Tweens::FloatFrom(owner, [b] { return b->color.a; }, 0.0f, kHideTime,
                                               [b](float a) { b->SetAlpha(a); })
                         .SetEase(Ease::OutCubic)
                         .SetUnscaled();
    if (engine::AlphaGroup* c = content.get())
        alphaTween_ = engine::Tweens::FloatFrom(owner, [c] { return c->alpha; }, 0.0f, kHideTime,
                                                [c](float a) { c->SetAlpha(a); })
                          .SetEase(Ease::OutCubic)
                          .SetUnscaled();
    if (engine::GameObject* l = labels.get())
        scaleTween_ = engine::Tweens::Scale(l, Vector3::One() * kLabelsHiddenScale, kHideTime).SetEase(Ease::OutCubic).SetUnscaled();
    // The menu is gone when its buttons have folded.
    const Vector3 from = buttonsLayout ? buttonsLayout->spacing : kFoldedSpacing;
    // Runs even without a grid, where SetSpacing does nothing, because its completion is what
    // finishes the hide.
    layoutTween_ = engine::Tweens::To(owner, kHideTime, [this, from](float t) {
                       SetSpacing(Vector3::LerpUnclamped(from, kFoldedSpacing, t));
                   })
                       .SetEase(Ease::OutCubic)
                       .SetUnscaled()
                       .OnComplete([this] {
                           // The content is switched off only now, as the fades need it visible
                           // until the end.
                           if (engine::AlphaGroup* c = content.get()) c->gameObject()->SetActive(false);
                           Hidden();
                           nodeWrapper.Reset();
                       });
}

void FoldingMenu::TraceOpened() {
    if (LevelEditor* editor = LevelEditor::instance()) editor->TraceWidgets(gameObject()->name());
}

void FoldingMenu::OnBackClick() {
    SoundManager::PlaySoundFX("tap");
    Hide();
}
