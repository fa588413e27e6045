#pragma once
// Resources: read-only game data under one root folder ("resources/" in the source tree).
// Paths are given without extension, as the game names them ("Levels/preset",
// "Game/Skin1/Nodes/BeginNode"); the loader tries the path itself, then ".json" and ".txt".
// A missing resource gives an empty optional and one log line, never an exception.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // Root comes from SetRoot, else $TIBERON_RESOURCES, else the build's resource folder.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // Whether Root() is a folder with something in it (a game without it has nothing to show).
    static bool RootHasContent();

    // Full file path of an existing resource file, trying the extensions in `extensions`
    // (each with its dot) after the bare path. Empty path when not found.
    static std::filesystem::path Find(std::string_view path,
                                      std::initializer_list<std::string_view> extensions = {".json", ".txt"});
    static std::optional<std::string> LoadText(std::string_view path, bool logMissing = true);
    static bool Exists(std::string_view path);

    // Whole file as bytes; empty optional when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
