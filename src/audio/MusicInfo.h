#pragma once
// MusicInfo: one track of the music list: its place in the list (from 1), its clip name under
// "Music/" and its title in every language.
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizedString.h"

class MusicInfo {
public:
    int num = 0;
    std::string name;
    LocalizedString title;

    // The tracks of a "music" resource text ({"music": [{"name": ..., "title": {...}}, ...]})
    // in play order, one per element. Broken text or a missing list gives no tracks (logged).
    static std::vector<MusicInfo> ReadList(std::string_view text);
};
