#pragma once
// LocalizedString: one text in every language that has it, answering in the player's current
// language with English as the fallback and "" when neither exists. Built from an entry of the
// string table ({"key": "...", "en": "...", "ru": "..."}) or from any multilingual member of
// another resource (music titles, about lines, the cross-promotion catalogue).
#include <map>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "localization/TextFormat.h"

class LocalizedString {
public:
    LocalizedString() = default;
    // Reads every member: "key" names the entry, every other member is a language code with its
    // text. No-break spaces become plain spaces; Hindi goes through HindiCorrector. Members
    // that are not texts or numbers are skipped, so such a language falls back to English.
    explicit LocalizedString(const engine::Json::Value& json);

    // The text in the current language, else English, else "".
    const std::string& ToString() const;
    operator std::string() const { return ToString(); }  // NOLINT: used where text is expected
    // The text in `language`, else English, else "".
    const std::string& Get(std::string_view language) const;
    bool Has(std::string_view language) const { return values.find(language) != values.end(); }

    // The current text with its {0}, {1}, ... filled in (TextFormat).
    template <typename... Args>
    std::string Format(const Args&... args) const {
        return TextFormat::Format(ToString(), args...);
    }

    std::string key;
    std::map<std::string, std::string, std::less<>> values;
};
