#pragma once
// Graphic: base of the drawn widgets (Image, Text). Its rectangle is its object's
// RectTransform; `color` tints it; `raycastTarget` makes it catch pointers in the ray cast.
#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

class GameObject;
class RectTransform;
class UiDrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void SetAlpha(float a) { color.a = a; }
    RectTransform* rectTransform() const;

    virtual void DrawGraphic(const UiDrawContext& context) = 0;
    // Changes whenever what DrawGraphic would draw over the same rectangle changes (cached widget
    // groups compare it). The default changes on every call, so a graphic that does not say
    // otherwise is always drawn afresh.
    virtual std::uint64_t ContentSignature() const;
    // Whether a world point of the canvas hits this graphic (its rectangle by default).
    virtual bool Hit(const Vector3& world) const;
    // For graphics that show scene objects: the object under a screen point that should take
    // the pointer instead of this graphic; nullptr (the default) keeps the graphic itself.
    virtual GameObject* PickObject(const Vector3& /*screen*/) const { return nullptr; }

    void LoadFields(const TemplateFields& fields) override;

private:
    mutable std::uint64_t freshSignature_ = 0;

protected:
    // The device sprite covering this graphic's rectangle (size, pivot, rotation, colour).
    bool DeviceRect(const UiDrawContext& ctx, platform::RenderDevice::Sprite& out) const;
};

}  // namespace engine
