/*
 * Adds shared fields to the stored list and refreshes them from the sharing link, at once if it is
 * ready or else after its init signal. The base constructor has already loaded the levels by then,
 * so their shared ids are available to ask about.
 */
#include "profile/EditorLevelsProfile.h"

#include "profile/StoredRecord.h"

EditorLevelsProfile::EditorLevelsProfile(std::string prefix, std::weak_ptr<SharingLink> sharing)
    : CustomLevelsProfile(std::move(prefix)), sharing_(std::move(sharing)) {
    auto link = sharing_.lock();
    if (!link) return;
    if (link->isInited()) {
        UpdateSharedLevelsStatus();
    } else {
        waitForInit_ = link->OnInit([this] {
            waitForInit_.Disconnect();
            UpdateSharedLevelsStatus();
        });
    }
}

void EditorLevelsProfile::SaveLevels() { StoredRecord::Write(LevelsKey(), LevelsText(&lastIndex_, true)); }

void EditorLevelsProfile::UpdateSharedLevelsStatus() {
    auto link = sharing_.lock();
    if (!link) return;
    std::vector<std::string> ids;
    for (const auto& level : levels_)
        if (level->sharedStatus() == SharedLevelStatus::Shared) ids.push_back(level->sharedId());
    if (ids.empty()) return;
    // The callback holds a raw this, so it tests this token, which expires with the list.
    std::weak_ptr<bool> alive = alive_;
    // Each matched answer raises OnChanged, which saves the list; answers for levels removed
    // meanwhile are ignored.
    link->GetStatus(ids, [this, alive](const std::vector<SharingLink::LevelStatus>& answers) {
        if (alive.expired()) return;
        for (const auto& answer : answers)
            if (auto level = GetLevelBySharedId(answer.id))
                level->UpdateShared(answer.id, answer.status, answer.rating, answer.player);
    });
}
