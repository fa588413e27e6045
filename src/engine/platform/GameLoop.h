#pragma once
// GameLoop: runs an Engine on a screen. Two ways:
//   Run()              a window: SDL events -> InputState -> Engine::Frame (one tick of real time, or
//                      several when fast-forwarding; the last one drawn) ->
//                      present, held to 60 frames per second (no vertical sync);
//   RunToScreenshot()  offscreen with the software renderer: fixed 1/60 s frames up to a time,
//                      then the last frame is written as a PNG (deterministic pictures).
// The scene renderer is installed as the engine's draw hook, so every drawn tick draws the frame.
// Build the scene after making the loop (the first scene's canvases then see the real screen).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/InputState.h"
#include "engine/platform/SdlEventPump.h"

namespace engine {
class Engine;
class SceneRenderer;
}  // namespace engine

namespace engine::platform {

class RenderDevice;
class SdlRenderDevice;

class GameLoop {
public:
    struct Options {
        int width = 1080;
        int height = 1920;
        std::string title;
        // Sorting layers from back to front (SceneRenderer::SetSortingLayers); empty keeps
        // the renderer's own.
        std::vector<std::string> sortingLayers;
        bool offscreen = false;   // no window: software renderer on a surface
        int framesPerSecond = 60;
        // When set, a window stays hidden and Run presents nothing until the first frame for
        // which this says yes (the first scene is up), so the first frame seen is that scene's
        // and not the empty one before it; after kMaxHiddenFrames it shows all the same.
        std::function<bool()> readyToShow;
    };
    static constexpr int kMaxHiddenFrames = 300;

    // Makes the window (or offscreen frame); ok() is false, with a log line, when that fails.
    GameLoop(Engine& engine, const Options& options);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    bool ok() const { return device_ != nullptr; }
    RenderDevice& device();
    SceneRenderer& renderer() { return *renderer_; }
    InputState& input() { return input_; }

    // Until the window closes, Quit() or the engine's RequestQuit; returns the exit status (0
    // unless a quit request said otherwise).
    int Run();
    // Runs max(1, round(seconds * 60)) frames of 1/60 s and saves the last one to `file`.
    // Returns 0 when the picture was written, 1 when not.
    int RunToScreenshot(double seconds, const std::string& file);
    // One frame of a loop driven from outside (scripted runs): the frame's SDL events into the
    // input state, a tick of `step` seconds, drawn only when `draw` (everything is still laid
    // out), then, for a drawn frame, `beforePresent` (a screenshot) and the present. False once
    // SDL asked to quit.
    bool RunFrame(float step, bool draw, const std::function<void()>& beforePresent = nullptr);
    // Ends Run() after the current frame.
    void Quit() { quit_ = true; }
    // Called after each frame (RunFrame's undrawn ones too) with the count of frames so far.
    std::function<void(long long)> onFramePresented;

private:
    void Present();

    Engine& engine_;
    Options options_;
    InputState input_;
    SdlEventPump pump_{input_};
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<SceneRenderer> renderer_;
    long long presented_ = 0;
    bool shown_ = true;
    bool quit_ = false;
    bool eventsStarted_ = false;
};

}  // namespace engine::platform
