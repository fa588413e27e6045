/*
 * Measures a level against the limits, first as a byte count and then as a parsed tree, and
 * answers null or one line about the first excess found. The walk goes from the level to its
 * routines, and in each through the nodes, waves and details. Arrays are fetched through
 * LevelText, so a member of the wrong shape counts as empty and not as an error.
 */
#include "level/LevelLimits.h"

#include <fmt/format.h>

#include "engine/Utf8.h"
#include "level/LevelText.h"

namespace {
using Value = engine::Json::Value;

// Why a text member of `obj` is too long, or null; `what` names the record.
std::optional<std::string> CheckText(const Value& obj, const char* key, std::size_t limit, const std::string& what) {
    const Value* v = engine::Json::Find(obj, key);
    if (!v || !v->is_string()) return std::nullopt;  // numbers are short, other shapes read as empty
    const std::string& text = v->get_ref<const std::string&>();
    // The cheap byte count settles short texts. 5000 bytes of two-byte letters go on to the real
    // count, give 2500 characters and pass a limit of 4096.
    if (text.size() <= limit) return std::nullopt;  // no more characters than bytes
    const std::size_t length = engine::Utf8::Length(text);
    if (length <= limit) return std::nullopt;
    return fmt::format("{}: \"{}\" is {} characters long (at most {})", what, key, length, limit);
}

std::optional<std::string> CheckCount(std::size_t count, std::size_t limit, const std::string& what, const char* items) {
    // The limit itself is allowed: 100 tasks pass, 101 give "level has 101 tasks (at most 100)".
    if (count <= limit) return std::nullopt;
    return fmt::format("{} has {} {} (at most {})", what, count, items, limit);
}

std::string RoutineName(const Value& routine, std::size_t index) {
    return fmt::format("routine {}", routine.is_object() ? LevelText::ReadInt(routine, "id") : static_cast<int>(index));
}
}  // namespace

std::optional<std::string> LevelLimits::CheckTextSize(std::size_t bytes) {
    if (bytes <= kMaxTextBytes) return std::nullopt;
    return fmt::format("level text is too big ({} bytes, at most {})", bytes, kMaxTextBytes);
}

std::optional<std::string> LevelLimits::Check(const Value& level) {
    // Not reported here: LevelInfo::ParseText refuses a non-object itself before it calls this.
    if (!level.is_object()) return std::nullopt;
    if (auto e = CheckText(level, "id", kMaxIdLength, "level")) return e;
    if (auto e = CheckCount(LevelText::ReadArray(level, "tsk").size(), kMaxTasks, "level", "tasks")) return e;
    const Value& routines = LevelText::ReadArray(level, "rtn");
    if (auto e = CheckCount(routines.size(), kMaxRoutines, "level", "routines")) return e;
    // The sum is needed besides the limit for each routine: five routines of 4500 nodes stay under
    // 5000 each, but their 22500 together exceed 20000.
    std::size_t allNodes = 0;
    for (const Value& routine : routines)
        if (routine.is_object()) allNodes += LevelText::ReadArray(routine, "nod").size();
    if (auto e = CheckCount(allNodes, kMaxNodes, "level", "nodes")) return e;
    for (std::size_t r = 0; r < routines.size(); ++r) {
        const Value& routine = routines[r];
        // Such an entry has already counted towards kMaxRoutines; it just has no members to
        // measure.
        if (!routine.is_object()) continue;
        const std::string name = RoutineName(routine, r);
        const Value& nodes = LevelText::ReadArray(routine, "nod");
        if (auto e = CheckCount(nodes.size(), kMaxNodesPerRoutine, name, "nodes")) return e;
        for (const Value& node : nodes) {
            if (!node.is_object()) continue;
            const std::string where = fmt::format("node {} of {}", LevelText::ReadInt(node, "id"), name);
            if (auto e = CheckCount(LevelText::ReadArray(node, "nxt").size(), kMaxLinksPerNode, where, "links")) return e;
            // NodeInfo keeps these two as text, while "t", "f" and a link's "e" end up as enum
            // values, so their length is not limited here.
            for (const char* key : {"k", "v"})
                if (auto e = CheckText(node, key, kMaxTextLength, where)) return e;
        }
        if (auto e = CheckCount(LevelText::ReadArray(routine, "enm").size(), kMaxWavesPerRoutine, name, "enemy waves"))
            return e;
        const Value& details = LevelText::ReadArray(routine, "dtl");
        if (auto e = CheckCount(details.size(), kMaxDetailsPerRoutine, name, "details")) return e;
        for (const Value& detail : details) {
            if (!detail.is_object()) continue;
            const std::string where = fmt::format("detail {} of {}", LevelText::ReadInt(detail, "id"), name);
            for (const char* key : {"k", "txt"})
                if (auto e = CheckText(detail, key, kMaxTextLength, where)) return e;
        }
    }
    return std::nullopt;
}
