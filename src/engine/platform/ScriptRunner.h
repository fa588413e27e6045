#pragma once
// ScriptRunner: plays a DriverScript on a running game, the way a player's mouse and keys would:
// every press, move, release and key becomes an SDL event pushed into SDL's queue, which the
// frame's event pump hands to the InputState like any other (and from there to the touch
// manager and the widgets). Frames are a fixed 1/60 s of unscaled time, run as fast as they go;
// only frames with a `shot` are drawn, the others are laid out but not drawn.
//
// The run ends at `quit` (exit status 0), after `maxSeconds` (0), when a `click` finds no
// clickable object of its name within 10 s or finds several (3, with one line on stderr listing
// the clickable names on screen), or when a screenshot cannot be written (1).
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DriverScript.h"

namespace engine::platform {

class GameLoop;

class ScriptRunner {
public:
    static constexpr double kClickWaitSeconds = 10.0;

    struct Options {
        double maxSeconds = 600.0;
        float step = 1.0f / 60.0f;
        // Where a problem line goes (stderr when empty).
        std::function<void(const std::string&)> report;
    };

    ScriptRunner(GameLoop& loop, DriverScript script, Options options);
    // Runs frames until the script or the time ends; returns the exit status.
    int Run();

private:
    enum class Busy { None, Tap, Drag, Key, Click };
    // Runs the commands due at the start of this frame; false when the run ends now.
    bool RunDue(double now);
    bool StartCommand(const DriverCommand& c, double now);
    bool TryClick(const DriverCommand& c, double now);
    void Problem(const std::string& line);

    void MouseTo(float x, float y);
    void MouseButton(float x, float y, bool down);
    void Key(int sdlKey, bool down);
    // Typed text, as SDL's text-input events.
    void TypeText(const std::string& text);

    GameLoop& loop_;
    DriverScript script_;
    Options options_;
    size_t next_ = 0;          // the next command to start
    double lastDone_ = 0.0;    // when the previous command finished
    Busy busy_ = Busy::None;   // what the current command still has to do in later frames
    const DriverCommand* current_ = nullptr;
    double busySince_ = 0.0;
    bool held_ = false;        // the mouse button is down
    float mouseX_ = 0.0f, mouseY_ = 0.0f;
    std::vector<std::string> shots_;  // to save after this frame's draw
    int status_ = -1;          // set when the run ends
};

}  // namespace engine::platform
