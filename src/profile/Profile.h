#pragma once
// Profile: the static store of everything the player owns or has reached: the current
// selection, the consumable counts, the runner tasks and records, a few one-time flags, and
// the level lists with their progress. Its own record is "Profile.Info" in the preferences
// store; every change the player would miss is saved the moment it happens, and the change
// events are raised after the value is stored and saved. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "profile/CustomLevelsProfile.h"
#include "profile/EditorLevelsProfile.h"
#include "profile/GameType.h"
#include "profile/LevelProfile.h"
#include "profile/LevelsListProfile.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/RunnerLevelsProfile.h"
#include "profile/SharingLink.h"
#include "profile/SkinProfile.h"
#include "profile/StrongLevelsProfile.h"
#include "profile/TuningLevelsProfile.h"
#include "tasks/TaskProfile.h"

class Profile {
public:
    static constexpr const char* PREFIX = "Profile";
    static constexpr const char* INFO_VAR_NAME = "Info";
    static constexpr int kInitialCount = 3;  // skips, charges and debuggers of a new player

    static inline engine::CallbackList<> OnCurrentSkinChanged;
    static inline engine::CallbackList<> OnSkipsCountChange;
    static inline engine::CallbackList<> OnChargesCountChange;
    static inline engine::CallbackList<> OnDebuggersCountChange;
    static inline engine::CallbackList<> OnTasksHintShownChange;

    // Plain fields, set by the screens.
    static inline std::shared_ptr<LevelProfile> currentLevel;
    static inline std::shared_ptr<LevelsListProfile> currentLevelsList;
    // The lists, built by Init. `shared` and `common` stay null without a sharing client.
    static inline std::shared_ptr<RunnerLevelsProfile> runner;
    static inline std::shared_ptr<PresetLevelsProfile> preset;
    static inline std::shared_ptr<TuningLevelsProfile> tuning;
    static inline std::shared_ptr<StrongLevelsProfile> strong;
    static inline std::shared_ptr<CustomLevelsProfile> custom;
    static inline std::shared_ptr<EditorLevelsProfile> editor;
    static inline std::shared_ptr<LevelsListProfile> shared;
    static inline std::shared_ptr<LevelsListProfile> common;
    // Distance, bits and top speed of the runner, in that order.
    static inline std::vector<std::shared_ptr<TaskProfile>> runnerTasks;
    // Skins whose unlock window has been shown.
    static inline std::vector<std::string> skinsUnlockShown;
    // One per catalogue skin, in catalogue order.
    static inline std::vector<std::shared_ptr<SkinProfile>> skins;

    // Builds the store from the catalogues (Info must be loaded) and the stored progress.
    static void Init();
    // The sharing client's side of the shared lists; set before Init (may be null).
    static void SetSharingLink(std::shared_ptr<SharingLink> link);

    static std::string InfoKey() { return std::string(PREFIX) + "." + INFO_VAR_NAME; }
    static void LoadInfo();
    static void SaveInfo();

    static const std::string& currentSkinId() { return currentSkinId_; }
    // Not saved; raises OnCurrentSkinChanged when the id changes.
    static void SetCurrentSkinId(const std::string& id);
    static const std::shared_ptr<SkinProfile>& currentSkin() { return currentSkin_; }
    static GameType gameType();

    static bool firstRunDone() { return firstRunDone_; }
    static void SetFirstRunDone(bool value);
    // Only grows: a value not above the stored one is ignored.
    static int manualLevelId() { return manualLevelId_; }
    static void SetManualLevelId(int value);
    static bool rateUsNeverShowAgain() { return rateUsNeverShowAgain_; }
    static void SetRateUsNeverShowAgain(bool value);
    static int rateUsShowedForLevel() { return rateUsShowedForLevel_; }
    static void SetRateUsShowedForLevel(int value);
    static int skipsCount() { return skipsCount_; }
    static void SetSkipsCount(int value);
    static int chargesCount() { return chargesCount_; }
    static void SetChargesCount(int value);
    static int debuggersCount() { return debuggersCount_; }
    static void SetDebuggersCount(int value);
    static bool isTasksHintShown() { return isTasksHintShown_; }
    static void SetTasksHintShown(bool value);

    // The skin profile with that id, or null.
    static std::shared_ptr<SkinProfile> GetSkin(const std::string& id);
    // Whether the level about to start is the first of the current skin's first episode, not
    // yet completed and not level "1", and the skin's unlock window was never shown.
    static bool NeedToShowSkinUnlock();
    static void SetSkinUnlockShown();

    // Developer tools: back to a new player's campaign progress and counts (the player's own
    // lists are kept), or every campaign level completed.
    static void Reset();
    static void CompleteAll();

    // Saves every recorded runner result.
    static void OnRunnerTaskChange(TaskProfile& task);

private:
    static void ResetValues();
    // Stores a changed value and saves the record; false when the value was the same.
    template <typename T>
    static bool StoreAndSave(T& field, T value);
    static std::vector<PresetLevelsProfile*> CampaignLists();
    static bool IsInfoRecord(const engine::Json::Value& v);

    static inline std::shared_ptr<SharingLink> sharingLink_;
    static inline std::string currentSkinId_;
    static inline std::shared_ptr<SkinProfile> currentSkin_;
    static inline bool firstRunDone_ = false;
    static inline int manualLevelId_ = 0;
    static inline bool rateUsNeverShowAgain_ = false;
    static inline int rateUsShowedForLevel_ = 0;
    static inline int skipsCount_ = kInitialCount;
    static inline int chargesCount_ = kInitialCount;
    static inline int debuggersCount_ = kInitialCount;
    static inline bool isTasksHintShown_ = false;
};
