/*
 * Reads a picture's addresses and size hint from JSON.
 */
#include "promo/ImageDescription.h"

namespace {
int IntOf(const engine::Json::Value& obj, const char* key) {
    const auto* v = engine::Json::Find(obj, key);
    if (!v || !v->is_number_integer()) return 0;
    const auto n = v->get<long long>();
    // The range is checked before narrowing, so a huge number cannot wrap into a plausible size:
    // 1000000 is kept, while 1000001 and -1 become 0.
    return n < 0 || n > 1'000'000 ? 0 : static_cast<int>(n);
}
}  // namespace

ImageDescription ImageDescription::FromJson(const engine::Json::Value& json) {
    ImageDescription d;
    if (!json.is_object()) return d;
    if (const auto* u = engine::Json::Find(json, "url"); u && u->is_object()) d.url = LocalizedString(*u);
    d.width = IntOf(json, "width");
    d.height = IntOf(json, "height");
    return d;
}
