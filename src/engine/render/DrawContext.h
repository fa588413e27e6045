#pragma once
// DrawContext: what a renderer component needs to draw itself for one camera: the device, the
// camera and the conversions from world space to device pixels (top-left origin, y down).
#include "engine/Vector3.h"
#include "engine/platform/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

class DrawContext {
public:
    DrawContext(platform::RenderDevice& device, const Camera& camera, const Screen& screen)
        : device_(device), camera_(camera), screen_(screen), pixelsPerUnit_(camera.PixelsPerUnit(screen)) {}

    platform::RenderDevice& device() const { return device_; }
    const Camera& camera() const { return camera_; }
    const Screen& screen() const { return screen_; }
    // Screen pixels per world unit for this camera.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // World point -> device pixel (y from the top).
    Vector3 ToDevice(const Vector3& world) const {
        Vector3 s = camera_.WorldToScreenPoint(world, screen_);
        return {s.x, static_cast<float>(screen_.height()) - s.y, s.z};
    }
    // A world rotation (degrees, counter-clockwise, y up) as a device angle (clockwise).
    static float ToDeviceAngle(float worldDegrees) { return -worldDegrees; }

private:
    platform::RenderDevice& device_;
    const Camera& camera_;
    const Screen& screen_;
    float pixelsPerUnit_;
};

}  // namespace engine
