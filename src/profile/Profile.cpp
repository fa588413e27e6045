/*
 * Holds the player's state in static members and moves it to and from a single JSON record. Init
 * sets the defaults, builds skins, lists and tasks, and finally lays the stored record over them.
 * Most setters pass through StoreAndSave, which rewrites the whole record when a value differs.
 * SaveInfo, LoadInfo and IsInfoRecord share the same short keys, so a change to one of them has to
 * be matched in the others.
 */
#include "profile/Profile.h"

#include <algorithm>

#include "level/Info.h"
#include "profile/StoredRecord.h"

using engine::Json;

void Profile::SetSharingLink(std::shared_ptr<SharingLink> link) { sharingLink_ = std::move(link); }

// Assigns the fields directly, without saving or raising events. LoadInfo relies on these values,
// since it leaves a count or flag alone when its key is absent from the record.
void Profile::ResetValues() {
    currentLevel.reset();
    currentLevelsList.reset();
    currentSkinId_.clear();
    currentSkin_.reset();
    firstRunDone_ = false;
    manualLevelId_ = 0;
    rateUsNeverShowAgain_ = false;
    rateUsShowedForLevel_ = 0;
    skipsCount_ = chargesCount_ = debuggersCount_ = kInitialCount;
    isTasksHintShown_ = false;
    // LoadInfo appends to this list, so without the clear a second Init would hold every loaded id
    // twice.
    skinsUnlockShown.clear();
}

void Profile::Init() {
    ResetValues();

    skins.clear();
    for (const auto& info : Info::skins()) skins.push_back(std::make_shared<SkinProfile>(info));
    // Needs skins to be filled, because the id is looked up there. ResetValues has emptied the
    // current id, so this call is not dropped as unchanged and the current skin points at the
    // newly built object even when Init runs again.
    SetCurrentSkinId("1");

    runner = std::make_shared<RunnerLevelsProfile>("Runner");
    preset = std::make_shared<PresetLevelsProfile>("Preset", Info::preset());
    tuning = std::make_shared<TuningLevelsProfile>("Tuning");
    // Takes the preset list as an argument, so preset has to be built first.
    strong = std::make_shared<StrongLevelsProfile>("Strong", Info::strong(), preset);
    custom = std::make_shared<CustomLevelsProfile>("Custom");
    editor = std::make_shared<EditorLevelsProfile>("Editor", sharingLink_);
    shared = sharingLink_ ? sharingLink_->CreateList("Shared", SharedLevelStatus::Shared) : nullptr;
    common = sharingLink_ ? sharingLink_->CreateList("Common", SharedLevelStatus::Approved) : nullptr;

    runnerTasks.clear();
    // The order is part of the saved format: results are stored as an array and matched by
    // position, so reordering these types would give old results to the wrong tasks.
    for (TaskType type : {TaskType::MoveWay, TaskType::CollectBits, TaskType::MaxSpeed}) {
        auto task = std::make_shared<TaskProfile>(std::make_shared<TaskInfo>(type, CompareType::Greater, 0.0f));
        task->OnChange.Add(&Profile::OnRunnerTaskChange);
        runnerTasks.push_back(std::move(task));
    }

    // Comes last because it updates the runner tasks in place and finds them by index.
    LoadInfo();
}

// Checks just the two arrays that LoadInfo walks; an absent key is fine. One bad element rejects
// the whole record, and then all the defaults stay in force.
bool Profile::IsInfoRecord(const Json::Value& v) {
    if (!v.is_object()) return false;
    if (const Json::Value* tasks = Json::Find(v, "rts")) {
        if (!tasks->is_array()) return false;
        for (const auto& t : *tasks)
            if (!t.is_object()) return false;
    }
    if (const Json::Value* ids = Json::Find(v, "su")) {
        if (!ids->is_array()) return false;
        for (const auto& id : *ids)
            if (!id.is_string() && !id.is_number()) return false;
    }
    return true;
}

