/*
 * Turns resource names into files under one process-wide root and reads them whole. Lookups go
 * through Find, which answers with an empty path for both refused and absent names, so LoadText
 * reports the two alike.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {
std::filesystem::path& RootRef() {
    // The environment is read once, at the first call; an empty variable counts as unset. SetRoot
    // later overwrites this same object.
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("TIBERON_RESOURCES"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(TIBERON_RESOURCE_DIR);
    }();
    return root;
}
}  // namespace

const std::filesystem::path& Resources::Root() { return RootRef(); }
void Resources::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }

bool Resources::RootHasContent() {
    std::error_code ec;
    // is_empty returns false on error, which would pass as content, so ec is tested last.
    return std::filesystem::is_directory(Root(), ec) && !std::filesystem::is_empty(Root(), ec) && !ec;
}

std::filesystem::path Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // Refuse paths that climb out of the root: resource names come from data files.
    std::filesystem::path rel(path);
    for (const auto& part : rel)
        if (part == "..") return {};
    // Joining an absolute path with / would discard the root.
    if (rel.is_absolute()) return {};
    std::filesystem::path base = Root() / rel;
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (auto ext : extensions) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces: "a.b" becomes "a.b.json".
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file sets failbit on ss only, so the result is an empty string, not nullopt.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

std::optional<std::string> Resources::LoadText(std::string_view path, bool logMissing) {
    auto file = Find(path);
    if (file.empty()) {
        if (logMissing) Log::Warn("Resources", "missing resource \"{}\"", path);
        return std::nullopt;
    }
    auto text = ReadFile(file);
    if (!text && logMissing) Log::Warn("Resources", "cannot read \"{}\"", file.string());
    return text;
}

bool Resources::Exists(std::string_view path) { return !Find(path).empty(); }

}  // namespace engine
