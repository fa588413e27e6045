#pragma once
// UiDrawContext: how a canvas's widgets reach the device: world points of the canvas to device
// pixels, device pixels per world unit, and the alpha inherited from alpha groups.
#include <functional>

#include "engine/Vector3.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

class UiDrawContext {
public:
    using Mapping = std::function<Vector3(const Vector3&)>;

    UiDrawContext(platform::RenderDevice& device, Mapping toDevice, float devicePerWorld, float alpha = 1.0f)
        : device_(device), toDevice_(std::move(toDevice)), devicePerWorld_(devicePerWorld), alpha_(alpha) {}

    platform::RenderDevice& device() const { return device_; }
    Vector3 ToDevice(const Vector3& world) const { return toDevice_(world); }
    float devicePerWorld() const { return devicePerWorld_; }
    float alpha() const { return alpha_; }
    UiDrawContext WithAlpha(float alpha) const { return UiDrawContext(device_, toDevice_, devicePerWorld_, alpha); }

private:
    platform::RenderDevice& device_;
    Mapping toDevice_;
    float devicePerWorld_;
    float alpha_;
};

}  // namespace engine