void Profile::LoadInfo() {
    auto record = StoredRecord::Read(InfoKey(), &Profile::IsInfoRecord);
    if (!record) return;
    const Json::Value& r = *record;
    if (Json::Has(r, "fd")) firstRunDone_ = Json::GetInt(r, "fd") == 1;
    manualLevelId_ = Json::GetInt(r, "ml");
    // The test for the key keeps the starting count of 3 when the record does not mention it.
    if (Json::Has(r, "sc")) skipsCount_ = Json::GetInt(r, "sc");
    if (Json::Has(r, "cc")) chargesCount_ = Json::GetInt(r, "cc");
    if (Json::Has(r, "dc")) debuggersCount_ = Json::GetInt(r, "dc");
    if (Json::Has(r, "rl")) rateUsShowedForLevel_ = Json::GetInt(r, "rl");
    isTasksHintShown_ = Json::GetInt(r, "th") == 1;
    if (Json::Has(r, "rn")) rateUsNeverShowAgain_ = Json::GetInt(r, "rn") == 1;
    const Json::Value& tasks = Json::GetArray(r, "rts");
    // Copes with a stored array of another length: with two stored results and three tasks, the
    // third task keeps its initial state; surplus stored results are ignored.
    const size_t n = std::min(tasks.size(), runnerTasks.size());
    for (size_t i = 0; i < n; ++i) runnerTasks[i]->UpdateFromJSON(tasks[i]);
    for (const auto& id : Json::GetArray(r, "su")) skinsUnlockShown.push_back(Json::AsString(id));
}

void Profile::SaveInfo() {
    auto flag = [](bool b) { return b ? "1" : "0"; };
    std::string out;
    out.reserve(160);
    out += "{\"fd\":";
    out += flag(firstRunDone_);
    // Unlike the counts below, this number is written in quotes: 12 becomes "ml":"12".
    out += ",\"ml\":\"" + std::to_string(manualLevelId_) + "\"";
    out += ",\"sc\":" + std::to_string(skipsCount_);
    out += ",\"cc\":" + std::to_string(chargesCount_);
    out += ",\"dc\":" + std::to_string(debuggersCount_);
    out += ",\"th\":";
    out += flag(isTasksHintShown_);
    out += ",\"rn\":";
    out += flag(rateUsNeverShowAgain_);
    out += ",\"rl\":" + std::to_string(rateUsShowedForLevel_);
    out += ",\"rts\":[";
    for (size_t i = 0; i < runnerTasks.size(); ++i) {
        if (i) out += ',';
        runnerTasks[i]->AppendJSON(out);
    }
    out += "],\"su\":[";
    for (size_t i = 0; i < skinsUnlockShown.size(); ++i) {
        if (i) out += ',';
        const std::string& id = skinsUnlockShown[i];
        // Skin ids are digit strings and are written bare; anything else is quoted so the
        // record stays valid JSON.
        bool digits = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
        out += digits ? id : Json::Quote(id);
    }
    out += "]}";
    StoredRecord::Write(InfoKey(), out);
}

void Profile::SetCurrentSkinId(const std::string& id) {
    if (id == currentSkinId_) return;
    currentSkinId_ = id;
    // Null when no skin has this id, so currentSkin() may be null while currentSkinId() is not
    // empty.
    currentSkin_ = GetSkin(id);
    OnCurrentSkinChanged();
}

GameType Profile::gameType() {
    // The list must be tested for null first: before Init both pointers are null and would compare
    // equal, giving Runner.
    return (currentLevelsList && currentLevelsList == runner) ? GameType::Runner : GameType::Level;
}

// The result tells the caller whether to raise its event. With 3 skips stored, setting 3 writes
// nothing and raises nothing; setting 2 saves the record and then raises one event.
template <typename T>
bool Profile::StoreAndSave(T& field, T value) {
    if (field == value) return false;
    field = value;
    SaveInfo();
    return true;
}

