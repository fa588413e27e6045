#include "engine/Invariant.h"

#include <cctype>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string Invariant::FormatGeneral(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";
    char buf[64];
    // to_chars never consults the locale; general format drops trailing zeros and picks the
    // exponent form exactly when the decimal exponent is < -4 or >= precision.
    auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::general, significantDigits);
    std::string out(buf, res.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::string Invariant::FormatFloat(float value) {
    // Round to 7 significant digits from the float's own value, as the float writer of the
    // level format does.
    return FormatGeneral(static_cast<double>(value), 7);
}

std::string Invariant::FormatInt(long long value) { return std::to_string(value); }

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<double> Invariant::ParseDouble(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<long long> Invariant::ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    long long v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

double Invariant::RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double r = std::round(value);  // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    return r;
}

double Invariant::RoundHalfEven(double value, int digits) {
    if (!std::isfinite(value) || digits < 0 || digits > 15) return value;
    double scale = std::pow(10.0, digits);
    double scaled = value * scale;
    // Treat values within a rounding error of a half as halves, so 2.675 at 2 digits behaves
    // the way the decimal text suggests.
    double frac = std::fabs(scaled - std::trunc(scaled));
    double r;
    if (std::fabs(frac - 0.5) < 1e-9 * std::max(1.0, std::fabs(scaled)))
        r = 2.0 * std::round(std::trunc(scaled) / 2.0 + (scaled > 0 ? 0.25 : -0.25));
    else
        r = std::round(scaled);
    return r / scale;
}

}  // namespace engine
