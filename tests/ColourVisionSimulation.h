#pragma once
// How a colour looks to people with one of the three common colour-vision deficiencies: the
// full-severity matrices of Machado, Oliveira and Fernandes (2009), applied in linear light.
#include <algorithm>
#include <array>
#include <cmath>

namespace cvd {

using Matrix = std::array<float, 9>;  // rows of linear R, G, B

constexpr Matrix kTypical = {1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr Matrix kProtanopia = {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f,
                                0.099216f, -0.003882f, -0.048116f, 1.051998f};
constexpr Matrix kDeuteranopia = {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f,
                                  0.047413f, -0.011820f, 0.042940f, 0.968881f};
constexpr Matrix kTritanopia = {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f,
                                0.147602f, 0.004733f, 0.691367f, 0.303900f};

inline float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// Linear r, g, b (0..1) as seen through `m`, clamped.
inline std::array<float, 3> Seen(float r, float g, float b, const Matrix& m) {
    std::array<float, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(m[i * 3] * r + m[i * 3 + 1] * g + m[i * 3 + 2] * b, 0.0f, 1.0f);
    return out;
}

// Relative luminance of an sRGB colour (components 0..1) as seen through `m`.
inline float Luminance(float r, float g, float b, const Matrix& m) {
    const auto s = Seen(Linear(r), Linear(g), Linear(b), m);
    return 0.2126f * s[0] + 0.7152f * s[1] + 0.0722f * s[2];
}

}  // namespace cvd
