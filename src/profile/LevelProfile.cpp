/*
 * Holds one level's progress and turns it to and from its JSON record. Task results flow upward: a
 * task's change reaches OnTaskChange, which may complete the level and then raises OnChanged for
 * whoever holds the level, such as its list. Loading, resetting and replacing content assign
 * fields directly instead of raising that event here.
 */
#include "profile/LevelProfile.h"

#include <cmath>

#include "engine/Invariant.h"

using engine::Json;

namespace {
// An unknown number reads as Uncompleted, so a damaged record cannot produce a state outside the
// enum.
LevelState ReadState(const Json::Value& node) {
    switch (Json::GetInt(node, "s")) {
        case 1: return LevelState::Completed;
        case 2: return LevelState::Skipped;
        default: return LevelState::Uncompleted;
    }
}

SharedLevelStatus ReadSharedStatus(const Json::Value& node) {
    int s = Json::GetInt(node, "s");
    // The range is tested before the cast; a stored 7, for example, becomes NotShared.
    return (s >= 0 && s <= 3) ? static_cast<SharedLevelStatus>(s) : SharedLevelStatus::NotShared;
}
}  // namespace

LevelProfile::LevelProfile(std::string id) {
    // Tasks must exist before SetInfo, which hands definitions only to those already in tasks_.
    CreateTasks();
    SetInfo(std::make_shared<LevelInfo>(std::move(id)));
}

LevelProfile::LevelProfile(std::shared_ptr<LevelInfo> info) {
    CreateTasks();
    // Null content becomes an empty level, and SetInfo ignores null, so info_ is set for the
    // record's whole life.
    SetInfo(info ? std::move(info) : std::make_shared<LevelInfo>());
}

LevelProfile::~LevelProfile() {
    // Screens may still hold a task; it must not call back into a level that is gone.
    for (auto& task : tasks_) task->OnChange.RemoveOwner(this);
}

void LevelProfile::CreateTasks() {
    tasks_.reserve(kTasksCount);
    for (int i = 0; i < kTasksCount; ++i) {
        auto task = std::make_shared<TaskProfile>(std::make_shared<TaskInfo>());
        // The handler is tagged with this as its owner, which is how the destructor finds and
        // removes it.
        task->OnChange.Add([this](TaskProfile& t) { OnTaskChange(t); }, this);
        tasks_.push_back(std::move(task));
    }
}

void LevelProfile::SetInfo(std::shared_ptr<LevelInfo> info) {
    if (!info) return;
    info_ = std::move(info);
    id_ = info_->id;
    // With five tasks in the content only the first three are used; with one, tasks 1 and 2 keep
    // their definitions.
    const size_t n = std::min(info_->tasks.size(), tasks_.size());
    for (size_t i = 0; i < n; ++i)
        if (info_->tasks[i]) tasks_[i]->SetInfo(info_->tasks[i]);
}

void LevelProfile::SetState(LevelState state) {
    if (state == state_) return;
    state_ = state;
    OnChanged(*this);
}

void LevelProfile::SetSharedId(std::string id) {
    if (id == sharedId_) return;
    sharedId_ = std::move(id);
    OnChanged(*this);
}

void LevelProfile::SetSharedStatus(SharedLevelStatus status) {
    if (status == sharedStatus_) return;
    sharedStatus_ = status;
    OnChanged(*this);
}

void LevelProfile::SetSharedRating(float rating) {
    sharedRating_ = rating;
    OnChanged(*this);
}

void LevelProfile::OnTaskChange(TaskProfile& task) {
    // Only the main task completes the level, even a skipped one. The field is set directly
    // because SetState would raise a second event.
    if (&task == tasks_[0].get() && task.state() == TaskState::Completed) state_ = LevelState::Completed;
    OnChanged(*this);
}

// Clears progress only; the content and the shared fields stay.
void LevelProfile::Reset() {
    state_ = LevelState::Uncompleted;
    for (auto& task : tasks_) task->Clear();
}

// The record's id is not read here, as the constructor has already set it. Tasks beyond the stored
// array are left as they are.
void LevelProfile::UpdateFromJSON(const Json::Value& node) {
    state_ = ReadState(node);
    const Json::Value& shared = Json::GetObject(node, "sh");
    sharedId_ = Json::GetString(shared, "id");
    sharedStatus_ = ReadSharedStatus(shared);
    float rating = Json::GetFloat(shared, "r");
    // NaN or infinity would be written back into the JSON on the next save, so it is replaced by
    // 0.
    sharedRating_ = std::isfinite(rating) ? rating : 0.0f;
    const Json::Value& tasks = Json::GetArray(node, "tsk");
    const size_t n = std::min(tasks.size(), tasks_.size());
    for (size_t i = 0; i < n; ++i) tasks_[i]->UpdateFromJSON(tasks[i]);
    // The main task outranks the stored state: "s":2 with a completed first task loads as
    // Completed.
    if (tasks_[0]->state() == TaskState::Completed) state_ = LevelState::Completed;
}

// All the fields are set before the single event, so a list saving in response writes them
// together. The player name is not part of either JSON form.
void LevelProfile::UpdateShared(std::string sharedId, SharedLevelStatus status, float rating, std::string player) {
    sharedId_ = std::move(sharedId);
    sharedStatus_ = status;
    sharedRating_ = rating;
    sharedPlayer_ = std::move(player);
    OnChanged(*this);
}

// Leaves the object's brace open so that the editor form can add "sh"; the callers close it.
void LevelProfile::AppendCommon(std::string& out) const {
    out += "{\"id\":";
    Json::AppendQuoted(out, id_);
    out += ",\"s\":";
    out += std::to_string(static_cast<int>(state_));
    out += ",\"tsk\":[";
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (i) out += ',';
        tasks_[i]->AppendJSON(out);
    }
    out += ']';
}

void LevelProfile::AppendJSON(std::string& out) const {
    AppendCommon(out);
    out += '}';
}

void LevelProfile::AppendEditorJSON(std::string& out) const {
    AppendCommon(out);
    out += ",\"sh\":{\"id\":";
    Json::AppendQuoted(out, sharedId_);
    out += ",\"s\":";
    out += std::to_string(static_cast<int>(sharedStatus_));
    out += ",\"r\":";
    out += engine::Invariant::FormatFloat(sharedRating_);
    // The first brace closes "sh", the second the whole record.
    out += "}}";
}

std::string LevelProfile::GetJSON() const {
    std::string out;
    AppendJSON(out);
    return out;
}

std::string LevelProfile::GetEditorJSON() const {
    std::string out;
    AppendEditorJSON(out);
    return out;
}
