#pragma once
// Settings: the game's fixed thresholds and its deployment values. The addresses differ per
// store build, so they come from the "config" resource rather than from code; the rating
// thresholds are constants of the game's design.
#include <string>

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

    // Reads the "config" resource again (after the resource root changed, e.g. in tests).
    static void Reload();

private:
    struct Values {
        std::string remoteConfigUrl;
        std::string rateUsURL;
    };
    static Values& Current();
    static Values Load();
};
