/*
 * Links the runner's best values to whichever game services Init is given. Init starts the
 * sign-in, and its answer reaches OnSignIn, which reports the records and then tells the
 * listeners. Until that has happened, asking for the leaderboards shows an error message instead.
 */
#include "social/SocialManager.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "profile/Settings.h"
#include "social/LocalGameServices.h"
#include "ui/MessageDialog.h"
#include "ui/WindowsManager.h"

void SocialManager::Init() {
    // The services live on an object of their own for the whole run.
    engine::GameObject* host = engine::GameObject::Create("GameServices");
    host->DontDestroyOnLoad();
    auto* local = host->AddComponent<LocalGameServices>();
    const std::string& kind = Settings::gameServices();
    // An unknown setting only earns a warning: the account is still available, since "none" alone
    // turns it off.
    if (kind != "local" && kind != "none")
        engine::Log::Warn("Social", "unknown \"gameServices\" \"{}\": signed in locally", kind);
    local->accountAvailable = kind != "none";
    Init(local, local);
}

void SocialManager::Init(GameServices* services, const engine::Component* owner) {
    services_ = owner ? services : nullptr;
    // The token is weak, so it does not keep the services' object alive; the methods below fetch
    // the services anew and check for null.
    servicesLife_ = owner ? owner->lifeToken() : std::weak_ptr<engine::ObjectLife>();
    isAuthenticated_ = false;
    gpsRecordId = Settings::leaderboards();
    GameServices* s = SocialManager::services();
    if (!s) return;
    s->SetDebugLog(false);
    s->Activate();
    s->Authenticate([](bool ok) { OnSignIn(ok); });
}

void SocialManager::OnSignIn(bool ok) {
    if (engine::Trace::enabled()) engine::Trace::Emit("signin", {{"ok", ok}});
    GameServices* s = services();
    // The current services are asked as well, so a late yes from ones replaced by another Init
    // does not count by itself; the flag stops a repeated yes from reporting twice.
    if (!ok || isAuthenticated_ || !s || !s->isAuthenticated()) return;
    isAuthenticated_ = true;
    ReportRecords();
    OnAuthenticate.Invoke();
}

bool SocialManager::ReportedValue(int index, float best, long long& value) {
    double v = index == 2 ? static_cast<double>(best) * 10.0 : static_cast<double>(best);
    // Only records, and only what a 64-bit score can hold exactly.
    if (!std::isfinite(v) || !(best > 0.0f) || v > 9007199254740992.0) return false;
    value = static_cast<long long>(std::nearbyint(v));  // the default rounding: halves to even
    // Checked again after rounding, as a small best can become zero: 0.4 is dropped, while a top
    // speed of 12.34 is scaled to 123.4 and reported as 123.
    return value > 0;
}

void SocialManager::ReportRecords() {
    GameServices* s = services();
    if (!isAuthenticated_ || !s) return;
    const auto& tasks = Profile::runnerTasks;
    for (size_t i = 0; i < tasks.size() && i < gpsRecordId.size(); ++i) {
        long long value = 0;
        if (!tasks[i] || gpsRecordId[i].empty() || !ReportedValue(static_cast<int>(i), tasks[i]->bestValue(), value))
            continue;
        if (engine::Trace::enabled()) engine::Trace::Emit("score", {{"board", gpsRecordId[i]}, {"value", value}});
        // The bests are sent again after each new sign-in; the local services ignore a score that
        // is already on the board.
        s->ReportScore(value, gpsRecordId[i], nullptr);
    }
}

void SocialManager::ShowLeaderboards() {
    if (GameServices* s = services(); isAuthenticated_ && s) {
        s->ShowLeaderboards();
        return;
    }
    if (auto* dialog = WindowsManager::ShowMessage(Strings::Text("Leaderboards_ErrorMessage")))
        dialog->kind = MessageDialog::Kind::NoInternet;
}
