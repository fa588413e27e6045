/*
 * Turns the service's answer into a LevelSharingResult by two routes that share ReadLevel.
 * FromBody is strict: it checks the size, the JSON and the field types, and one bad level refuses
 * the whole answer. The constructor from a parsed object is lenient: it drops bad levels and keeps
 * the rest.
 */
#include "sharing/LevelSharingResult.h"

#include "level/LevelLimits.h"

namespace {

using engine::Json;

// Builds the result in one pass and does not search the replacement text again. `from` must not be
// empty, or the search would never advance.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size()) {
        out.append(text, at, hit - at);
        out.append(to);
    }
    out.append(text, at, std::string::npos);
    text.swap(out);
}

// The service's older answers carried each level as an escaped string; undoing the escapes
// in this order turns them into nested objects.
std::string UndoLegacyEscapes(std::string_view body) {
    // Works on raw text without regard to where strings begin and end, so FromBody tries it only
    // after the body fails to parse as it came.
    std::string text(body);
    ReplaceAll(text, "\\n", "");
    ReplaceAll(text, "\\\"", "\"");
    // For example "{\"id\":5}" has become "{"id":5}" by now, and these last two steps leave
    // {"id":5}.
    ReplaceAll(text, "\"{", "{");
    ReplaceAll(text, "}\"", "}");
    return text;
}

LevelSharingResult Refused(const std::string& why) { return LevelSharingResult("error", why); }

// Why one answer level cannot be taken, or "" when it can.
std::string ReadLevel(const Json::Value& node, SharedLevelInfo& level) {
    if (!node.is_object()) return "a level of the answer is not an object";
    const Json::Value* id = Json::Find(node, "id");
    if (!id || !(id->is_string() || id->is_number_integer())) return "a level of the answer has no id";
    // `level` is filled as reading goes on, so it is only partly set when a reason is returned;
    // both callers then discard it.
    level.id = Json::AsString(*id);
    int status = Json::GetInt(node, "status");
    // Numbers outside 0 to 3 have no status to stand for, so a 7 reads as NotShared.
    level.status = (status >= 0 && status <= 3) ? static_cast<SharedLevelStatus>(status) : SharedLevelStatus::NotShared;
    level.player = Json::GetString(node, "player");
    level.rating = Json::GetFloat(node, "rating");
    const Json::Value* content = Json::Find(node, "json");
    // Missing content is no error: the level is accepted with its json left null.
    if (!content || content->is_null()) return {};
    if (content->is_string()) {
        auto parsed = Json::Parse(content->get_ref<const std::string&>());
        if (!parsed || !parsed.value.is_object()) return "level " + level.id + " has unreadable content";
        level.json = std::move(parsed.value);
    } else if (content->is_object()) {
        level.json = *content;
    } else {
        return "level " + level.id + " has unreadable content";
    }
    if (auto why = LevelLimits::Check(level.json)) return "level " + level.id + " is too big: " + *why;
    return {};
}

}  // namespace

LevelSharingResult::LevelSharingResult(const engine::Json::Value& json) {
    answer = Json::GetString(json, "answer");
    message = Json::GetString(json, "message");
    levelsCount = Json::GetInt(json, "levelsCount");
    for (const auto& node : Json::GetArray(json, "levels")) {
        SharedLevelInfo level;
        if (ReadLevel(node, level).empty()) levels.push_back(std::move(level));
    }
}

LevelSharingResult LevelSharingResult::FromBody(std::string_view body) {
    if (body.size() > kMaxBodyBytes) return Refused("the service's answer is too large");
    auto parsed = Json::Parse(body);
    if (!parsed || !parsed.value.is_object()) {
        // If the second reading succeeds it replaces the first, and the same checks below apply to
        // both forms.
        auto legacy = Json::Parse(UndoLegacyEscapes(body));
        if (!legacy || !legacy.value.is_object()) return Refused("the service's answer is not a JSON object");
        parsed = std::move(legacy);
    }
    const Json::Value& json = parsed.value;
    const Json::Value* answerValue = Json::Find(json, "answer");
    // Without this check a body lacking "answer" would give an empty answer, which isError() does
    // not count as a failure.
    if (!answerValue || !answerValue->is_string()) return Refused("the service's answer has no \"answer\" text");
    const Json::Value* count = Json::Find(json, "levelsCount");
    if (count && !count->is_number()) return Refused("the service's answer has a levelsCount that is not a number");
    const Json::Value* levelsValue = Json::Find(json, "levels");
    if (levelsValue && !levelsValue->is_array()) return Refused("the service's answer has levels that are not a list");

    LevelSharingResult result;
    result.answer = answerValue->get<std::string>();
    result.message = Json::GetString(json, "message");
    // A missing levelsCount reads as 0, even when levels are present.
    result.levelsCount = count ? Json::AsInt(*count) : 0;
    if (levelsValue) {
        for (const auto& node : *levelsValue) {
            SharedLevelInfo level;
            std::string problem = ReadLevel(node, level);
            if (!problem.empty()) return Refused(problem);
            result.levels.push_back(std::move(level));
        }
    }
    return result;
}
