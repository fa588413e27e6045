#pragma once
// ImageDescription: one picture of the catalogue of our other games: an address per language
// (relative ones count from the catalogue's own address) and the size the catalogue gives it,
// which is only a hint: pictures are decoded at their own size.
#include "engine/Json.h"
#include "localization/LocalizedString.h"

struct ImageDescription {
    LocalizedString url;
    int width = 0;
    int height = 0;

    // From the catalogue's {"url": {code: address}, "width": N, "height": N}; members of the
    // wrong type read as empty or 0.
    static ImageDescription FromJson(const engine::Json::Value& json);
};
