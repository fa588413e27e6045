#pragma once
// LevelProfile: the player's progress on one level of a list: its state, its three task
// records and, for levels that went through the sharing service, their shared id, status and
// rating. It also holds the level's content once the list has loaded it. Owned by its list.
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Json.h"
#include "level/LevelInfo.h"
#include "profile/LevelState.h"
#include "profile/SharedLevelStatus.h"
#include "tasks/TaskProfile.h"

class LevelProfile {
public:
    static constexpr int kTasksCount = 3;

    // Raised when the state or a shared field changes and after every recorded task result.
    engine::CallbackList<LevelProfile&> OnChanged;

    // A level whose content is not loaded yet (an empty level with this id).
    explicit LevelProfile(std::string id);
    // A level over the given content.
    explicit LevelProfile(std::shared_ptr<LevelInfo> info);
    ~LevelProfile();
    LevelProfile(const LevelProfile&) = delete;
    LevelProfile& operator=(const LevelProfile&) = delete;

    const std::string& id() const { return id_; }

    // The content. Setting it takes the level's id and gives task i the level's task i (for
    // the level's first three tasks; the others keep their definition). No event.
    const std::shared_ptr<LevelInfo>& info() const { return info_; }
    void SetInfo(std::shared_ptr<LevelInfo> info);

    LevelState state() const { return state_; }
    void SetState(LevelState state);

    const std::string& sharedId() const { return sharedId_; }
    void SetSharedId(std::string id);
    SharedLevelStatus sharedStatus() const { return sharedStatus_; }
    void SetSharedStatus(SharedLevelStatus status);
    float sharedRating() const { return sharedRating_; }
    void SetSharedRating(float rating);  // raises OnChanged even when the value is the same
    const std::string& sharedPlayer() const { return sharedPlayer_; }
    void SetSharedPlayer(std::string player) { sharedPlayer_ = std::move(player); }

    // Exactly three; index 0 is the main task.
    const std::vector<std::shared_ptr<TaskProfile>>& tasks() const { return tasks_; }

    // Back to no progress; no event.
    void Reset();
    // Marks the level completed; no event.
    void Complete() { state_ = LevelState::Completed; }

    // Reads a level record ({"id":..,"s":..,"tsk":[..]} with an optional "sh"); no event.
    void UpdateFromJSON(const engine::Json::Value& node);
    // Takes the service's view of the level; one OnChanged.
    void UpdateShared(std::string sharedId, SharedLevelStatus status, float rating, std::string player);

    // {"id":"3","s":1,"tsk":[..]}
    std::string GetJSON() const;
    void AppendJSON(std::string& out) const;
    // The same with "sh":{"id":..,"s":..,"r":..} after "tsk".
    std::string GetEditorJSON() const;
    void AppendEditorJSON(std::string& out) const;

    // A task of this level recorded a result.
    void OnTaskChange(TaskProfile& task);

private:
    void CreateTasks();
    void AppendCommon(std::string& out) const;

    std::string id_;
    std::shared_ptr<LevelInfo> info_;
    LevelState state_ = LevelState::Uncompleted;
    std::string sharedId_;
    SharedLevelStatus sharedStatus_ = SharedLevelStatus::NotShared;
    float sharedRating_ = 0.0f;
    std::string sharedPlayer_;
    std::vector<std::shared_ptr<TaskProfile>> tasks_;
};
