#pragma once
// EditorLevelsProfile: the levels made in the editor. Kept like the custom list, with each
// record also holding the level's shared id, status and rating; once the sharing service is
// ready it asks for the current status of the levels it has published.
#include <memory>

#include "engine/Connection.h"
#include "profile/CustomLevelsProfile.h"
#include "profile/SharingLink.h"

class EditorLevelsProfile : public CustomLevelsProfile {
public:
    // `sharing` may be empty (no sharing client in this build).
    EditorLevelsProfile(std::string prefix, std::weak_ptr<SharingLink> sharing);

    void SaveLevels() override;
    // Asks the service for the status of every level it holds as Shared; the answers update
    // the records (and so save the list).
    void UpdateSharedLevelsStatus();

private:
    std::weak_ptr<SharingLink> sharing_;
    engine::ScopedConnection waitForInit_;
    // Answers may arrive after the list is gone; they check this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
