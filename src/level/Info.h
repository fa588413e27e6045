#pragma once
// Info: the static store of the catalogues: skins, the preset and strong episode
// lists and the runner episode, loaded once by Init and read-only afterwards; plus the
// built-in template of a new editor level. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/EpisodeInfo.h"
#include "level/LevelInfo.h"
#include "level/LevelsListInfo.h"
#include "level/SkinInfo.h"

class Info {
public:
    // The built-in template of every new custom level: a begin node with one open link, and
    // three tasks the editor cannot change, each of which the level's first plain run to an end
    // meets (run under 100, battery above 50, under a minute), so a new level never asks for
    // what it has not got (bits with no wave to bring them).
    static constexpr std::string_view kEditorLevelTemplate =
        "{\"tsk\":[{\"t\":\"mw\",\"c\":\"<\",\"v\":100},{\"t\":\"bl\",\"c\":\">\",\"v\":50},{\"t\":\"pt\",\"c\":\"<\","
        "\"v\":60}],\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[{\"id\":1,\"t\":\"b\",\"x\":0,\"y\":0,\"nxt\":[{"
        "\"id\":0,\"e\":\"a\"}]}]}]}";

    // Loads "skins", "Levels/preset", "Levels/strong" and "Levels/runner" in that order from
    // the resources (replacing anything loaded before). True when all four were read and every
    // skin colour parsed; otherwise false, each problem logged and kept in LoadErrors().
    static bool Init();
    // Forgets everything loaded (tests).
    static void Clear();
    static bool IsInited();
    static const std::vector<std::string>& LoadErrors();

    static const std::vector<SkinInfo>& skins();
    static const LevelsListInfo& preset();
    static const LevelsListInfo& strong();
    static const EpisodeInfo& runnerEpisode();

    // The first skin with that id, or null.
    static const SkinInfo* GetSkin(std::string_view id);
    // The first level of the runner episode with that id, or null.
    static const LevelIdInfo* GetRunnerLevel(std::string_view id);
    // Runner episode path + "/" + that level's path; empty when there is no such level.
    static std::string GetRunnerLevelPath(std::string_view id);

    // A new level parsed from the built-in template (never null).
    static std::unique_ptr<LevelInfo> GetEditorLevel();
    // A new level parsed from `json` in the same way; null (with `error`) when it cannot be.
    static std::unique_ptr<LevelInfo> GetEditorLevel(std::string_view json, std::string* error = nullptr);
};
