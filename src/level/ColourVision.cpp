/*
 * Keeps the current colour-vision mode and its palettes in one shared state, and answers colour
 * lookups by role from them. Init fills the palettes and restores the stored mode; until it has
 * run, the mode is Off and lookups return the ordinary colour. SetMode changes the mode, stores it
 * and notifies listeners, who then look their colours up again.
 */
#include "level/ColourVision.h"

#include <array>
#include <map>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Trace.h"
#include "engine/Resources.h"
#include "level/MyUtils.h"

namespace {
// Indexed by the numeric value of ColourVisionMode, so the order must match the enumeration. The
// same names serve as the stored preference and as the keys of the palettes resource.
constexpr std::array<std::string_view, 4> kNames = {"off", "protan", "deutan", "tritan"};

struct State {
    ColourVisionMode mode = ColourVisionMode::Off;
    // One palette per mode but Off: role -> colour.
    std::array<std::map<std::string, engine::Color, std::less<>>, 4> palettes;
    engine::CallbackList<> onChange;
};

// Built on first use, so listeners can register before Init runs.
State& S() {
    static State state;
    return state;
}

void LoadPalettes(State& s) {
    // Clearing first means a repeated load keeps no roles from the previous one, even when the
    // resource is now missing.
    for (auto& p : s.palettes) p.clear();
    auto text = engine::Resources::LoadText("palettes");
    if (!text) return;
    auto parsed = engine::Json::Parse(*text);
    if (!parsed.ok || !parsed.value.is_object()) {
        engine::Log::Warn("ColourVision", "the palettes are not a JSON object; colours stay ordinary");
        return;
    }
    // Starts at 1 so the palette of Off stays empty, which is how Color falls back to the ordinary
    // colour without a special case. A missing palette, or a value that does not parse as a
    // colour, is skipped and the others still load.
    for (size_t m = 1; m < kNames.size(); ++m) {
        const engine::Json::Value* palette = engine::Json::Find(parsed.value, kNames[m]);
        if (!palette || !palette->is_object()) continue;
        for (const auto& [role, value] : palette->items())
            if (auto c = MyUtils::HexToColor(engine::Json::AsString(value))) s.palettes[m][role] = *c;
    }
}
}  // namespace

// Sets the mode directly rather than through SetMode, so loading neither writes the preference
// back nor raises the change callback.
void ColourVision::Init() {
    State& s = S();
    LoadPalettes(s);
    const std::string stored = engine::Preferences::Current().GetString(COLOUR_VISION_VAR_NAME, "off");
    s.mode = ModeFromName(stored).value_or(ColourVisionMode::Off);
}

ColourVisionMode ColourVision::mode() { return S().mode; }

void ColourVision::SetMode(ColourVisionMode mode) {
    State& s = S();
    if (mode == s.mode) return;
    s.mode = mode;
    // A failed write is only logged; the new mode still applies for this run.
    if (!engine::Preferences::Current().SetString(COLOUR_VISION_VAR_NAME, ModeName(mode)))
        engine::Log::Warn("ColourVision", "could not store the colour-blind setting \"{}\"", ModeName(mode));
    if (engine::Trace::enabled()) engine::Trace::Emit("colours", {{"mode", std::string(ModeName(mode))}});
    // Comes last so that listeners asking for colours already get those of the new mode.
    s.onChange.Invoke();
}

ColourVisionMode ColourVision::Next(ColourVisionMode mode) {
    // Wraps by the table size: Tritan is 3, and (3 + 1) % 4 gives 0, which is Off.
    return static_cast<ColourVisionMode>((static_cast<size_t>(mode) + 1) % kNames.size());
}

std::string_view ColourVision::ModeName(ColourVisionMode mode) {
    const auto i = static_cast<size_t>(mode);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

std::optional<ColourVisionMode> ColourVision::ModeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ColourVisionMode>(i);
    return std::nullopt;
}

engine::Color ColourVision::Color(std::string_view role, const engine::Color& ordinary) {
    const State& s = S();
    const auto& palette = s.palettes[static_cast<size_t>(s.mode)];
    const auto it = palette.find(role);
    return it == palette.end() ? ordinary : it->second;
}

engine::Color ColourVision::Color(std::string_view role, std::string_view ordinaryHex) {
    // Ordinary text that does not parse as a colour falls back to white, used only when the
    // palette lacks the role.
    return Color(role, MyUtils::HexToColor(ordinaryHex).value_or(engine::Color::White()));
}

engine::CallbackList<>& ColourVision::OnColourVisionChange() { return S().onChange; }
