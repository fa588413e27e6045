/*
 * Fills one static table from two JSON texts and serves lookups by key from it. Init fetches the
 * resources and passes them to Load, which empties the table and then adds each text's entries
 * through AddEntries. The first text therefore wins where both hold the same key.
 */
#include "localization/Strings.h"

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
struct State {
    Strings::Table table;
    // Keys already logged as missing; Load clears it, so each new table reports its gaps afresh.
    std::set<std::string, std::less<>> reportedMissing;
};

State& S() {
    static State state;
    return state;
}

// Adds the entries of one resource's "strings" array; gives the parsed document.
engine::Json::Value AddEntries(std::string_view resource, std::optional<std::string_view> text) {
    if (!text) return engine::Json::Value();
    auto parsed = engine::Json::Parse(*text);
    if (!parsed.ok || !parsed.value.is_object()) {
        engine::Log::Error("Strings", "\"{}\" is not a JSON object: {}", resource, parsed.error);
        return engine::Json::Value();
    }
    for (const auto& entry : engine::Json::GetArray(parsed.value, "strings")) {
        LocalizedString s(entry);
        // This also drops array elements that are not objects, since they produce an empty key.
        if (s.key.empty()) continue;
        // Using s.key beside std::move(s) works because the move is only a cast: the new node
        // copies the key before its value is built from s.
        auto [it, added] = S().table.try_emplace(s.key, std::move(s));
        if (!added) engine::Log::Warn("Strings", "key \"{}\" appears twice; the first entry is kept", it->first);
    }
    // The value is a member of `parsed`, so a plain return would copy the whole document.
    return std::move(parsed.value);
}
}  // namespace

std::vector<std::string> Strings::Init() {
    // Both texts are held here until Load returns, because it receives only views of them.
    auto strings = engine::Resources::LoadText("strings");
    auto gdpr = engine::Resources::LoadText("strings-gdpr");
    return Load(strings ? std::optional<std::string_view>(*strings) : std::nullopt,
                gdpr ? std::optional<std::string_view>(*gdpr) : std::nullopt);
}

std::vector<std::string> Strings::Load(std::optional<std::string_view> stringsText,
                                       std::optional<std::string_view> gdprText) {
    S().table.clear();
    S().reportedMissing.clear();
    std::vector<std::string> languages;
    engine::Json::Value doc = AddEntries("strings", stringsText);
    for (const auto& code : engine::Json::GetArray(doc, "languages")) {
        std::string c = engine::Json::AsString(code);
        if (!c.empty()) languages.push_back(std::move(c));
    }
    AddEntries("strings-gdpr", gdprText);  // its "languages", if any, are not read
    return languages;
}

const LocalizedString& Strings::Get(std::string_view key) {
    static const LocalizedString missing;
    auto& s = S();
    if (auto it = s.table.find(key); it != s.table.end()) return it->second;
    // The insert succeeds only the first time, so a text requested repeatedly logs one line; an
    // empty key logs none.
    if (!key.empty() && s.reportedMissing.insert(std::string(key)).second)
        engine::Log::Warn("Strings", "no text for key \"{}\"", key);
    return missing;
}

bool Strings::Has(std::string_view key) { return S().table.find(key) != S().table.end(); }

const Strings::Table& Strings::All() { return S().table; }
