/*
 * Sends the shared-levels commands as form posts and passes the outcome to a callback. The static
 * calls go through the one instance that Awake registers: each builds its command as JSON text,
 * SendQuery starts the Post coroutine on it, and Post waits for the answer and calls either the
 * success or the error callback. With no instance the error callback runs at once, inside the
 * caller's own call, so callers must be ready for both timings.
 */
#include "sharing/SharedLevels.h"

#include <cstdlib>

#include "engine/ComponentRegistry.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Md5.h"
#include "engine/platform/DeviceId.h"
#include "engine/web/WebRequests.h"
#include "profile/Profile.h"
#include "profile/Settings.h"
#include "sharing/SharedLevelsLink.h"

TIBERON_COMPONENT(SharedLevels);

namespace {

constexpr const char* kTag = "SharedLevels";

void AppendIdObject(std::string& out, const std::string& id) {
    out += "{\"id\":";
    engine::Json::AppendQuoted(out, id);
    out += '}';
}

// Leaves the object open: the caller adds its fields and the closing brace. `command` is inserted
// without quoting, so it must be a plain word such as "share".
std::string Head(const char* command, const std::string& player) {
    std::string out = "{\"command\":\"";
    out += command;
    out += "\",\"player\":";
    engine::Json::AppendQuoted(out, player);
    return out;
}

std::string Player() { return engine::platform::DeviceUniqueIdentifier(); }

}  // namespace

void SharedLevels::Awake() {
    // A second client stops here, before it can replace the sharing link or announce itself again.
    if (instance_ && instance_.get() != this) {
        engine::Log::Warn(kTag, "a second client was made; the first one stays");
        return;
    }
    instance_ = this;
    // The client has to outlast scene changes, since the static calls and the running Post
    // coroutines depend on it.
    gameObject()->DontDestroyOnLoad();
    // The profile made after this asks the link for the shared lists and published statuses.
    Profile::SetSharingLink(std::make_shared<SharedLevelsLink>());
    // Set before the handlers run, so they already find the instance, the link and this flag in
    // place.
    isInited_ = true;
    onInit_.Invoke();
}

void SharedLevels::OnDestroy() {
    // Only the registered client clears the state; destroying a second one leaves the first
    // working.
    if (instance_.get() == this) {
        instance_.Reset();
        isInited_ = false;
    }
}

// Ids a and b give "levels":[{"id":"a"},{"id":"b"}] after the head; an empty list gives
// "levels":[].
std::string SharedLevels::StatusCommand(const std::string& player, const std::vector<std::string>& ids) {
    std::string out = Head("status", player) + ",\"levels\":[";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) out += ',';
        AppendIdObject(out, ids[i]);
    }
    return out + "]}";
}

std::string SharedLevels::LevelCommand(const std::string& command, const std::string& player, const std::string& id) {
    std::string out = Head(command.c_str(), player) + ",\"levels\":[";
    AppendIdObject(out, id);
    return out + "]}";
}

// The status travels as its enum number, and ReadLevel turns the same numbers back into statuses,
// so renumbering SharedLevelStatus would change the meaning of what is exchanged.
std::string SharedLevels::UpdateCommand(const std::string& player, const std::string& id, SharedLevelStatus status) {
    std::string out = Head("update", player) + ",\"levels\":[{\"id\":";
    engine::Json::AppendQuoted(out, id);
    return out + ",\"status\":" + std::to_string(static_cast<int>(status)) + "}]}";
}

std::string SharedLevels::LevelsCommand(const std::string& player, SharedLevelStatus status,
                                        SharedLevelsSorting sorting, int page) {
    return Head("levels", player) + ",\"status\":" + std::to_string(static_cast<int>(status)) +
           ",\"sorting\":" + std::to_string(static_cast<int>(sorting)) + ",\"page\":" + std::to_string(page) + "}";
}

std::string SharedLevels::CreateMD5(const std::string& input) { return engine::Md5Hex(input + Settings::sharingKey()); }

std::string SharedLevels::Endpoint() {
    const std::string& host = Settings::sharingHost();
    // An empty host gives an empty endpoint, which Post reports as no configured service. The test
    // must also come before host.back(), which is undefined on an empty string.
    if (host.empty()) return {};
    return host + (host.back() == '/' ? "" : "/") + "levelDB/velmora/";
}

void SharedLevels::FailWithoutInstance(const Callback& errorCallback) {
    if (errorCallback) errorCallback(LevelSharingResult("error", "level sharing is not available"));
}

void SharedLevels::GetStatus(const std::vector<std::string>& ids, Callback successCallback, Callback errorCallback) {
    if (!instance_) return FailWithoutInstance(errorCallback);
    instance_->SendQuery("Status query: ", StatusCommand(Player(), ids), std::move(successCallback),
                         std::move(errorCallback));
}

