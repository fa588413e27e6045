/*
 * Writes the levels of three profile lists as JSON files below the folder of the preferences store
 * and packs them into one zip there. The class keeps no state between calls: the root, and one
 * vector of paths that grows from list to list, are handed from step to step. MakeFolders has to
 * run before SaveLevels, because opening a file for writing does not create its folder, and Pack
 * comes last with the collected paths.
 */
#include "devtools/LevelsExport.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/platform/ZipArchive.h"
#include "profile/LevelsListProfile.h"
#include "profile/Profile.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kTag = "Export";
}  // namespace

// The caller has to stop on an empty root: joined with "levels" it gives a relative path, which
// would put the files under the working directory.
fs::path LevelsExport::Root() {
    const fs::path& store = engine::Preferences::Current().file();
    return store.empty() ? fs::path() : store.parent_path();
}

std::vector<LevelsExport::List> LevelsExport::Lists() {
    return {{"tuning", Profile::tuning}, {"custom", Profile::custom}, {"editor", Profile::editor}};
}

// The plain ranges do not depend on the locale, and the bytes of a non-ASCII letter in UTF-8 fall
// outside them.
bool LevelsExport::IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

fs::path LevelsExport::LevelFile(const fs::path& root, const std::string& folder, const std::string& id) {
    return root / "levels" / folder / (folder + "-level-" + id + ".json");
}

std::string LevelsExport::MakeFolders(const fs::path& root) {
    for (const List& list : Lists()) {
        const fs::path folder = root / "levels" / list.folder;
        std::error_code ec;
        fs::create_directories(folder, ec);
        // create_directories also returns false for a folder that already exists, so the error
        // code and the path itself decide here, not that result.
        if (ec || !fs::is_directory(folder, ec)) return "cannot make " + folder.string() + ": " + ec.message();
    }
    return {};
}

std::string LevelsExport::SaveLevels(const fs::path& root, const std::string& folder, LevelsListProfile& levelsList,
                                     std::vector<fs::path>& filePaths) {
    // The list may change while levels load: walk over the ids as they were.
    std::vector<std::string> ids;
    for (const auto& level : levelsList.levels())
        if (level) ids.push_back(level->id());
    for (const std::string& id : ids) {
        if (!IsSafeId(id)) {
            engine::Log::Warn(kTag, "{} level \"{}\" skipped: its id cannot name a file", folder, id.substr(0, 80));
            continue;
        }
        auto level = levelsList.LoadLevelInfo(id);
        if (!level || !level->info()) {
            engine::Log::Warn(kTag, "{} level {} skipped: it cannot be read", folder, id);
            continue;
        }
        const fs::path file = LevelFile(root, folder, id);
        // A repeated id writes the same file again but is listed once. The path is noted before
        // the write, so after a failure the vector may name a missing or half-written file.
        if (std::find(filePaths.begin(), filePaths.end(), file) == filePaths.end()) filePaths.push_back(file);
        std::error_code ec;
        fs::remove(file, ec);
        if (ec) return "cannot replace " + file.string() + ": " + ec.message();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << level->info()->GetJSON() << '\n';
        out.close();
        // The stream buffers its output, so a full disk may show only when close flushes it; the
        // state is therefore tested after close.
        if (!out) return "cannot write " + file.string();
    }
    return {};
}

std::string LevelsExport::Pack(const fs::path& root, const std::vector<fs::path>& filePaths) {
    return engine::platform::ZipArchive::Pack(ArchiveFile(root), root, filePaths);
}
