/*
 * Builds one set of configuration values on first use and serves it to the program through static
 * getters. A load starts from the "config" resource, lays the overrides over it by key, copies the
 * known keys into fields, and lets two environment variables replace the sharing host and key
 * last. The overrides are held apart from the loaded values, so a reload reads the resource afresh
 * and still applies them. Nothing here takes a lock, so a reload must not run while another thread
 * reads.
 */
#include "profile/Settings.h"

#include <cstdlib>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using engine::Json;
using engine::Log;

namespace {
constexpr const char* kTag = "Settings";
constexpr const char* kResource = "config";
constexpr const char* kDefaultGeolocationHost = "https://geo.tiberon.example";

// A missing key, a value that is not text and an empty text end alike: one logged error and an
// empty string, so callers need only test for empty.
std::string ReadAddress(const Json::Value& root, const char* key) {
    const Json::Value* v = Json::Find(root, key);
    if (!v || !v->is_string() || v->get_ref<const std::string&>().empty()) {
        Log::Error(kTag, "\"{}\" has no text \"{}\"; the feature that needs it stays off", kResource, key);
        return {};
    }
    return v->get<std::string>();
}
}  // namespace

// The environment is read last and so wins over both the resource and the overrides; a variable
// set to an empty text counts as unset.
Settings::Values Settings::Load() {
    Values values = LoadResource();
    if (const char* host = std::getenv("TIBERON_SHARING_HOST"); host && *host) values.sharingHost = host;
    if (const char* key = std::getenv("TIBERON_SHARING_KEY"); key && *key) values.sharingKey = key;
    return values;
}

Settings::Values Settings::LoadResource() {
    Values values;
    // Remains an empty object when the resource is missing or unusable, so overrides can still be
    // added by key.
    values.root = Json::Value::object();
    if (auto text = engine::Resources::LoadText(kResource)) {
        auto parsed = Json::Parse(*text);
        if (parsed && parsed.value.is_object())
            values.root = std::move(parsed.value);
        else
            Log::Error(kTag, "\"{}\" is not a JSON object: {}", kResource, parsed.error);
    }
    // Members are replaced whole, not merged: overriding "ads" with {"a":1} drops whatever else
    // the resource had under "ads".
    for (const auto& [key, value] : Overrides().items()) values.root[key] = value;
    values.remoteConfigUrl = ReadAddress(values.root, "remoteConfigUrl");
    values.rateUsURL = ReadAddress(values.root, "rateUsURL");
    values.geolocationHost = Json::GetString(values.root, "geolocationHost", kDefaultGeolocationHost);
    // Catches a key that is present with an empty text.
    if (values.geolocationHost.empty()) values.geolocationHost = kDefaultGeolocationHost;
    values.gdprInfoUrl = Json::GetString(values.root, "gdprInfoUrl");
    // By position: a missing or empty id leaves its board out without moving the others.
    for (const auto& id : Json::GetArray(values.root, "leaderboards"))
        if (values.leaderboards.size() < 3) values.leaderboards.push_back(id.is_string() ? id.get<std::string>() : "");
    values.gameServices = Json::GetString(values.root, "gameServices", "local");
    values.promoHost = Json::GetString(values.root, "promoHost");
    values.gameId = Json::GetString(values.root, "gameId");
    values.privacyUrl = Json::GetString(values.root, "privacyUrl");
    values.siteUrl = Json::GetString(values.root, "siteUrl");
    values.sharingHost = ReadAddress(values.root, "sharingHost");
    values.sharingKey = ReadAddress(values.root, "sharingKey");
    return values;
}

Json::Value& Settings::Overrides() {
    static Json::Value overrides = Json::Value::object();
    return overrides;
}

// Both checks come before the assignment, so a bad text leaves the earlier overrides in force. A
// good one replaces the earlier set rather than adding to it.
std::string Settings::SetOverrides(std::string_view jsonText) {
    auto parsed = Json::Parse(jsonText);
    if (!parsed) return "not JSON: " + parsed.error;
    if (!parsed.value.is_object()) return "not a JSON object";
    Overrides() = std::move(parsed.value);
    Reload();
    return {};
}

void Settings::ClearOverrides() {
    Overrides() = Json::Value::object();
    Reload();
}

const std::string& Settings::geolocationHost() { return Current().geolocationHost; }
const std::string& Settings::gdprInfoUrl() { return Current().gdprInfoUrl; }

// The result may point into root, which a reload replaces, so fetch the section again afterwards
// instead of keeping the reference.
const Json::Value& Settings::Section(std::string_view key) {
    const Json::Value* v = Json::Find(Current().root, key);
    return v && v->is_object() ? *v : Json::EmptyObject();
}

Settings::Values& Settings::Current() {
    static Values values = Load();
    return values;
}

const std::string& Settings::remoteConfigUrl() { return Current().remoteConfigUrl; }
const std::string& Settings::rateUsURL() { return Current().rateUsURL; }
const std::string& Settings::sharingHost() { return Current().sharingHost; }
const std::string& Settings::sharingKey() { return Current().sharingKey; }
const std::vector<std::string>& Settings::leaderboards() { return Current().leaderboards; }
const std::string& Settings::gameServices() { return Current().gameServices; }
const std::string& Settings::promoHost() { return Current().promoHost; }
const std::string& Settings::gameId() { return Current().gameId; }
const std::string& Settings::privacyUrl() { return Current().privacyUrl; }
const std::string& Settings::siteUrl() { return Current().siteUrl; }
void Settings::Reload() { Current() = Load(); }
