#pragma once
// SharedLevels: the client of the shared-levels service, on an object that lives for the whole
// run (one instance). Each command is a JSON text signed with the MD5 of text + signing key and
// posted as a form to the service's host + "levelDB/velmora/"; the post runs as a deferred
// routine polled every frame, several at once, and its answer goes to the success callback, or
// to the error callback when the transport failed, the answer is "error" or it could not be read.
//
// Texts (the player id, level ids) are written with JSON escapes, so an id holding a quote
// cannot change the command; ordinary ids give the same bytes as plain insertion.
#include <functional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "profile/SharedLevelStatus.h"
#include "sharing/LevelSharingResult.h"
#include "sharing/SharedLevelsSorting.h"

class SharedLevels : public engine::Component {
public:
    using Callback = std::function<void(const LevelSharingResult&)>;

    static SharedLevels* instance() { return instance_.get(); }
    static bool isInited() { return isInited_; }
    static engine::CallbackList<>& OnInit() { return onInit_; }

    // When set, every query and answer is written to the log.
    bool debugLog = false;

    static void GetStatus(const std::vector<std::string>& ids, Callback successCallback, Callback errorCallback);
    static void ShareLevel(const std::string& id, const std::string& levelJson, Callback successCallback,
                           Callback errorCallback);
    static void DeleteLevel(const std::string& id, Callback successCallback, Callback errorCallback);
    static void UpdateLevel(const std::string& id, SharedLevelStatus status, const std::string& levelJson,
                            Callback successCallback, Callback errorCallback);
    static void GetLevels(SharedLevelStatus status, SharedLevelsSorting sorting, int page, Callback successCallback,
                          Callback errorCallback);

    // The command texts, exactly as posted.
    static std::string StatusCommand(const std::string& player, const std::vector<std::string>& ids);
    static std::string LevelCommand(const std::string& command, const std::string& player, const std::string& id);
    static std::string UpdateCommand(const std::string& player, const std::string& id, SharedLevelStatus status);
    static std::string LevelsCommand(const std::string& player, SharedLevelStatus status, SharedLevelsSorting sorting,
                                     int page);

    // MD5 of the input followed by the signing key, 32 lower-case hex digits.
    static std::string CreateMD5(const std::string& input);
    // Where the commands go: the configured host + "levelDB/velmora/".
    static std::string Endpoint();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SendQuery(const char* logPrefix, std::string queryJson, Callback successCallback, Callback errorCallback);
    void SendQuery(const char* logPrefix, std::string queryJson, std::string levelJson, Callback successCallback,
                   Callback errorCallback);
    engine::Coroutine Post(std::string queryJson, std::string levelJson, Callback successCallback,
                           Callback errorCallback);
    // Without an instance a command fails at once (next to its caller's frame, like any answer).
    static void FailWithoutInstance(const Callback& errorCallback);

    static inline engine::Ref<SharedLevels> instance_;
    static inline bool isInited_ = false;
    static inline engine::CallbackList<> onInit_;
};