void Profile::SetFirstRunDone(bool value) { StoreAndSave(firstRunDone_, value); }

void Profile::SetManualLevelId(int value) {
    if (value > manualLevelId_) StoreAndSave(manualLevelId_, value);
}

void Profile::SetRateUsNeverShowAgain(bool value) { StoreAndSave(rateUsNeverShowAgain_, value); }
void Profile::SetRateUsShowedForLevel(int value) { StoreAndSave(rateUsShowedForLevel_, value); }

void Profile::SetSkipsCount(int value) {
    if (StoreAndSave(skipsCount_, value)) OnSkipsCountChange();
}

void Profile::SetChargesCount(int value) {
    if (StoreAndSave(chargesCount_, value)) OnChargesCountChange();
}

void Profile::SetDebuggersCount(int value) {
    if (StoreAndSave(debuggersCount_, value)) OnDebuggersCountChange();
}

void Profile::SetTasksHintShown(bool value) {
    if (StoreAndSave(isTasksHintShown_, value)) OnTasksHintShownChange();
}

std::shared_ptr<SkinProfile> Profile::GetSkin(const std::string& id) {
    for (const auto& skin : skins)
        if (skin->info().id == id) return skin;
    return nullptr;
}

bool Profile::NeedToShowSkinUnlock() {
    if (!currentLevel || currentLevel->state() == LevelState::Completed || !preset) return false;
    const std::string& id = currentLevel->id();
    // The first-level lookup covers the preset list alone and gives an empty string when no
    // episode there uses the skin.
    if (id == "1" || id != preset->GetFirstLevelIdBySkinId(currentSkinId_)) return false;
    return std::find(skinsUnlockShown.begin(), skinsUnlockShown.end(), currentSkinId_) == skinsUnlockShown.end();
}

// Makes NeedToShowSkinUnlock answer false for the current skin from now on. A repeated call
// neither adds a duplicate nor saves again.
void Profile::SetSkinUnlockShown() {
    if (std::find(skinsUnlockShown.begin(), skinsUnlockShown.end(), currentSkinId_) != skinsUnlockShown.end()) return;
    skinsUnlockShown.push_back(currentSkinId_);
    SaveInfo();
}

// The raw pointers are borrowed from the static shared pointers, so use them at once and do not
// keep them across Init, which replaces the lists. Before the first Init the result is empty.
std::vector<PresetLevelsProfile*> Profile::CampaignLists() {
    std::vector<PresetLevelsProfile*> lists;
    if (preset) lists.push_back(preset.get());
    if (strong) lists.push_back(strong.get());
    return lists;
}

// Assigns the counts directly, so their change events are not raised here; the SaveInfo at the end
// stores the new values. The current selection is left as it is.
void Profile::Reset() {
    firstRunDone_ = false;
    manualLevelId_ = 0;
    skipsCount_ = chargesCount_ = debuggersCount_ = kInitialCount;
    isTasksHintShown_ = false;
    rateUsNeverShowAgain_ = false;
    rateUsShowedForLevel_ = 0;
    for (PresetLevelsProfile* list : CampaignLists()) {
        list->Reset();
        // PresetLevelsProfile computes its page only during construction, so resetting the levels
        // does not move it back.
        list->SetPageIndex(0);
    }
    for (auto& task : runnerTasks) task->Clear();
    skinsUnlockShown.clear();
    SaveInfo();
}

// Needs no SaveInfo: the lists save their own records, and nothing in the profile's record changes
// here.
void Profile::CompleteAll() {
    for (PresetLevelsProfile* list : CampaignLists()) {
        list->CompleteAll();
        list->SetPageIndex(0);
    }
}

// The argument is not needed, because SaveInfo writes all runner tasks together.
void Profile::OnRunnerTaskChange(TaskProfile&) { SaveInfo(); }
