#pragma once
// DriverScript: the text a scripted run of the whole game follows (`tiberon --input FILE`).
// One command a line; blank lines and lines starting with '#' are skipped:
//     T tap X Y                 press at screen pixel (X, Y), release on the next frame
//     T press X Y | T move X Y | T release
//     T drag X1 Y1 X2 Y2 SECONDS
//     T click NAME              tap the centre of the clickable object NAME once it is on screen
//     T key back | T key space | T key NAME   (back is the device's back key, Escape here)
//     T key ctrl+shift+d        a chord: the modifiers (ctrl, shift, alt) held around the key
//     T type TEXT               the rest of the line as typed text (for the focused text field)
//     T shot OUT.png            save the frame drawn at that moment
//     T quit
// T is seconds of unscaled game time since start-up, or "+S": S seconds after the previous
// command finished (a drag finishes at its release, a click when it tapped). Pixels count from
// the top-left corner of the screen, as in a screenshot.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

struct DriverCommand {
    enum class Kind { Tap, Press, Move, Release, Drag, Click, Key, Type, Shot, Quit };
    Kind kind = Kind::Quit;
    double time = 0.0;      // seconds; from start-up, or after the previous command when relative
    bool relative = false;  // written "+S"
    float x = 0.0f, y = 0.0f;    // tap, press, move; drag's start
    float x2 = 0.0f, y2 = 0.0f;  // drag's end
    double seconds = 0.0;        // drag's length
    std::string text;            // click: the object name; shot: the file; key: the key's name; type: the text
    int sdlKey = 0;              // key: SDL's key code
    std::vector<int> modifiers;  // key: SDL key codes held down around it, in order
    int line = 0;                // in the file, for messages
};

class DriverScript {
public:
    std::vector<DriverCommand> commands;

    // The whole text, or null and "line N: what is wrong" in `error`.
    static std::optional<DriverScript> Parse(std::string_view text, std::string* error);
    // The SDL key code of a script key name ("back", "space", "escape", "r", "return", ...);
    // 0 for a name that is no key the game handles.
    static int KeyFromName(const std::string& name);
    // "ctrl+shift+d": the modifiers' key codes into `modifiers` and the key's code; 0 when a part
    // is unknown. A name without "+" (or "+" itself) is one key.
    static int ChordFromName(const std::string& name, std::vector<int>& modifiers);
};

}  // namespace engine::platform
