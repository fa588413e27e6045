// strings check: does the string table hold every text the game asks for, in every language?
//
// Keys in use are collected from three places under the project root:
//   code       src/**/*.{h,hpp,cpp,cc}: the literal first argument of Strings::Get, Strings::Text,
//              Strings::Format, Strings::Has and LocalizedText's SetKey, and every key named on a
//              comment line
//              "// strings: KEY KEY ..." (for keys built from names; "{a|b}" gives alternatives,
//              so Task{MaxSpeed|MoveWay}_Units{One|Two|Five} names six keys);
//   catalogues resources/**/*.json: the title "t" of every episode (an object with "lvs"), the
//              name key "title" of every skin (an element of "skn"), the text "txt" of every
//              level detail (an element of "dtl");
//   templates  resources/**/*.json: the "key" of a LocalizedText component (an object with a
//              member whose value is "LocalizedText", or the object under a member named
//              "LocalizedText") and any "textKey", "titleKey", "messageKey" or "labelKey" member.
// "LanguageName" is always required. The string tables themselves ("strings", "strings-gdpr")
// and the multilingual resources ("music", "about") hold texts, not keys, and are not scanned.
//
// Reported, per language of the table's "languages": every used key that the table lacks or
// whose text in that language is missing or empty; then every entry whose "{n}" placeholders in
// some language differ from its English text; then keys that appear twice and broken tables.
// Calls whose key is not a literal are listed as notes (their keys belong on a "strings:" line);
// notes do not fail the check. Exit 0 when nothing is reported, 1 otherwise, 2 for bad arguments.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Resources.h"
#include "localization/TextFormat.h"
#include "main/CommandLine.h"
#include "tool/ToolCommand.h"

namespace fs = std::filesystem;
using engine::Json;

