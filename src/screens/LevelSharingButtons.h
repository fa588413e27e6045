#pragma once
// LevelSharingButtons: the sharing part of a level item. On levels of the shared lists and the
// editor list it shows the level's status on the sharing service (shared and waiting for review,
// approved, rejected); on the editor list it adds "Publish" and "Withdraw" (the latter only for a
// level that is on the service). While a request runs the waiting window is up; its end brings a
// message saying how it went.
//
// Template fields: "publishButton", "withdrawButton" (objects with a Button), "status" (Text).
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "profile/SharedLevelStatus.h"

class LevelProfile;
class LevelsListProfile;
class WaitingWindow;

class LevelSharingButtons : public engine::Component {
public:
    engine::Ref<engine::GameObject> publishButton;
    engine::Ref<engine::GameObject> withdrawButton;
    engine::Ref<engine::Text> status;

    // Shows what fits `level` of `list` (nothing for lists that do not go through the service).
    void SetUp(std::shared_ptr<LevelProfile> level, const std::shared_ptr<LevelsListProfile>& list);
    // The string key of a status, empty for a level that is not shared.
    static const char* StatusKey(SharedLevelStatus status);
    void OnPublishButtonClick();
    void OnWithdrawButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    WaitingWindow* ShowWaiting(const char* key);
    // The request's end: the waiting window goes and a message says how it went.
    void Finish(const char* key, bool failed);
    using Request = void (*)(const std::shared_ptr<LevelProfile>&, std::function<void()>,
                             std::function<void(const std::string&)>);
    void Send(Request request, const char* waitingKey, const char* doneKey, const char* errorKey);

    std::shared_ptr<LevelProfile> level_;
    bool editable_ = false;
    engine::Ref<WaitingWindow> waiting_;
    engine::ScopedConnection changed_;
    engine::ConnectionGroup clicks_;
};
