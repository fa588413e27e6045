#pragma once
// LevelsExport: the files of the developer window's export. Each level of the player's own
// lists (tuning, custom, editor) is written as its level text and a line end to
// root/levels/<folder>/<folder>-level-<id>.json, and the files are packed into
// root/levels.zip, with root the preferences store's folder. Every step gives "" or the reason
// it failed, so the window can stop there and say so.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LevelsListProfile;

class LevelsExport {
public:
    struct List {
        const char* folder;
        std::shared_ptr<LevelsListProfile> levels;
    };
    static constexpr const char* kArchiveName = "levels.zip";
    // Longer ids are skipped: with the folder's prefix the name would pass what a file system
    // takes for one name.
    static constexpr size_t kMaxIdLength = 200;

    // The preferences store's folder; empty when the store lives only in memory (nothing of the
    // run is kept on the device, so nothing is exported either).
    static std::filesystem::path Root();
    // The lists exported, in order: "tuning", "custom", "editor" (a list may be null).
    static std::vector<List> Lists();

    // Whether a level id can name a file: only ASCII letters, digits, "-" and "_", not empty,
    // at most kMaxIdLength. Anything else ("/", "..", a space, a dot) could leave the folder or
    // clash with another file.
    static bool IsSafeId(std::string_view id);
    static std::filesystem::path LevelFile(const std::filesystem::path& root, const std::string& folder,
                                           const std::string& id);
    static std::filesystem::path ArchiveFile(const std::filesystem::path& root) { return root / kArchiveName; }

    // Creates root/levels/<folder> of every list when missing.
    static std::string MakeFolders(const std::filesystem::path& root);
    // Writes every level of the list (replacing a file already there) and adds its path to
    // `filePaths` unless it is there. A level whose id cannot name a file, or whose text cannot
    // be read, is skipped with a log line.
    static std::string SaveLevels(const std::filesystem::path& root, const std::string& folder,
                                  LevelsListProfile& levelsList, std::vector<std::filesystem::path>& filePaths);
    // Packs the files into the archive, entries named relative to root
    // ("levels/editor/editor-level-1.json").
    static std::string Pack(const std::filesystem::path& root, const std::vector<std::filesystem::path>& filePaths);
};
