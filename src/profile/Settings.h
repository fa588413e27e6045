#pragma once
// Settings: the game's fixed thresholds and its deployment values. The addresses differ per
// store build, so they come from the "config" resource rather than from code; the rating
// thresholds are constants of the game's design.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

class Settings {
public:
    // Completed levels before the first, second and third rating prompt.
    static constexpr int firstLevelsCountToRateUs = 10;
    static constexpr int secondLevelsCountToRateUs = 20;
    static constexpr int thirdLevelsCountToRateUs = 30;

    // Base address of the remote configuration service ("android.json" is appended to it).
    static const std::string& remoteConfigUrl();
    // The game's page in the platform's app store, opened by the rating prompt.
    static const std::string& rateUsURL();

    // Host of the IP-geolocation service ("/json" is appended); HTTPS unless it says "http://".
    static const std::string& geolocationHost();
    // The page that explains how ad partners use the player's data.
    static const std::string& gdprInfoUrl();
    // A member object of the configuration ("ads", "houseAds"), empty when absent or no object.
    static const engine::Json::Value& Section(std::string_view key);
    // Host of the shared-levels service ("levelDB/velmora/" is appended); HTTPS unless it is
    // written "http://". TIBERON_SHARING_HOST and TIBERON_SHARING_KEY, when set, replace the
    // host and the key (tests, a local service).
    static const std::string& sharingHost();
    // The key the shared-levels commands are signed with (shared with the service).
    static const std::string& sharingKey();

    // The runner leaderboards' ids by the runner's task order (at most three); a board whose id
    // is missing or empty is not reported.
    static const std::vector<std::string>& leaderboards();
    // Which game services sign the player in: "local" (kept on this device) or "none".
    static const std::string& gameServices();

    // Host of the catalogue of our other games ("gamesdata/quorvex/quorvexandroid.json" is
    // appended): HTTPS unless it is written "http://", "file:" (under the resources) or
    // "file://"; empty: no catalogue this run.
    static const std::string& promoHost();
    // This game's id in that catalogue.
    static const std::string& gameId();
    // The privacy policy and the maker's web site, opened from the settings and the about list.
    static const std::string& privacyUrl();
    static const std::string& siteUrl();

    // Reads the "config" resource again (after the resource root changed, e.g. in tests).
    static void Reload();
    // Members of `overrides` (a JSON object) replace the configuration's for the rest of the
    // run, also after Reload (the game's --config FILE). Empty on success, else the problem.
    static std::string SetOverrides(std::string_view jsonText);
    static void ClearOverrides();

private:
    struct Values {
        std::string remoteConfigUrl;
        std::string rateUsURL;
        std::string geolocationHost;
        std::string gdprInfoUrl;
        engine::Json::Value root;
        std::string sharingHost;
        std::string sharingKey;
        std::vector<std::string> leaderboards;
        std::string gameServices;
        std::string promoHost;
        std::string gameId;
        std::string privacyUrl;
        std::string siteUrl;
    };
    static engine::Json::Value& Overrides();
    static Values& Current();
    static Values Load();
    static Values LoadResource();
};
