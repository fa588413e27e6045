/*
 * Turns the screen size into a single zoom factor by comparing it with a reference resolution,
 * blending the width and height ratios as template fields direct.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"

namespace engine {

TIBERON_COMPONENT(CanvasScaler);

// Averaging the logarithms blends the ratios geometrically: 1080 x 2400 against 1080 x 1920 at
// match 0.5 gives ratios 1 and 1.25, so about 1.118.
float CanvasScaler::ScaleFactor(int w, int h) const {
    // The negated tests also catch NaN; unusable sizes give scale 1 instead of reaching the
    // logarithm or a division by zero.
    if (w <= 0 || h <= 0 || !(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    double lw = std::log2(w / static_cast<double>(referenceResolution.x));
    double lh = std::log2(h / static_cast<double>(referenceResolution.y));
    return static_cast<float>(std::pow(2.0, (1.0 - m) * lw + m * lh));
}

void CanvasScaler::LoadFields(const TemplateFields& f) {
    referenceResolution = f.Vector("referenceResolution", referenceResolution);
    matchWidthOrHeight = f.Float("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
