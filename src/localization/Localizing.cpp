/*
 * Keeps the table's language list, the current code and the change callbacks in one static state.
 * Init loads the string table first, because a candidate language counts only if the table lists
 * it. Later switches go through SetCurrentLanguage, which notifies the listeners; Init does not.
 */
#include "localization/Localizing.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/platform/SystemLocale.h"
#include "localization/Strings.h"

namespace {
struct State {
    std::vector<std::string> languages;
    std::string current{Localizing::defaultLanguage};
    engine::CallbackList<> onLanguageChange;
};

State& S() {
    static State state;
    return state;
}
}  // namespace

void Localizing::Init() { Init(engine::SystemLocale::Language()); }

void Localizing::Init(std::string_view deviceLanguage) {
    auto& s = S();
    // Reset first, so that running Init again with an unlisted candidate does not keep the earlier
    // language.
    s.current = std::string(defaultLanguage);
    s.languages = Strings::Init();

    auto& prefs = engine::Preferences::Current();
    std::string candidate = prefs.GetString(LOCALIZING_VAR_NAME, "");
    // The device language is only a default: it is never stored, so a change of the device
    // setting is followed on the next launch until the player picks a language.
    if (candidate.empty()) candidate = std::string(deviceLanguage);
    // Codes must match exactly: with "en" and "ru" listed, "ru" is taken but "ru-RU" leaves "en".
    if (IsAvailable(candidate)) s.current = candidate;
    else if (!candidate.empty())
        engine::Log::Info("Localizing", "language \"{}\" is not in the table; using \"{}\"", candidate, s.current);
}

const std::vector<std::string>& Localizing::availableLanguages() { return S().languages; }

bool Localizing::IsAvailable(std::string_view code) {
    const auto& l = S().languages;
    return !code.empty() && std::find(l.begin(), l.end(), code) != l.end();
}

const std::string& Localizing::currentLanguage() { return S().current; }

void Localizing::SetCurrentLanguage(std::string_view code) {
    auto& s = S();
    if (code == s.current || !IsAvailable(code)) return;
    s.current = std::string(code);
    // A failed save is only logged; the language still changes for this run.
    if (!engine::Preferences::Current().SetString(LOCALIZING_VAR_NAME, code))
        engine::Log::Warn("Localizing", "could not store the language choice \"{}\"", code);
    // Raised last, so listeners that read currentLanguage() already get the new code.
    s.onLanguageChange.Invoke();
}

engine::CallbackList<>& Localizing::OnLanguageChange() { return S().onLanguageChange; }
