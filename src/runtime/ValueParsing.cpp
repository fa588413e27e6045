/*
 * Reads numbers from text with from_chars, which neither throws nor depends on the locale. Blanks
 * at the ends are ignored, but the rest must be a number to its last character.
 */
#include "runtime/ValueParsing.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<float> ValueParsing::ParseFloat(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so it is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float v = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses "12px"; isfinite refuses "inf", which from_chars would accept.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> ValueParsing::ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too large for int sets ec and so counts as absent.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::vector<int> ValueParsing::ParseIds(std::string_view text) {
    std::vector<int> ids;
    if (Trim(text).empty()) return ids;
    size_t start = 0;
    // Unreadable pieces are skipped one by one: "1,,x,4" gives 1 and 4. The last piece sets start
    // past the end, which stops the loop.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        if (auto id = ParseInt(text.substr(start, comma - start))) ids.push_back(*id);
        start = comma + 1;
    }
    return ids;
}
