#pragma once
// Color: an RGBA colour of four floats in 0..1, header-only. The game writes colours as six
// hexadecimal digits RRGGBB with alpha 1 ("eb4747"); FromHex reads that form (characters after
// the sixth ignored, case-insensitive, no leading mark) and ToHex writes six upper-case digits
// of floor(channel * 255), alpha dropped.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color& o) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Per-channel linear blend, alpha included; t clamped to 0..1.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(x, y, t);
    }
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Bytes rounded to nearest, clamped to 0..255.
    Color32 ToColor32() const {
        auto byte = [](float v) {
            v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
            return static_cast<std::uint8_t>(std::lround(v * 255.0f));
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    static constexpr Color FromColor32(const Color32& c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }

    // "RRGGBB" (and anything after) -> bytes with alpha 255; empty when shorter than six
    // characters or a pair is not hexadecimal.
    static std::optional<Color32> FromHex32(std::string_view text) {
        if (text.size() < 6) return std::nullopt;
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int v[6];
        for (int i = 0; i < 6; ++i) {
            v[i] = nibble(text[static_cast<size_t>(i)]);
            if (v[i] < 0) return std::nullopt;
        }
        return Color32{static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
                       static_cast<std::uint8_t>(v[4] * 16 + v[5]), 255};
    }
    // "RRGGBB" -> each pair / 255, alpha 1; empty on failure (see FromHex32).
    static std::optional<Color> FromHex(std::string_view text) {
        auto c = FromHex32(text);
        if (!c) return std::nullopt;
        return Color{c->r / 255.0f, c->g / 255.0f, c->b / 255.0f, 1.0f};
    }

    // Six upper-case hexadecimal digits of floor(channel * 255), channels clamped to 0..255.
    static std::string ToHex(const Color& c) {
        auto byte = [](float v) {
            double f = std::floor(static_cast<double>(v) * 255.0);
            if (!(f >= 0.0)) f = 0.0;  // also NaN
            if (f > 255.0) f = 255.0;
            return static_cast<std::uint8_t>(f);
        };
        return ToHex(Color32{byte(c.r), byte(c.g), byte(c.b), 255});
    }
    static std::string ToHex(const Color32& c) {
        static const char digits[] = "0123456789ABCDEF";
        std::string out(6, '0');
        const std::uint8_t bytes[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) {
            out[static_cast<size_t>(2 * i)] = digits[bytes[i] >> 4];
            out[static_cast<size_t>(2 * i + 1)] = digits[bytes[i] & 15];
        }
        return out;
    }
};

}  // namespace engine
