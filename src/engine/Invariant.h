#pragma once
// Invariant: culture-independent number text and the rounding rules shared by the game.
// Floats are written in the general form with at most 7 significant digits ("2.5", "-1.25",
// "1E+07", "1E-05"); parsing accepts "." only and never depends on the process locale.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Invariant {
public:
    // General form, 7 significant digits, no trailing zeros, upper-case exponent with sign and at
    // least two digits, used when the decimal exponent is >= 7 or < -4. -0 writes "0".
    static std::string FormatFloat(float value);
    // Same rules with a custom number of significant digits (15 for doubles).
    static std::string FormatGeneral(double value, int significantDigits);
    static std::string FormatInt(long long value);

    // Whole text must be a number (surrounding white space allowed). No locale involved.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<long long> ParseInt(std::string_view text);

    // Round to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfEven(double value);
    // Round to `digits` decimals, halves to even (as banker's rounding does).
    static double RoundHalfEven(double value, int digits);
    static int RoundToInt(double value) { return static_cast<int>(RoundHalfEven(value)); }
};

}  // namespace engine
