/*
 * Keeps the catalogues in one static store that Init fills and the getters expose by reference. A
 * catalogue that cannot be loaded leaves a noted error and a null JSON value, and loading goes on
 * with the next one. Lookups return pointers into the store, so they hold only until the next Init
 * or Clear.
 */
#include "level/Info.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
struct Store {
    bool inited = false;
    std::vector<SkinInfo> skins;
    LevelsListInfo preset;
    LevelsListInfo strong;
    EpisodeInfo runnerEpisode;
    std::vector<std::string> errors;
};

// The store is built on first use, so it does not depend on the order in which other statics are
// initialised.
Store& S() {
    static Store store;
    return store;
}

// The catalogue at `path` as a JSON object; null value (and an error noted) otherwise.
engine::Json::Value LoadObject(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        S().errors.push_back("missing catalogue \"" + std::string(path) + "\"");
        return nullptr;
    }
    auto parsed = engine::Json::Parse(*text);
    if (!parsed.ok) {
        S().errors.push_back("catalogue \"" + std::string(path) + "\" is not valid JSON: " + parsed.error);
        return nullptr;
    }
    if (!parsed.value.is_object()) {
        S().errors.push_back("catalogue \"" + std::string(path) + "\" is not a JSON object");
        return nullptr;
    }
    // Without the move the whole JSON tree would be copied, as a member of a local is not moved
    // implicitly.
    return std::move(parsed.value);
}
}  // namespace

bool Info::Init() {
    // Clearing assigns a fresh store to the same object, so the reference taken next stays valid
    // and old errors do not affect the result.
    Clear();
    Store& s = S();

    engine::Json::Value skins = LoadObject("skins");
    for (const auto& skin : engine::Json::GetArray(skins, "skn")) {
        std::string error;
        s.skins.emplace_back(skin, &error);
        // A skin with an error stays in the list.
        if (!error.empty()) s.errors.push_back(error);
    }
    s.preset = LevelsListInfo::FromJSON(LoadObject("Levels/preset"));
    s.strong = LevelsListInfo::FromJSON(LoadObject("Levels/strong"));
    s.runnerEpisode = EpisodeInfo(LoadObject("Levels/runner"));

    for (const auto& e : s.errors) engine::Log::Error("Info", "{}", e);
    // Set even after errors; the return value or the error list tells whether loading succeeded.
    s.inited = true;
    return s.errors.empty();
}

void Info::Clear() { S() = Store(); }
bool Info::IsInited() { return S().inited; }
const std::vector<std::string>& Info::LoadErrors() { return S().errors; }

const std::vector<SkinInfo>& Info::skins() { return S().skins; }
const LevelsListInfo& Info::preset() { return S().preset; }
const LevelsListInfo& Info::strong() { return S().strong; }
const EpisodeInfo& Info::runnerEpisode() { return S().runnerEpisode; }

const SkinInfo* Info::GetSkin(std::string_view id) {
    for (const auto& skin : S().skins)
        if (skin.id == id) return &skin;
    return nullptr;
}

const LevelIdInfo* Info::GetRunnerLevel(std::string_view id) { return S().runnerEpisode.GetLevel(id); }

std::string Info::GetRunnerLevelPath(std::string_view id) {
    const LevelIdInfo* level = GetRunnerLevel(id);
    if (!level) return {};
    // Episode path "a" and level path "b" give "a/b".
    return S().runnerEpisode.path + "/" + level->path;
}

std::unique_ptr<LevelInfo> Info::GetEditorLevel() {
    auto level = LevelInfo::Parse(kEditorLevelTemplate);
    // An empty level, not marked as loaded, stands in if the template fails to parse, which keeps
    // the result non-null.
    return level ? std::move(level) : std::make_unique<LevelInfo>();
}

std::unique_ptr<LevelInfo> Info::GetEditorLevel(std::string_view json, std::string* error) {
    return LevelInfo::Parse(json, error);
}
