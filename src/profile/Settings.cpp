/*
 * Reads two addresses from a JSON resource at first use and hands them out by reference. A missing
 * or unusable resource, or a missing key, leaves the address empty.
 */
#include "profile/Settings.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using engine::Json;
using engine::Log;

namespace {
constexpr const char* kTag = "Settings";
constexpr const char* kResource = "config";

std::string ReadAddress(const Json::Value& root, const char* key) {
    const Json::Value* v = Json::Find(root, key);
    // The type test must precede get_ref, which throws when the value is not a string.
    if (!v || !v->is_string() || v->get_ref<const std::string&>().empty()) {
        Log::Error(kTag, "\"{}\" has no text \"{}\"; the feature that needs it stays off", kResource, key);
        return {};
    }
    return v->get<std::string>();
}
}  // namespace

Settings::Values Settings::Load() {
    Values values;
    auto text = engine::Resources::LoadText(kResource);
    if (!text) return values;
    auto parsed = Json::Parse(*text);
    if (!parsed || !parsed.value.is_object()) {
        Log::Error(kTag, "\"{}\" is not a JSON object: {}", kResource, parsed.error);
        return values;
    }
    values.remoteConfigUrl = ReadAddress(parsed.value, "remoteConfigUrl");
    values.rateUsURL = ReadAddress(parsed.value, "rateUsURL");
    return values;
}

Settings::Values& Settings::Current() {
    // Loaded once, on the first call. Reload assigns into this same object, so references handed
    // out earlier stay valid but show the new text.
    static Values values = Load();
    return values;
}

const std::string& Settings::remoteConfigUrl() { return Current().remoteConfigUrl; }
const std::string& Settings::rateUsURL() { return Current().rateUsURL; }
void Settings::Reload() { Current() = Load(); }
