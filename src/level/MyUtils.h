#pragma once
// MyUtils: the small shared helpers that records and screens use: colour text
// (RRGGBB), rounding with halves to even, and the plural rule of unit words.
// This is the one MyUtils of the game; add further shared helpers here.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector3.h"

class MyUtils {
public:
    // "eb4747" -> (0xeb, 0x47, 0x47) / 255 with alpha 1; characters after the sixth ignored,
    // case-insensitive, no leading mark. None when shorter than six characters or not hex.
    static std::optional<engine::Color> HexToColor(std::string_view text) { return engine::Color::FromHex(text); }
    // The same as bytes with alpha 255.
    static std::optional<engine::Color32> HexToColor32(std::string_view text) { return engine::Color::FromHex32(text); }
    // Six upper-case hex digits of floor(channel * 255), alpha dropped ("EB4747").
    static std::string ColorToHex(const engine::Color& color) { return engine::Color::ToHex(color); }
    static std::string ColorToHex(const engine::Color32& color) { return engine::Color::ToHex(color); }

    // value * 10^digits rounded to the nearest integer (halves to even), divided by 10^digits.
    static double RoundTo(double value, int digits);
    static float RoundTo(float value, int digits) { return static_cast<float>(RoundTo(static_cast<double>(value), digits)); }
    static engine::Vector3 RoundTo(const engine::Vector3& v, int digits) {
        return {RoundTo(v.x, digits), RoundTo(v.y, digits), RoundTo(v.z, digits)};
    }

    // Plural rule for a count n: n mod 100 in 11..19 -> five; else n mod 10 in
    // 2..4 -> two; else n mod 10 == 1 -> one; else five. Negative counts give five.
    // This is the Russian-style rule on its own; words shown to the player go through
    // Plural::GetUnits (localization), which follows the grammar of the current language.
    static const std::string& GetUnits(long long n, const std::string& one, const std::string& two,
                                       const std::string& five);
};
