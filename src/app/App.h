#pragma once
// App: the start of the game, on the boot scene's persistent object. At creation it fixes the
// run-time options and initialises the static stores in their order (languages, catalogues,
// the player's profile, then the leaderboards); when first enabled it starts the sound and
// asks for the splash screen behind an opaque cover.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

class App : public engine::Component {
public:
    // Start-up choices made outside the game (command line, tests).
    struct Options {
        // The device language to assume ("" asks the system).
        std::string deviceLanguage;
        // The first scene after the boot ("" for the splash screen; "Bench" for --open).
        std::string firstScene;
    };

    // The game's name: the window title and the name of its data folder.
    static constexpr const char* kName = "Tiberon";
    // Sorting layers of the game's renderers, from back to front.
    static const std::vector<std::string>& SortingLayers();
    // Folder for persistent data: $TIBERON_DATA_DIR, else the system's folder for this user and
    // game, else "tiberon-data" in the working folder.
    static std::filesystem::path DataFolder();

    static App* instance() { return instance_.get(); }
    // Read by the next App's creation.
    static void Configure(Options options) { options_ = std::move(options); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Tells the player, once for a run of failed saves, that progress waits in memory.
    static void OnSaveFailed(const std::string& reason);

    static inline engine::Ref<App> instance_;
    static inline Options options_;
    bool started_ = false;
    engine::ScopedConnection saveFailedLink_;
};
