#pragma once
// ZipArchive: packs files into one zip archive (libzip stays behind this seam). Entries are
// named by their path relative to a root folder, with forward slashes, so the archive unpacks
// into the same tree wherever it is opened.
#include <filesystem>
#include <string>
#include <vector>

namespace engine::platform {

class ZipArchive {
public:
    // Writes `archive` anew with `files` (each inside `root`). An archive already there is
    // deleted first, so a failed pack never leaves an older archive looking like the new one.
    // Empty on success (the archive then exists with every file), else the reason in one line.
    static std::string Pack(const std::filesystem::path& archive, const std::filesystem::path& root,
                            const std::vector<std::filesystem::path>& files);
};

}  // namespace engine::platform
