#pragma once
// UiDrawContext: how a canvas's widgets reach the device: world points of the canvas to device
// pixels, device pixels per world unit, the alpha inherited from alpha groups and the clip of
// the masks around the widget (device pixels; null: none), for widgets that set their own.
#include <functional>

#include "engine/Rect.h"
#include "engine/Vector3.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

class UiDrawContext {
public:
    using Mapping = std::function<Vector3(const Vector3&)>;

    UiDrawContext(platform::RenderDevice& device, Mapping toDevice, float devicePerWorld, float alpha = 1.0f,
                  const Rect* clip = nullptr)
        : device_(device), toDevice_(std::move(toDevice)), devicePerWorld_(devicePerWorld), alpha_(alpha), clip_(clip) {}

    platform::RenderDevice& device() const { return device_; }
    Vector3 ToDevice(const Vector3& world) const { return toDevice_(world); }
    float devicePerWorld() const { return devicePerWorld_; }
    float alpha() const { return alpha_; }
    const Rect* clip() const { return clip_; }
    UiDrawContext WithAlpha(float alpha) const {
        UiDrawContext c(device_, toDevice_, devicePerWorld_, alpha, clip_);
        c.inPicture_ = inPicture_;
        return c;
    }
    UiDrawContext WithClip(const Rect* clip) const {
        UiDrawContext c(device_, toDevice_, devicePerWorld_, alpha_, clip);
        c.inPicture_ = inPicture_;
        return c;
    }
    // The same mapping moved by (-x, -y) device pixels, for drawing into a cached picture whose
    // top left is there; inPicture() tells the drawing that it goes into one.
    UiDrawContext IntoPicture(float x, float y) const {
        Mapping m = toDevice_;
        UiDrawContext c(device_, [m, x, y](const Vector3& w) { return m(w) - Vector3(x, y, 0.0f); }, devicePerWorld_, alpha_,
                        nullptr);
        c.inPicture_ = true;
        return c;
    }
    bool inPicture() const { return inPicture_; }

private:
    platform::RenderDevice& device_;
    Mapping toDevice_;
    float devicePerWorld_;
    float alpha_;
    const Rect* clip_;
    bool inPicture_ = false;
};

}  // namespace engine
