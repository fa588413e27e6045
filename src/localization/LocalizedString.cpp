/*
 * Builds a language-to-text map from one JSON object and answers lookups from it. Texts are
 * normalised once, while they are read, so a lookup can hand out a reference to the stored string.
 */
#include "localization/LocalizedString.h"

#include "localization/HindiCorrector.h"
#include "localization/Localizing.h"

namespace {
// A static string lets Get return a valid reference even when no language matches.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

std::string PlainSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // U+00A0 is C2 A0 in UTF-8.
        if (text[i] == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            out += ' ';
            // Steps over the second byte of the pair; a C2 that begins another character is copied
            // unchanged.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

LocalizedString::LocalizedString(const engine::Json::Value& json) {
    if (!json.is_object()) return;
    for (const auto& [member, value] : json.items()) {
        if (member == "key") {
            key = engine::Json::AsString(value);
            continue;
        }
        if (!value.is_string() && !value.is_number()) continue;
        std::string text = PlainSpaces(engine::Json::AsString(value));
        if (member == "hi") text = HindiCorrector::Correct(text);
        // An empty text still gets an entry, so Get returns it instead of the default language's
        // text.
        values[member] = std::move(text);
    }
}

const std::string& LocalizedString::ToString() const { return Get(Localizing::currentLanguage()); }

const std::string& LocalizedString::Get(std::string_view language) const {
    if (auto it = values.find(language); it != values.end()) return it->second;
    if (auto it = values.find(Localizing::defaultLanguage); it != values.end()) return it->second;
    return Empty();
}
