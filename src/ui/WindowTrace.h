#pragma once
// WindowTrace: the windows' lines in the event trace (`tiberon --trace`). A window that starts
// showing gives {"event":"window","name":...,"shown":true} plus its own fields (a mode, a
// message key), written at the end of the frame it was shown in, once the caller has filled it
// in; when its show has finished, {"event":"ready","name":...,"widgets":[...]} lists what can
// be pressed on it in screen pixels (held back while the scene fade still covers the screen);
// when it has hidden, "shown":false. Screens that are no window give the same ready line, held
// back the same way. The windows manager owns one and writes the frame's lines from its
// LateUpdate.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Trace.h"

class Window;
namespace engine {
class GameObject;
}

class WindowTrace {
public:
    void Shown(Window& window);
    void Ready(Window& window);
    void Hidden(Window& window);
    // Writes the lines held back in this frame.
    void Flush();

    // The "ready" fields of a window: its name and its clickable widgets.
    static engine::Trace::Fields ReadyFields(Window& window);
    // The same line for a screen that is no window (the level editor after loading, its palette
    // and menus once they show): what can be pressed under `under`, listed as a window's. While
    // the scene fade covers the screen the line waits (with the windows manager's trace) until
    // the fade has gone, and is dropped if `under` goes first.
    static void EmitReady(const std::string& name, engine::GameObject* under);
    void Ready(const std::string& name, engine::GameObject* under);
    // The clickable objects under `under` as the "widgets" of a ready line.
    static engine::Trace::Fields Widgets(engine::GameObject* under);

private:
    struct Pending {
        engine::Ref<Window> window;
        bool ready = false;  // its show also completed in this frame
    };
    struct HeldScreen {
        std::string name;
        engine::Ref<engine::GameObject> under;
    };
    void EmitShown(Window& window);
    static void EmitScreenReady(const std::string& name, engine::GameObject* under);
    void EmitOrHoldReady(Window& window);
    // Whether the scene fade is up, taking every press.
    static bool FadeCovers();
    std::vector<Pending> pending_;
    // Windows whose show finished under the scene fade: their ready lines wait for it to go.
    std::vector<engine::Ref<Window>> heldReady_;
    // The same for screens that are no window.
    std::vector<HeldScreen> heldScreens_;
};
