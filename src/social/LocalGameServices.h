#pragma once
// LocalGameServices: game services kept on this device, for desktops, which have no platform
// services. Signing in answers half a second of real time later (as a platform would, never
// inside the call); with the setting "gameServices": "none" there is no account and sign-in
// fails. Each board is a record "GameServices.Board." + id in the preferences store: a JSON
// array of at most ten distinct scores, best first, each {"v":N,"t":unix seconds}. A board
// record that cannot be read is kept aside (StoredRecord) and starts empty.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "social/GameServices.h"
#include "social/LeaderboardEntry.h"

class LocalGameServices : public engine::Component, public GameServices {
public:
    static constexpr size_t kBoardSize = 10;
    static constexpr float kSignInSeconds = 0.5f;

    // Whether a player account exists on this device (false: the "none" setting).
    bool accountAvailable = true;

    void SetDebugLog(bool on) override { debugLog_ = on; }
    void Activate() override {}
    void Authenticate(Done done) override;
    bool isAuthenticated() const override { return authenticated_; }
    void ReportScore(long long score, const std::string& board, Done done) override;
    void ShowLeaderboards() override;

    static std::string BoardKey(const std::string& board) { return "GameServices.Board." + board; }
    static std::vector<LeaderboardEntry> ReadBoard(const std::string& board);
    // `board` with `score` put in its place (best first, distinct, at most kBoardSize).
    static std::vector<LeaderboardEntry> WithScore(std::vector<LeaderboardEntry> board, long long score, long long time);
    static std::string BoardText(const std::vector<LeaderboardEntry>& board);

private:
    engine::Coroutine AnswerSignIn(Done done);
    engine::Coroutine AnswerReport(bool ok, Done done);

    bool authenticated_ = false;
    bool debugLog_ = false;
};
