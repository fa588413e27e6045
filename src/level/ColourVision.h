#pragma once
// ColourVision: the player's colour-blind setting (the "ColourBlind" preference: "off",
// "protan", "deutan" or "tritan") and the palette it selects from the "palettes" resource.
// Pictures and widgets that show a state by colour ask for their colours by role
// ("battery.full", "leafs.low", ...) and give the ordinary colour, which is what they get with
// the setting off or a role the palette leaves out. Changing the setting stores it and raises
// OnColourVisionChange, on which those components take their colours again, as texts do on a
// language change. A stored value that is none of the four reads as "off".
#include <optional>
#include <string>
#include <string_view>

#include "engine/CallbackList.h"
#include "engine/Color.h"
#include "level/ColourVisionMode.h"

class ColourVision {
public:
    static constexpr std::string_view COLOUR_VISION_VAR_NAME = "ColourBlind";

    // Reads the setting and the palettes (missing or broken palettes leave every colour ordinary).
    static void Init();

    static ColourVisionMode mode();
    // Does nothing when `mode` is the current one; otherwise makes it current, stores it and
    // raises OnColourVisionChange.
    static void SetMode(ColourVisionMode mode);

    // The look after `mode` in the order a settings switch steps through them: off, protan,
    // deutan, tritan, then off again.
    static ColourVisionMode Next(ColourVisionMode mode);

    static std::string_view ModeName(ColourVisionMode mode);
    static std::optional<ColourVisionMode> ModeFromName(std::string_view name);

    // The current palette's colour for `role`, or `ordinary` when it has none.
    static engine::Color Color(std::string_view role, const engine::Color& ordinary);
    // The same with the ordinary colour as RRGGBB text.
    static engine::Color Color(std::string_view role, std::string_view ordinaryHex);

    static engine::CallbackList<>& OnColourVisionChange();
};
