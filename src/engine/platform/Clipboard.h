#pragma once
// Clipboard: the system's clipboard for one line of text (a replay code to share or paste).
// Where the system has none (a run without a display, tests), the game keeps the text for
// itself, so its own paste still finds what its own copy put there.
#include <string>

namespace engine::platform {

class Clipboard {
public:
    // Puts `text` on the clipboard. True when the system took it; false when only the game's
    // own copy holds it.
    static bool SetText(const std::string& text);
    // The clipboard's text (the game's own copy when the system has none); empty when nothing.
    static std::string GetText();
};

}  // namespace engine::platform
