#include "ads/HouseAdCreatives.h"

#include <cctype>

#include "profile/PresetLevelsProfile.h"
#include "profile/Profile.h"

namespace {

std::string Capitalized(std::string_view id) {
    std::string s(id);
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace

std::string_view HouseAdCreatives::Personalized() {
    // What the player would miss most: skips when out of them, boosters when out of both,
    // then the skins of the campaign, the harder episodes and finally the endless runner.
    if (Profile::skipsCount() <= 0) return "skips";
    if (Profile::chargesCount() <= 0 && Profile::debuggersCount() <= 0) return "boosters";
    int completed = Profile::preset ? Profile::preset->GetCompletedLevelsCount() : 0;
    if (completed < 16) return "skins";
    if (completed < 32) return "strong";
    return "runner";
}

std::string HouseAdCreatives::TitleKey(std::string_view id) { return "HouseAd_" + Capitalized(id) + "_Title"; }
std::string HouseAdCreatives::MessageKey(std::string_view id) { return "HouseAd_" + Capitalized(id) + "_Message"; }
