#pragma once
// SocialManager: the runner's records on the game-services leaderboards. At launch it signs the
// player in; once signed in, and each time a level has saved its results, it reports the best
// value of each runner task to its board (rounded, halves to even; the top speed in tenths).
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "social/GameServices.h"

class SocialManager {
public:
    static inline std::vector<std::string> gpsRecordId;
    static bool isAuthenticated() { return isAuthenticated_; }
    static inline engine::CallbackList<> OnAuthenticate;

    // Once at launch: picks the services from the settings and starts signing in.
    static void Init();
    // Init on given services (tests, other platforms); `owner` is the object whose end ends
    // them, so a destroyed service is never called.
    static void Init(GameServices* services, const engine::Component* owner);
    static void ReportRecords();
    // The lobby's leaderboards button: the boards when signed in, else the error message.
    static void ShowLeaderboards();

    // What a best value becomes on board `index`; false when it is not reported.
    static bool ReportedValue(int index, float best, long long& value);

private:
    static void OnSignIn(bool ok);
    // The services while their owner lives, else null.
    static GameServices* services() { return servicesLife_.expired() ? nullptr : services_; }

    static inline GameServices* services_ = nullptr;
    static inline std::weak_ptr<engine::ObjectLife> servicesLife_;
    static inline bool isAuthenticated_ = false;
};
