#pragma once
// GameDescription: one game of the catalogue of our other games: its pictures, its texts and
// store link per language, and (in this game's own entry) the id of the game it promotes.
#include <string>

#include "engine/Json.h"
#include "localization/LocalizedString.h"
#include "promo/ImageDescription.h"

struct GameDescription {
    std::string id;
    ImageDescription image;
    ImageDescription icon;
    ImageDescription promo;
    LocalizedString title;
    LocalizedString description;
    LocalizedString link;
    std::string crossPromo;

    // From one element of the catalogue's "games"; members of the wrong type read as empty.
    static GameDescription FromJson(const engine::Json::Value& json);
};
