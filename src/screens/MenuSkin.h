#pragma once
// MenuSkin: the catalogue skin a menu screen shows. A skin id the catalogue lacks (a page past
// the catalogue's skins, a damaged record) never reaches the profile: such ids read as skin "1".
#include <string>

class SkinInfo;

class MenuSkin {
public:
    static constexpr const char* kDefaultId = "1";
    // `id` when the catalogue has it, else "1".
    static std::string KnownId(const std::string& id);
    // The catalogue skin of KnownId(id); null only without a catalogue.
    static const SkinInfo* Get(const std::string& id);
    // Makes KnownId(id) the profile's current skin.
    static void MakeCurrent(const std::string& id);
};
