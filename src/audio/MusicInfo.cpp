/*
 * Turns the music text into tracks in the order of the JSON array, which matters because
 * SoundManager picks tracks by their index.
 */
#include "audio/MusicInfo.h"

#include "engine/Log.h"

std::vector<MusicInfo> MusicInfo::ReadList(std::string_view text) {
    std::vector<MusicInfo> list;
    auto parsed = engine::Json::Parse(text);
    if (!parsed) {
        engine::Log::Error("Sound", "music list unreadable: {}", parsed.error);
        return list;
    }
    for (const auto& element : engine::Json::GetArray(parsed.value, "music")) {
        MusicInfo info;
        // The size is read before the push, so the first track gets 0 + 1 = 1, one more than its
        // index in the list.
        info.num = static_cast<int>(list.size()) + 1;
        info.name = engine::Json::GetString(element, "name");
        info.title = LocalizedString(engine::Json::GetObject(element, "title"));
        list.push_back(std::move(info));
    }
    return list;
}
