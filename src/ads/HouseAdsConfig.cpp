/*
 * Turns the "ads" and "houseAds" settings into one HouseAdsConfig. FromSettings hands both
 * sections to From, which takes the ids as they stand, passes each format's share through Fill and
 * settles the seed.
 */
#include "ads/HouseAdsConfig.h"

#include <algorithm>

#include "engine/Log.h"
#include "profile/Settings.h"
#include "runtime/GameRandom.h"

using engine::Json;

namespace {

// A bad share does not stop the ads: a missing key gives 1 silently, a value that is not a number
// gives 1 with a warning, and a number is clamped, so 1.7 becomes 1 and -0.2 becomes 0, also with
// a warning.
double Fill(const Json::Value& houseAds, const char* key) {
    const Json::Value* v = Json::Find(houseAds, key);
    if (!v) return 1.0;
    if (!v->is_number()) {
        engine::Log::Warn("Ads", "\"houseAds\".\"{}\" is not a number; 1 is used", key);
        return 1.0;
    }
    double fill = v->get<double>();
    double clamped = std::clamp(fill, 0.0, 1.0);
    if (fill != clamped) engine::Log::Warn("Ads", "\"houseAds\".\"{}\" = {} is outside 0..1; {} is used", key, fill, clamped);
    return clamped;
}

}  // namespace

HouseAdsConfig HouseAdsConfig::From(const Json::Value& ads, const Json::Value& houseAds) {
    HouseAdsConfig c;
    c.appId = Json::GetString(ads, "appId");
    c.bannerId = Json::GetString(ads, "bannerId");
    c.interstitialId = Json::GetString(ads, "interstitialId");
    c.rewardedId = Json::GetString(ads, "rewardedId");
    c.bannerFill = Fill(houseAds, "banner");
    c.interstitialFill = Fill(houseAds, "interstitial");
    c.rewardedFill = Fill(houseAds, "rewarded");
    // The run's seed unless the setting names one (tiberon --seed N makes every run repeat).
    c.seed = Json::Has(houseAds, "seed") ? static_cast<std::uint64_t>(Json::GetLong(houseAds, "seed", 1)) : GameRandom::RandomSeed();
    return c;
}

HouseAdsConfig HouseAdsConfig::FromSettings() { return From(Settings::Section("ads"), Settings::Section("houseAds")); }
