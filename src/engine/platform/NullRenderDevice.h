#pragma once
// NullRenderDevice: a RenderDevice that draws nothing, for headless runs and tests. It still
// knows picture sizes (read from the files) and estimates text sizes, so layout code behaves
// as it does on screen; it counts the draw calls it is given so tests can check what was drawn.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/RenderDevice.h"

namespace engine::platform {

class NullRenderDevice final : public RenderDevice {
public:
    // What one draw call asked for, in call order (kept for the current frame only).
    struct Call {
        enum class Kind { Sprite, Sliced, Text, Fill } kind;
        std::string what;   // picture path, or the text
        Rect rect;          // sprite rectangle before rotation, or text box
        Color color;
        float angle = 0.0f;
        float pixelSize = 0.0f;  // of a text
    };

    NullRenderDevice(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(const Color&, bool = true) override { calls_.clear(); }
    void DrawSprite(const Sprite& s) override;
    void DrawSliced(const Sliced& s) override;
    void DrawText(const Text& t) override;
    void FillRect(const Rect& r, const Color& c) override;
    void SetClip(const Rect*) override {}
    void Present() override { ++frames_; }
    Vector3 PictureSize(std::string_view picture) override;
    // About 0.55 em per character and 1.2 em per line; wrapping breaks at spaces.
    Vector3 MeasureText(const Text& t) override;
    bool SaveScreenshot(const std::string& file) override;

    const std::vector<Call>& calls() const { return calls_; }
    int frames() const { return frames_; }

private:
    int width_, height_;
    int frames_ = 0;
    std::vector<Call> calls_;
    std::unordered_map<std::string, Vector3> sizes_;
};

}  // namespace engine::platform