void SharedLevels::ShareLevel(const std::string& id, const std::string& levelJson, Callback successCallback,
                              Callback errorCallback) {
    if (!instance_) return FailWithoutInstance(errorCallback);
    instance_->SendQuery("Share level query: ", LevelCommand("share", Player(), id), levelJson,
                         std::move(successCallback), std::move(errorCallback));
}

void SharedLevels::DeleteLevel(const std::string& id, Callback successCallback, Callback errorCallback) {
    if (!instance_) return FailWithoutInstance(errorCallback);
    instance_->SendQuery("Delete level query: ", LevelCommand("delete", Player(), id), std::move(successCallback),
                         std::move(errorCallback));
}

void SharedLevels::UpdateLevel(const std::string& id, SharedLevelStatus status, const std::string& levelJson,
                               Callback successCallback, Callback errorCallback) {
    if (!instance_) return FailWithoutInstance(errorCallback);
    instance_->SendQuery("Update level query: ", UpdateCommand(Player(), id, status), levelJson,
                         std::move(successCallback), std::move(errorCallback));
}

void SharedLevels::GetLevels(SharedLevelStatus status, SharedLevelsSorting sorting, int page,
                             Callback successCallback, Callback errorCallback) {
    if (!instance_) return FailWithoutInstance(errorCallback);
    instance_->SendQuery("Get levels query: ", LevelsCommand(Player(), status, sorting, page),
                         std::move(successCallback), std::move(errorCallback));
}

void SharedLevels::SendQuery(const char* logPrefix, std::string queryJson, Callback successCallback,
                             Callback errorCallback) {
    // The empty level text means that no level is attached; Post then leaves out both the "json"
    // and the "jsonkey" field.
    SendQuery(logPrefix, std::move(queryJson), std::string(), std::move(successCallback), std::move(errorCallback));
}

void SharedLevels::SendQuery(const char* logPrefix, std::string queryJson, std::string levelJson,
                             Callback successCallback, Callback errorCallback) {
    // Logs the command only; the level text sent with it is not written out.
    if (debugLog) engine::Log::Info(kTag, "{}{}", logPrefix, queryJson);
    StartCoroutine(Post(std::move(queryJson), std::move(levelJson), std::move(successCallback),
                        std::move(errorCallback)));
}

// Takes its arguments by value because the coroutine goes on after SendQuery has returned;
// references to the caller's strings or callbacks could dangle by then.
engine::Coroutine SharedLevels::Post(std::string queryJson, std::string levelJson, Callback successCallback,
                                     Callback errorCallback) {
    // The key is computed from exactly the text that is sent, so queryJson must not be altered
    // between hashing and posting. The same holds for levelJson and its own key below.
    engine::WebRequests::Form form{{"request", queryJson}, {"key", CreateMD5(queryJson)}};
    if (!levelJson.empty()) {
        form.emplace_back("json", levelJson);
        form.emplace_back("jsonkey", CreateMD5(levelJson));
    }
    engine::WebRequestOptions options;
    // The same limit that FromBody applies, so the transfer and the reader agree on what is too
    // large.
    options.maxBodyBytes = LevelSharingResult::kMaxBodyBytes;
    options.totalTimeoutMs = 30000;
    // Plain HTTP only for a host configured that way (a local service, tests).
    options.allowPlainHttp = Settings::sharingHost().rfind("http://", 0) == 0;
    const std::string endpoint = Endpoint();
    engine::WebRequest request = engine::WebRequests::PostForm(endpoint, form, options);
    // Refers to `request` in the coroutine's own frame, which stays alive while the wait is
    // suspended.
    auto done = [&request] { return request.isDone(); };
    co_await engine::WaitUntil{done};

    LevelSharingResult result;
    // Tested before the request's own error, so a missing host gets this clear message and not
    // whatever the post to an empty address reports.
    if (endpoint.empty()) {
        result = LevelSharingResult("error", "no shared-levels service is configured");
    } else if (!request.error().empty()) {
        if (debugLog) engine::Log::Info(kTag, "Query error: {}", request.error());
        result = LevelSharingResult("error", request.error());
    } else {
        if (debugLog) engine::Log::Info(kTag, "Query result: {}", request.text());
        result = LevelSharingResult::FromBody(request.text());
    }
    // Chosen by the result and not by the transport: a request that went through but whose answer
    // is "error", or cannot be read, also goes to the error callback. An empty callback is
    // skipped.
    const Callback& callback = result.isError() ? errorCallback : successCallback;
    if (callback) callback(result);
}
