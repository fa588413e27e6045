/*
 * Drives an Engine frame by frame onto an SDL device: in a paced loop, one step at a time for an
 * outside caller, or at a fixed step up to a saved picture. The constructor makes the device first
 * and stops there if that fails, and the three run methods then return failure at once. They share
 * the input state, the renderer's draw hook and one running count of frames.
 */
#include "engine/platform/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/render/SceneRenderer.h"

namespace engine::platform {

GameLoop::GameLoop(Engine& engine, const Options& options) : engine_(engine), options_(options) {
    SdlRenderDevice::Options o;
    o.width = options.width;
    o.height = options.height;
    o.title = options.title;
    o.offscreen = options.offscreen;
    // Only a window with a readyToShow test starts hidden; offscreen output counts as shown, so
    // Run presents it from the first frame.
    o.hidden = !options.offscreen && options.readyToShow != nullptr;
    shown_ = !o.hidden;
    device_ = SdlRenderDevice::Create(o);
    if (!device_) return;
    renderer_ = std::make_unique<SceneRenderer>(engine_, *device_);
    if (!options.sortingLayers.empty()) renderer_->SetSortingLayers(options.sortingLayers);
    renderer_->Install();
    if (SDL_Window* w = device_->window()) {
        pump_.SetWindow(w);
        pump_.onOtherEvent = [this](const SDL_Event& e) {
            // Only sets the flag: Run tests it before starting its next frame, RunFrame in its
            // return value.
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
        };
    } else {
        pump_.SetSize(device_->width(), device_->height());
        // Without a window SDL's video (and with it the event queue) is not started; scripted
        // input comes through that queue.
        eventsStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
        if (!eventsStarted_) Log::Error("Loop", "cannot start SDL's events: {}", SDL_GetError());
    }
}

GameLoop::~GameLoop() {
    // The draw hook points at our renderer: take it back before the renderer goes.
    engine_.SetDrawHook(nullptr);
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit. The
    // members go after this body in reverse order, renderer_ before the device_ it draws on.
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Valid only while ok() is true, as device_ is null otherwise.
RenderDevice& GameLoop::device() { return *device_; }

void GameLoop::Present() {
    device_->Present();
    // Raised before the callback, so the first frame reports 1.
    ++presented_;
    if (onFramePresented) onFramePresented(presented_);
}

int GameLoop::Run() {
    if (!ok()) return 1;
    FramePacer pacer(options_.framesPerSecond);
    const float step = static_cast<float>(pacer.targetFrameSeconds());
    bool first = true;
    int hiddenFrames = 0;
    while (!quit_ && !engine_.quitRequest()) {
        if (!pump_.Pump()) break;
        double dt = pacer.Wait();
        // The first frame has no previous one to measure from: give it one frame's time.
        engine_.Frame(first ? step : static_cast<float>(dt), [this] { input_.BeginFrame(); });
        first = false;
        if (!shown_) {
            // Hidden frames are ticked and paced but not presented or counted. If the test keeps
            // saying no, 299 frames are skipped and the 300th shows the window, about five seconds
            // at 60 frames per second.
            if (!options_.readyToShow() && ++hiddenFrames < kMaxHiddenFrames) continue;
            device_->Show();
            shown_ = true;
        }
        Present();
    }
    // A closed window or Quit() leaves no request in the engine, so the status is 0.
    return engine_.quitRequest().value_or(0);
}

bool GameLoop::RunFrame(float step, bool draw, const std::function<void()>& beforePresent) {
    if (!ok()) return false;
    const bool goOn = pump_.Pump();
    if (draw) {
        renderer_->Install();
    } else {
        // Without the hook the tick draws nothing; it is installed again below so that later
        // frames driven another way still draw.
        engine_.SetDrawHook(nullptr);
    }
    engine_.Frame(step, [this] { input_.BeginFrame(); });
    if (draw) {
        if (beforePresent) beforePresent();
        Present();
    } else {
        renderer_->Install();
        ++presented_;
        if (onFramePresented) onFramePresented(presented_);
    }
    // A quit seen by Pump does not cut the frame short: it is ticked and counted first, then
    // reported here.
    return goOn && !quit_ && !engine_.quitRequest();
}

int GameLoop::RunToScreenshot(double seconds, const std::string& file) {
    if (!ok()) return 1;
    const double fps = std::max(1, options_.framesPerSecond);
    const float step = static_cast<float>(1.0 / fps);
    long long frames = 1;
    // At 60 frames per second, 2.5 s gives 150 frames, and 0.001 s rounds to 0 and is raised to 1.
    // Zero, negative, infinite or NaN times keep the single frame.
    if (std::isfinite(seconds) && seconds > 0.0) frames = std::max<long long>(1, std::llround(seconds * fps));
    for (long long i = 0; i < frames; ++i) {
        input_.BeginFrame();
        engine_.Tick(step);
        if (i + 1 == frames) {
            // Saved after the last tick but before its Present; if writing fails, that frame is
            // neither presented nor counted.
            if (!device_->SaveScreenshot(file)) return 1;
            Log::Info("Loop", "frame {} written to {}", frames, file);
        }
        Present();
    }
    return 0;
}

}  // namespace engine::platform
