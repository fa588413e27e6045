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
    UiDrawContext WithAlpha(float alpha) const { return UiDrawContext(device_, toDevice_, devicePerWorld_, alpha, clip_); }
    UiDrawContext WithClip(const Rect* clip) const { return UiDrawContext(device_, toDevice_, devicePerWorld_, alpha_, clip); }

private:
    platform::RenderDevice& device_;
    Mapping toDevice_;
    float devicePerWorld_;
    float alpha_;
    const Rect* clip_;
};

}  // namespace engine
