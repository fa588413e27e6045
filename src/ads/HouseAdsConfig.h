#pragma once
// HouseAdsConfig: what our in-process house ads serve: the application id and the three unit
// ids they answer to (the "ads" setting), the share of loads each format fills (the "houseAds"
// setting: "banner", "interstitial", "rewarded", each 0 to 1, default 1) and the seed of the
// load delays and fill draws ("seed", else the run's seed), so a seeded run repeats exactly.
#include <cstdint>
#include <string>

#include "engine/Json.h"

struct HouseAdsConfig {
    std::string appId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    double bannerFill = 1.0;
    double interstitialFill = 1.0;
    double rewardedFill = 1.0;
    std::uint64_t seed = 1;

    // From the two members; out-of-range fills are clamped and logged.
    static HouseAdsConfig From(const engine::Json::Value& ads, const engine::Json::Value& houseAds);
    static HouseAdsConfig FromSettings();
};
