#pragma once
// Button: a pressable widget. A press multiplies its target graphic's colour by pressedColor
// until the release, and fires OnPress; the release fires OnRelease; a release over the button
// that took the press (and no drag in between) fires OnClick. A button that is not
// interactable, or sits under an alpha group that is not, fires nothing. Game buttons extend it (override
// OnPointerDown/OnPointerUp and call these first).
#include "engine/CallbackList.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;          // the graphic on the same object when not set
    Color pressedColor = Color(0.85f, 0.85f, 0.85f, 1.0f);

    CallbackList<> OnClick;
    CallbackList<> OnPress;
    CallbackList<> OnRelease;

    bool isPressed() const { return pressed_; }
    // Own flag and every alpha group above.
    bool IsInteractable() const;

    bool HandlesPress() const override { return true; }
    bool HandlesClick() const override { return true; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    void LoadFields(const TemplateFields& fields) override;

private:
    Graphic* target() const;
    bool pressed_ = false;
    Color baseColor_ = Color::White();
    bool tinted_ = false;
};

}  // namespace engine