namespace {

constexpr const char* kUsage =
    "strings check [--root DIR] [--unused]  (keys used by src/ and resources/ against the string table; "
    "see the head of src/tool/StringsCommand.cpp for how keys are found)";

struct Use {
    std::string where;  // first place the key is used: file:line or file
};

using Uses = std::map<std::string, Use>;

void AddUse(Uses& uses, const std::string& key, const std::string& where) {
    if (key.empty()) return;
    uses.try_emplace(key, Use{where});
}

// "A{b|c}D{e|f}" -> AbDe, AbDf, AcDe, AcDf.
std::vector<std::string> Expand(const std::string& pattern) {
    size_t open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    size_t close = pattern.find('}', open);
    if (close == std::string::npos) return {pattern};
    std::vector<std::string> out;
    std::string body = pattern.substr(open + 1, close - open - 1);
    std::string head = pattern.substr(0, open), tail = pattern.substr(close + 1);
    size_t start = 0;
    while (true) {
        size_t bar = body.find('|', start);
        std::string alt = body.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        for (auto& rest : Expand(tail)) out.push_back(head + alt + rest);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

std::string ReadAll(const fs::path& file) {
    auto text = engine::Resources::ReadFile(file);
    return text ? *text : std::string();
}

std::string Rel(const fs::path& file, const fs::path& root) {
    std::error_code ec;
    auto rel = fs::relative(file, root, ec);
    return ec ? file.string() : rel.generic_string();
}

void ScanCode(const fs::path& root, Uses& uses, std::vector<std::string>& builtKeys) {
    static const std::regex call(R"((?:Strings::(?:Get|Text|Format|Has)|(?:\.|->)SetKey)\(\s*"([^"\\]+)\")");
    static const std::regex builtCall(R"((?:Strings::(?:Get|Text|Format|Has)|(?:\.|->)SetKey)\(\s*[^"\s)])");
    static const std::regex note(R"(^\s*//\s*strings:\s*(.*)$)");
    fs::path src = root / "src";
    std::error_code ec;
    if (!fs::is_directory(src, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(src, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        auto ext = it->path().extension().string();
        if (it->is_regular_file(ec) && (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc")) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const bool inLocalization = Rel(file, root).rfind("src/localization/", 0) == 0;
        std::istringstream in(ReadAll(file));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::string where = Rel(file, root) + ":" + std::to_string(n);
            for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) AddUse(uses, (*m)[1], where);
            // The table's own code passes keys through; elsewhere a key that is not a literal is noted.
            bool comment = line.find_first_not_of(" \t") == line.find("//");
            if (!inLocalization && !comment && std::regex_search(line, builtCall)) builtKeys.push_back(where);
            std::smatch m;
            if (std::regex_search(line, m, note)) {
                std::istringstream words(m[1].str());
                std::string word;
                while (words >> word)
                    for (auto& key : Expand(word)) AddUse(uses, key, where);
            }
        }
    }
}

void ScanJson(const Json::Value& v, const std::string& where, const std::string& parentMember, Uses& uses) {
    static const char* kKeyMembers[] = {"textKey", "titleKey", "messageKey", "labelKey"};
    if (v.is_array()) {
        for (const auto& e : v) ScanJson(e, where, parentMember, uses);
        return;
    }
    if (!v.is_object()) return;
    auto text = [&](const char* member) {
        const Json::Value* m = Json::Find(v, member);
        return (m && m->is_string()) ? m->get<std::string>() : std::string();
    };
    if (Json::Find(v, "lvs")) AddUse(uses, text("t"), where);          // episode title
    if (parentMember == "skn") AddUse(uses, text("title"), where);     // skin name
    if (parentMember == "dtl") AddUse(uses, text("txt"), where);       // comment or help text
    if (parentMember == "LocalizedText") AddUse(uses, text("key"), where);
    for (const char* m : kKeyMembers) AddUse(uses, text(m), where);
    bool isLocalizedText = false;
    for (const auto& [name, value] : v.items())
        if (value.is_string() && value.get<std::string>() == "LocalizedText") isLocalizedText = true;
    if (isLocalizedText) AddUse(uses, text("key"), where);
    for (const auto& [name, value] : v.items()) ScanJson(value, where, name, uses);
}

bool ScanResources(const fs::path& root, Uses& uses, std::vector<std::string>& problems) {
    static const std::set<std::string> kNotScanned = {"strings.json", "strings-gdpr.json", "music.json", "about.json"};
    fs::path res = root / "resources";
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(res, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const auto& file : files) {
        std::string rel = Rel(file, res);
        if (kNotScanned.count(rel)) continue;
        auto parsed = Json::Parse(ReadAll(file));
        if (!parsed.ok) {
            problems.push_back("resources/" + rel + ": not valid JSON (" + parsed.error + ")");
            ok = false;
            continue;
        }
        ScanJson(parsed.value, "resources/" + rel, "", uses);
    }
    return ok;
}

struct Table {
    std::vector<std::string> languages;
    std::map<std::string, Json::Value> entries;  // key -> entry object
};

bool LoadTable(const fs::path& root, Table& table, std::vector<std::string>& problems) {
    bool ok = true;
    for (const char* name : {"strings", "strings-gdpr"}) {
        fs::path file = root / "resources" / (std::string(name) + ".json");
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) {
            problems.push_back(std::string("resources/") + name + ".json: missing");
            ok = false;
            continue;
        }
        auto parsed = Json::Parse(ReadAll(file));
        if (!parsed.ok || !parsed.value.is_object()) {
            problems.push_back(std::string("resources/") + name + ".json: not a JSON object (" + parsed.error + ")");
            ok = false;
            continue;
        }
        if (std::string(name) == "strings")
            for (const auto& code : Json::GetArray(parsed.value, "languages")) table.languages.push_back(Json::AsString(code));
        int index = 0;
        for (const auto& entry : Json::GetArray(parsed.value, "strings")) {
            std::string key = Json::GetString(entry, "key");
            std::string where = std::string(name) + ".json entry " + std::to_string(index++);
            if (key.empty()) {
                problems.push_back(where + ": no \"key\"");
                ok = false;
            } else if (!table.entries.emplace(key, entry).second) {
                problems.push_back(where + ": key \"" + key + "\" appears twice");
                ok = false;
            }
        }
    }
    if (table.languages.empty()) {
        problems.push_back("resources/strings.json: no \"languages\"");
        ok = false;
    }
    return ok;
}

std::string Text(const Json::Value& entry, const std::string& language) {
    const Json::Value* v = Json::Find(entry, language);
    return (v && (v->is_string() || v->is_number())) ? Json::AsString(*v) : std::string();
}

std::string PlaceholderList(const std::vector<int>& p) {
    if (p.empty()) return "none";
    std::string s;
    for (int i : p) s += (s.empty() ? "" : " ") + ("{" + std::to_string(i) + "}");
    return s;
}

int RunCheck(const fs::path& root, bool listUnused) {
    std::vector<std::string> problems;
    Uses uses;
    std::vector<std::string> builtKeys;
    ScanCode(root, uses, builtKeys);
    ScanResources(root, uses, problems);
    AddUse(uses, "LanguageName", "the languages window");
    Table table;
    LoadTable(root, table, problems);

    bool failed = !problems.empty();
    std::printf("strings check: %zu keys in use, %zu in the table, languages:", uses.size(), table.entries.size());
    for (const auto& l : table.languages) std::printf(" %s", l.c_str());
    std::printf("\n");

    for (const auto& language : table.languages) {
        std::vector<std::string> missing;
        for (const auto& [key, use] : uses) {
            auto it = table.entries.find(key);
            if (it == table.entries.end()) missing.push_back(key + "  (not in the table; used at " + use.where + ")");
            else if (Text(it->second, language).empty()) missing.push_back(key);
        }
        if (missing.empty()) continue;
        failed = true;
        std::printf("missing in %s (%zu):\n", language.c_str(), missing.size());
        for (const auto& m : missing) std::printf("  %s\n", m.c_str());
    }

    std::vector<std::string> mismatches;
    for (const auto& [key, entry] : table.entries) {
        auto english = TextFormat::Placeholders(Text(entry, "en"));
        for (const auto& [member, value] : entry.items()) {
            if (member == "key" || member == "en") continue;
            auto other = TextFormat::Placeholders(Text(entry, member));
            if (other != english)
                mismatches.push_back(key + " [" + member + "]: " + PlaceholderList(other) + ", English has " + PlaceholderList(english));
        }
    }
    if (!mismatches.empty()) {
        failed = true;
        std::printf("placeholders differ from English (%zu):\n", mismatches.size());
        for (const auto& m : mismatches) std::printf("  %s\n", m.c_str());
    }
    if (!problems.empty()) {
        std::printf("table problems (%zu):\n", problems.size());
        for (const auto& p : problems) std::printf("  %s\n", p.c_str());
    }
    if (!builtKeys.empty()) {
        std::printf("note: keys built at run time or read from data (data files are scanned; name built keys on a \"// strings:\" line) at:\n");
        for (const auto& b : builtKeys) std::printf("  %s\n", b.c_str());
    }
    if (listUnused) {
        std::vector<std::string> unused;
        for (const auto& [key, entry] : table.entries)
            if (!uses.count(key)) unused.push_back(key);
        std::printf("in the table but not found in use (%zu):\n", unused.size());
        for (const auto& u : unused) std::printf("  %s\n", u.c_str());
    }
    std::printf("%s\n", failed ? "strings check: FAILED" : "strings check: ok");
    return failed ? 1 : 0;
}

int RunStrings(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "check") {
        std::fprintf(stderr, "usage: tiberon-tool %s\n", kUsage);
        return 2;
    }
    // The project root: the folder that holds resources/ and src/.
    fs::path root = fs::path(TIBERON_RESOURCE_DIR).parent_path();
    bool listUnused = false;
    CLI::App app("strings", "tiberon-tool strings");
    app.set_help_flag();
    CommandLine::Text rootText;
    CommandLine::AddValue(app, "--root", rootText)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--unused", listUnused);
    std::string problem = CommandLine::Parse(app, std::vector<std::string>(args.begin() + 1, args.end()));
    if (problem.empty() && rootText && rootText->empty()) problem = "unknown argument --root";  // no folder after it
    if (!problem.empty()) {
        std::fprintf(stderr, "tiberon-tool strings: %s\n", ToolCommand::Unexpected(problem, kUsage).c_str());
        return 2;
    }
    if (rootText) root = *rootText;
    std::error_code ec;
    if (!fs::is_directory(root / "resources", ec)) {
        std::fprintf(stderr, "tiberon-tool strings: %s has no resources folder\n", root.string().c_str());
        return 2;
    }
    return RunCheck(root, listUnused);
}

const ToolCommand::Registrar registrar("strings", kUsage, RunStrings, /*needsResources=*/false);

}  // namespace
