#pragma once
// GameServices: what the game needs of a game-services platform (sign-in and leaderboards).
// Answers come later on the main thread, never inside the call that asked.
#include <functional>
#include <string>

class GameServices {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~GameServices() = default;
    virtual void SetDebugLog(bool on) = 0;
    // Makes these services the game's social platform.
    virtual void Activate() = 0;
    // Signs the local player in; `done` tells whether that worked.
    virtual void Authenticate(Done done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void ReportScore(long long score, const std::string& board, Done done) = 0;
    virtual void ShowLeaderboards() = 0;
};
