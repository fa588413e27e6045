/*
 * Walks a pattern once from left to right, copying text and filling in numbered placeholders.
 * Placeholders follows the same brace rules as Apply, and both rely on ReadPlaceholder, so the two
 * loops must change together or the listed indices will no longer match what Apply looks up.
 */
#include "localization/TextFormat.h"

#include <algorithm>

namespace {
// Reads "{digits}" at `pos` (which holds '{'); gives the index and the position after '}',
// or -1 when the braces hold anything else.
int ReadPlaceholder(std::string_view text, size_t pos, size_t& end) {
    size_t i = pos + 1;
    long long index = 0;
    size_t digits = 0;
    // At most six digits are read, which keeps the index within an int; a seventh digit fails the
    // '}' test below.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 6) {
        index = index * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || i >= text.size() || text[i] != '}') return -1;
    end = i + 1;
    return static_cast<int>(index);
}
}  // namespace

std::string TextFormat::Apply(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // Doubled braces are tested first, so "{{0}}" gives "{0}" and no argument is inserted.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t end = 0;
            int index = ReadPlaceholder(pattern, i, end);
            // With two arguments, "{2}" fails here: its '{' is copied below and the rest follows
            // as ordinary characters.
            if (index >= 0 && static_cast<size_t>(index) < args.size()) {
                out += args[static_cast<size_t>(index)];
                // Continues after the placeholder in the pattern, so braces inside an argument are
                // not expanded.
                i = end;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::vector<int> TextFormat::Placeholders(std::string_view pattern) {
    std::vector<int> found;
    for (size_t i = 0; i < pattern.size();) {
        if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() && pattern[i + 1] == pattern[i]) {
            i += 2;
            continue;
        }
        if (pattern[i] == '{') {
            size_t end = 0;
            int index = ReadPlaceholder(pattern, i, end);
            if (index >= 0) {
                found.push_back(index);
                i = end;
                continue;
            }
        }
        ++i;
    }
    // unique removes only neighbouring repeats, hence the sort: "{1} {0} {1}" gives 0, 1.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
