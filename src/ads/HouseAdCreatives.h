#pragma once
// HouseAdCreatives: the house ads' creatives, each advertising one of the game's own features,
// with its picture "Ads/<id>" and its texts "HouseAd_<Id>_Title" / "HouseAd_<Id>_Message".
// A personalised request picks by the player's progress (read only); a non-personalised one
// takes the next of a fixed rotation and reads nothing of the player.
// strings: HouseAd_{Skips|Boosters|Skins|Strong|Runner}_{Title|Message} HouseAd_CloseIn HouseAd_RewardIn
#include <array>
#include <string>
#include <string_view>

class HouseAdCreatives {
public:
    static constexpr std::array<std::string_view, 5> kIds = {"skips", "boosters", "skins", "strong", "runner"};

    static std::string_view Personalized();
    static std::string_view Rotation(unsigned index) { return kIds[index % kIds.size()]; }
    // The picture resource and the text keys of a creative.
    static std::string Picture(std::string_view id) { return "Ads/" + std::string(id); }
    static std::string TitleKey(std::string_view id);
    static std::string MessageKey(std::string_view id);
};
