/*
 * Builds a game description from one catalogue element, passing its pictures to ImageDescription
 * and its per-language texts to LocalizedString.
 */
#include "promo/GameDescription.h"

namespace {
LocalizedString TextsOf(const engine::Json::Value& obj, const char* key) {
    const auto* v = engine::Json::Find(obj, key);
    return v && v->is_object() ? LocalizedString(*v) : LocalizedString();
}
ImageDescription ImageOf(const engine::Json::Value& obj, const char* key) {
    const auto* v = engine::Json::Find(obj, key);
    return v ? ImageDescription::FromJson(*v) : ImageDescription();
}
}  // namespace

GameDescription GameDescription::FromJson(const engine::Json::Value& json) {
    GameDescription d;
    // An element that is not an object gives a description with an empty id, not an error, so a
    // caller that must tell the two apart has to check first, as Quorvex::Parse does.
    if (!json.is_object()) return d;
    d.id = engine::Json::GetString(json, "id");
    d.image = ImageOf(json, "image");
    d.icon = ImageOf(json, "icon");
    d.promo = ImageOf(json, "promo");
    d.title = TextsOf(json, "title");
    d.description = TextsOf(json, "description");
    d.link = TextsOf(json, "link");
    d.crossPromo = engine::Json::GetString(json, "crossPromo");
    return d;
}
