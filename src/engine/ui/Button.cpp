/*
 * Turns pointer events into callbacks and a pressed tint. Down saves the graphic's colour and
 * tints it, up puts the saved colour back, and click only fires its callback.
 */
#include "engine/ui/Button.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

TIBERON_COMPONENT(Button);

Graphic* Button::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

bool Button::IsInteractable() const { return interactable && AlphaGroup::Interactable(gameObject()); }

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    if (Graphic* g = target()) {
        // Saved before tinting, since up restores this value; a colour set on the graphic during
        // the press is overwritten then.
        baseColor_ = g->color;
        g->color = Color(baseColor_.r * pressedColor.r, baseColor_.g * pressedColor.g, baseColor_.b * pressedColor.b,
                         baseColor_.a * pressedColor.a);
        tinted_ = true;
    }
    OnPress.Invoke();
}

void Button::OnPointerUp(PointerEventData&) {
    // Asks pressed_ rather than IsInteractable(), so a button disabled in mid-press still loses
    // its tint and fires OnRelease.
    if (!pressed_) return;
    pressed_ = false;
    if (Graphic* g = target(); g && tinted_) g->color = baseColor_;
    tinted_ = false;
    OnRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    OnClick.Invoke();
}

void Button::LoadFields(const TemplateFields& f) {
    interactable = f.Bool("interactable", interactable);
    if (auto* g = f.Get<Graphic>("targetGraphic")) targetGraphic = g;
    pressedColor = f.ColorValue("pressedColor", pressedColor);
}

}  // namespace engine
