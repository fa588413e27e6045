/*
 * Turns string keys into localized text. Set goes through Format, so text placed on a control is
 * traced in the same way as text only returned to the caller.
 */
#include "screens/KeyedText.h"

#include "engine/Trace.h"
#include "engine/ui/Text.h"
#include "localization/Plural.h"
#include "localization/Strings.h"
#include "localization/TextFormat.h"

std::string KeyedText::Format(std::string_view window, std::string_view key, const std::vector<std::string>& args) {
    if (engine::Trace::enabled())
        engine::Trace::Emit("text", {{"window", window}, {"key", key}, {"args", args}});
    return TextFormat::Apply(Strings::Text(key), args);
}

// A null text still yields the trace and the returned string.
std::string KeyedText::Set(engine::Text* text, std::string_view window, std::string_view key, const std::vector<std::string>& args) {
    std::string s = Format(window, key, args);
    if (text) text->SetText(s);
    return s;
}

std::string KeyedText::Units(long long n, std::string_view prefix) {
    // Copied because a string_view can't be joined to the suffixes with +.
    const std::string p(prefix);
    // The current language's own plural grammar: the bare rule would say "21 skip" in English.
    return Plural::GetUnits(n, Strings::Text(p + "_One"), Strings::Text(p + "_Two"), Strings::Text(p + "_Five"));
}
