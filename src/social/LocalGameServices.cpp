/*
 * Plays the part of a platform's game services with boards kept in the preferences store. A report
 * reads the board, puts the score in with WithScore and writes the whole board back, while the
 * coroutines only delay the answers. Reports are refused until a sign-in has succeeded.
 */
#include "social/LocalGameServices.h"

#include <algorithm>
#include <chrono>

#include "engine/ComponentRegistry.h"
#include "engine/Coroutine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "profile/StoredRecord.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(LocalGameServices);

namespace {

// Checks only the outer shape, an array of objects; an empty array passes, since all_of holds for
// no elements.
bool IsBoard(const engine::Json::Value& v) {
    if (!v.is_array()) return false;
    return std::all_of(v.begin(), v.end(), [](const engine::Json::Value& e) { return e.is_object(); });
}

}  // namespace

void LocalGameServices::Authenticate(Done done) { StartCoroutine(AnswerSignIn(std::move(done))); }

engine::Coroutine LocalGameServices::AnswerSignIn(Done done) {
    co_await engine::WaitRealSeconds{kSignInSeconds};
    authenticated_ = accountAvailable;
    if (debugLog_) engine::Log::Info("GameServices", "sign-in {}", authenticated_ ? "done" : "failed: no account");
    if (done) done(authenticated_);
}

std::vector<LeaderboardEntry> LocalGameServices::ReadBoard(const std::string& board) {
    std::vector<LeaderboardEntry> entries;
    auto record = StoredRecord::Read(BoardKey(board), &IsBoard);
    if (!record) return entries;
    for (const auto& e : *record) {
        LeaderboardEntry entry{engine::Json::GetLong(e, "v"), engine::Json::GetLong(e, "t")};
        // Feeding the entries through WithScore one by one restores the board's rules whatever the
        // record holds: values 5, 9, 5 come back as 9, 5, with the time of the first 5.
        entries = WithScore(std::move(entries), entry.value, entry.time);
    }
    return entries;
}

std::vector<LeaderboardEntry> LocalGameServices::WithScore(std::vector<LeaderboardEntry> board, long long score,
                                                           long long time) {
    auto same = std::find_if(board.begin(), board.end(), [&](const LeaderboardEntry& e) { return e.value == score; });
    if (same != board.end()) return board;  // the first time a score was reached stands
    board.push_back({score, time});
    std::stable_sort(board.begin(), board.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.value > b.value; });
    // The new score is added before the cut, so one below ten better scores lands in eleventh
    // place and is dropped again; the report still counts as successful.
    if (board.size() > kBoardSize) board.resize(kBoardSize);
    return board;
}

std::string LocalGameServices::BoardText(const std::vector<LeaderboardEntry>& board) {
    std::string out = "[";
    for (size_t i = 0; i < board.size(); ++i) {
        if (i) out += ',';
        out += "{\"v\":" + std::to_string(board[i].value) + ",\"t\":" + std::to_string(board[i].time) + "}";
    }
    return out + "]";
}

void LocalGameServices::ReportScore(long long score, const std::string& board, Done done) {
    bool ok = authenticated_ && !board.empty();
    if (ok) {
        long long now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        auto entries = WithScore(ReadBoard(board), score, now);
        ok = StoredRecord::Write(BoardKey(board), BoardText(entries));
    }
    // The write is already finished here and only its outcome is handed over a frame later, so
    // done does not run inside the caller's own call.
    StartCoroutine(AnswerReport(ok, std::move(done)));
}

engine::Coroutine LocalGameServices::AnswerReport(bool ok, Done done) {
    co_await engine::WaitFrame{};
    if (done) done(ok);
}

void LocalGameServices::ShowLeaderboards() { WindowsManager::ShowWindow("LeaderboardsWindow"); }
