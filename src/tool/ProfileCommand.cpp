// profile: looks at and drives the player's stored progress from outside the game.
//
//   profile --data-dir DIR show                   every key of the store, one KEY=VALUE a line, in
//                                                 key order; "\" and control characters of a value
//                                                 are escaped (\\, \n, \r, \t, \xHH) so each record
//                                                 stays on its line
//   profile --data-dir DIR init                   the game's start-up of the stores (languages,
//                                                 catalogues, profile), then the end of the first
//                                                 start, which saves "Profile.Info"
//   profile --data-dir DIR complete LIST LEVEL_ID a won run of that level of "preset" or "strong"
//                                                 that meets its main task
// Exit 0 on success, 1 when the store or the level cannot be used or a change could not be saved
// (with the reason on stderr), 2 for bad arguments. A data folder a game (or another tool) is
// using is waited for a few seconds, then refused.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/Info.h"
#include "localization/Localizing.h"
#include "main/CommandLine.h"
#include "profile/Profile.h"
#include "tool/ToolCommand.h"

namespace {

constexpr const char* kUsage = "profile --data-dir DIR show | init | complete preset|strong LEVEL_ID";
// How long a data folder in use by another process is waited for.
constexpr std::chrono::seconds kWaitForFolder{3};

int Usage() {
    std::fprintf(stderr, "usage: tiberon-tool %s\n", kUsage);
    return 2;
}

std::string Escaped(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[5];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

// The start-up order of the game's static stores.
void StartStores() {
    Localizing::Init("");
    if (!Info::Init()) std::fprintf(stderr, "profile: the catalogues did not load completely\n");
    Profile::Init();
}

// 1, with the reason, when a change made by the command did not reach the disk.
int Saved(int status, const std::string& what) {
    auto& store = engine::Preferences::Current();
    if (!store.hasUnsaved()) return status;
    std::fprintf(stderr, "profile: %s could not be saved: %s\n", what.c_str(), store.writeError().c_str());
    return 1;
}

int Show() {
    auto& store = engine::Preferences::Current();
    for (const auto& key : store.Keys())
        std::printf("%s=%s\n", Escaped(key).c_str(), Escaped(store.GetString(key)).c_str());
    return 0;
}

int Init() {
    StartStores();
    Profile::SetFirstRunDone(true);
    return Saved(0, "the profile");
}

// A result that meets the task's comparison with its target.
float WinningValue(const TaskProfile& task) {
    float target = task.taskValue();
    switch (task.info().compare) {
        case CompareType::Less: return target - 1.0f;
        case CompareType::Greater: return target + 1.0f;
        default: return target;
    }
}

int Complete(const std::string& listName, const std::string& levelId) {
    StartStores();
    PresetLevelsProfile* list = listName == "preset" ? Profile::preset.get()
                                : listName == "strong" ? static_cast<PresetLevelsProfile*>(Profile::strong.get())
                                                       : nullptr;
    if (!list) {
        std::fprintf(stderr, "profile: LIST must be \"preset\" or \"strong\", not \"%s\"\n", listName.c_str());
        return 2;
    }
    auto level = list->LoadLevelInfo(levelId);
    if (!level) {
        std::fprintf(stderr, "profile: the %s list has no level \"%s\"\n", listName.c_str(), levelId.c_str());
        return 1;
    }
    TaskProfile& main = *level->tasks()[0];
    float value = WinningValue(main);
    if (!main.IsValueSatisfy(value)) {
        std::fprintf(stderr, "profile: the main task of level \"%s\" cannot be met\n", levelId.c_str());
        return 1;
    }
    main.SetTempValue(main.RoundValue(value));
    main.SetLastValue(main.tempValue());
    if (Saved(0, listName + " level " + levelId) != 0) return 1;
    std::printf("%s level %s: %s\n", listName.c_str(), levelId.c_str(),
                level->state() == LevelState::Completed ? "Completed" : "not completed");
    return level->state() == LevelState::Completed ? 0 : 1;
}

int Run(const std::vector<std::string>& args) {
    CLI::App app("profile", "tiberon-tool profile");
    app.set_help_flag();
    CommandLine::Text dataDir;
    std::vector<std::string> words;  // the command and its arguments
    CommandLine::AddValue(app, "--data-dir", dataDir);
    app.add_option("COMMAND", words);
    if (!CommandLine::Parse(app, args).empty() || !dataDir || dataDir->empty() || words.empty()) return Usage();
    const std::string folder = *dataDir;
    auto opened = engine::Preferences::OpenFolder(std::filesystem::path(folder), kWaitForFolder);
    auto& store = opened.store;
    if (!store) {
        if (opened.failure == engine::Preferences::Opened::Failure::Unusable)
            std::fprintf(stderr, "profile: cannot open the store in %s: %s\n", folder.c_str(), opened.reason.c_str());
        else
            std::fprintf(stderr, "profile: %s\n", opened.reason.c_str());
        return 1;
    }
    if (!store->setAsideFile().empty())
        std::fprintf(stderr, "profile: the store was damaged; it was kept as %s\n", store->setAsideFile().c_str());
    engine::Preferences::SetCurrent(std::move(store));

    const std::string& command = words[0];
    int status;
    if (command == "show" && words.size() == 1) {
        status = Show();
    } else if (command == "init" && words.size() == 1) {
        status = Init();
    } else if (command == "complete" && words.size() == 3) {
        status = Complete(words[1], words[2]);
    } else {
        status = Usage();
    }
    // Close the store before exit so everything written is checkpointed into the file.
    Profile::Init();
    engine::Preferences::SetCurrent(nullptr);
    return status;
}

ToolCommand::Registrar reg("profile", kUsage, &Run);

}  // namespace
