/*
 * Fades a page dot and reports taps on it. A tap does not light the dot; it only hands itself to
 * the OnSelect listeners, and the look changes through SetSelected.
 */
#include "screens/PagePoint.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"

TIBERON_COMPONENT(PagePoint);

void PagePoint::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<engine::AlphaGroup>("canvasGroup")) canvasGroup = g;
}

void PagePoint::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
}

void PagePoint::SetSelected(bool selected) {
    // A quick change of page may come during a fade; the old tween is stopped so the new one
    // starts from the alpha reached.
    alphaTween_.Kill();
    engine::AlphaGroup* g = canvasGroup.get();
    if (!g) return;
    // The callbacks hold a reference they can test, not a raw pointer, in case the group is gone.
    engine::Ref<engine::AlphaGroup> group(g);
    alphaTween_ = engine::Tweens::FloatFrom(
        g->lifeToken(), [group] { return group ? group->alpha : 0.0f; }, selected ? 1.0f : 0.0f, kFadeDuration,
        [group](float a) {
            if (group) group->SetAlpha(a);
        });
    alphaTween_.SetEase(engine::Ease::OutQuad).SetUnscaled();
}

void PagePoint::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    OnSelect(this);
}
