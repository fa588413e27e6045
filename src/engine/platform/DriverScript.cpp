/*
 * Script text becomes a list of DriverCommand values here; nothing is carried out. Parse cuts the
 * text into lines and gives each to ParseLine, which reads the time and the name, finds the
 * matching row of kCommandForms and fills the fields that kind uses. ParseLine returns its
 * complaint as text, and Parse adds the line number and gives up at the first one. Key names pass
 * through ChordFromName and KeyFromName, where 0 means unknown.
 */
#include "engine/platform/DriverScript.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "engine/Invariant.h"
#include "engine/platform/SdlInputTranslator.h"

namespace engine::platform {

namespace {

using Kind = DriverCommand::Kind;

struct CommandForm {
    const char* name;
    Kind kind;
    int arguments;  // -1: the rest of the line as one text
    const char* usage;
};

// A new command needs a row here, and its name added by hand to the unknown-command message in
// ParseLine.
constexpr CommandForm kCommandForms[] = {
    {"tap", Kind::Tap, 2, "tap X Y"},
    {"press", Kind::Press, 2, "press X Y"},
    {"move", Kind::Move, 2, "move X Y"},
    {"release", Kind::Release, 0, "release"},
    {"drag", Kind::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"click", Kind::Click, -1, "click NAME"},
    {"key", Kind::Key, 1, "key NAME"},
    {"type", Kind::Type, -1, "type TEXT"},
    {"shot", Kind::Shot, -1, "shot OUT.png"},
    {"quit", Kind::Quit, 0, "quit"},
};

constexpr double kLongest = 24.0 * 3600.0;  // no script waits a day

// Both ends are allowed: "0" and "86400" pass, while "86401", negative numbers and NaN do not.
std::optional<double> Seconds(const std::string& word) {
    auto v = Invariant::ParseDouble(word);
    if (!v || !std::isfinite(*v) || *v < 0.0 || *v > kLongest) return std::nullopt;
    return v;
}

// Negative coordinates are accepted, down to -100000.
std::optional<float> Pixel(const std::string& word) {
    auto v = Invariant::ParseDouble(word);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 100000.0) return std::nullopt;
    return static_cast<float>(*v);
}

// Also removes the '\r' that Windows line endings leave. The casts are needed because isspace is
// undefined for negative char values.
std::string Trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// Empty when the line made a command, else what is wrong with it.
std::string ParseLine(const std::string& line, DriverCommand& out) {
    std::istringstream in(line);
    std::string timeWord, name;
    in >> timeWord >> name;
    if (name.empty()) return "expected a time and a command, got \"" + line + "\"";
    // Parse skips blank lines, so timeWord has at least one character here. "+1.5" sets relative
    // and leaves "1.5" to be read as the time.
    out.relative = timeWord[0] == '+';
    auto t = Seconds(out.relative ? timeWord.substr(1) : timeWord);
    if (!t) return "bad time \"" + timeWord + "\" (seconds, or +SECONDS after the previous command)";
    out.time = *t;
    const CommandForm* form = nullptr;
    for (const auto& s : kCommandForms)
        if (name == s.name) form = &s;
    if (!form) return "unknown command \"" + name + "\" (tap, press, move, release, drag, click, key, type, shot, quit)";
    out.kind = form->kind;
    if (form->arguments < 0) {
        std::string rest;
        // Taking the rest of the line keeps inner spaces: "3 click Start Game" gives the text
        // "Start Game".
        std::getline(in, rest);
        out.text = Trimmed(rest);
        if (out.text.empty()) return fmt::format("{} needs an argument: {}", name, form->usage);
        return {};
    }
    std::vector<std::string> args;
    for (std::string w; in >> w;) args.push_back(w);
    // Surplus words are refused as well as missing ones, so "1 tap 10 20 30" is an error.
    if (static_cast<int>(args.size()) != form->arguments)
        return fmt::format("{} takes {} argument{}: {}", name, form->arguments, form->arguments == 1 ? "" : "s", form->usage);
    if (out.kind == Kind::Key) {
        out.text = args[0];
        out.sdlKey = DriverScript::ChordFromName(args[0], out.modifiers);
        if (!out.sdlKey) return "unknown key \"" + args[0] + "\"";
        return {};
    }
    std::vector<float> pixels;
    // At most four words are pixels, since drag's fifth is its length: "drag 10 20 30 40 0.5" runs
    // from (10, 20) to (30, 40) in 0.5 seconds.
    for (size_t i = 0; i < args.size() && i < 4; ++i) {
        auto p = Pixel(args[i]);
        if (!p) return "bad pixel coordinate \"" + args[i] + "\"";
        pixels.push_back(*p);
    }
    if (pixels.size() >= 2) out.x = pixels[0], out.y = pixels[1];
    if (pixels.size() >= 4) out.x2 = pixels[2], out.y2 = pixels[3];
    if (out.kind == Kind::Drag) {
        auto s = Seconds(args[4]);
        if (!s) return "bad drag length \"" + args[4] + "\" (seconds)";
        out.seconds = *s;
    }
    return {};
}

}  // namespace

int DriverScript::KeyFromName(const std::string& name) {
    std::string lower;
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "back") return SDLK_ESCAPE;
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    // A key that SDL knows but the input translator does not map is refused too, so the script
    // fails when parsed instead of sending a key with no effect.
    if (key == SDLK_UNKNOWN || SdlInputTranslator::MapKey(key) == KeyCode::None) return 0;
    return key;
}

// When this returns 0, modifiers may still hold the parts read before the unknown one.
int DriverScript::ChordFromName(const std::string& name, std::vector<int>& modifiers) {
    modifiers.clear();
    const size_t last = name.rfind('+');
    if (last == std::string::npos || name.size() == 1) return KeyFromName(name);
    // A trailing plus, as in "ctrl+", names no key.
    if (last + 1 == name.size()) return 0;
    size_t start = 0;
    // For "ctrl+shift+d" the last plus is at 10; the parts start at 0 and 5, then start becomes 11
    // and the loop ends, leaving "d" as the key.
    while (start < last) {
        const size_t plus = name.find('+', start);
        std::string part;
        for (char c : name.substr(start, plus - start))
            part.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (part == "ctrl" || part == "control")
            modifiers.push_back(SDLK_LCTRL);
        else if (part == "shift")
            modifiers.push_back(SDLK_LSHIFT);
        else if (part == "alt")
            modifiers.push_back(SDLK_LALT);
        else
            return 0;
        start = plus + 1;
    }
    return KeyFromName(name.substr(last + 1));
}

std::optional<DriverScript> DriverScript::Parse(std::string_view text, std::string* error) {
    DriverScript script;
    int number = 0;
    size_t start = 0;
    // After the last line start is size + 1, which ends the loop. A final newline only adds an
    // empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Counted before blank lines and remarks are skipped, so the number matches the one in the
        // file.
        ++number;
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        DriverCommand command;
        command.line = number;
        if (std::string problem = ParseLine(line, command); !problem.empty()) {
            if (error) *error = fmt::format("line {}: {}", number, problem);
            return std::nullopt;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace engine::platform
