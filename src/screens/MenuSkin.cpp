/*
 * Resolves skin ids against the catalogue, falling back to the default, before they are shown or
 * stored.
 */
#include "screens/MenuSkin.h"

#include "level/Info.h"
#include "profile/Profile.h"

std::string MenuSkin::KnownId(const std::string& id) { return Info::GetSkin(id) ? id : std::string(kDefaultId); }

const SkinInfo* MenuSkin::Get(const std::string& id) {
    if (const SkinInfo* s = Info::GetSkin(id)) return s;
    if (const SkinInfo* s = Info::GetSkin(kDefaultId)) return s;
    // Last resort when the catalogue lacks even the default id: its first skin.
    return Info::skins().empty() ? nullptr : &Info::skins().front();
}

void MenuSkin::MakeCurrent(const std::string& id) { Profile::SetCurrentSkinId(KnownId(id)); }
