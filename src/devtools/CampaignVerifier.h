#pragma once
// CampaignVerifier: proves the shipped campaign playable. Every level of the preset and strong
// catalogues is replayed headless with each of its solution files (taps files kept under
// solutions/, in a folder named after the level's resource path: "main.taps" must win,
// "best.taps" must meet every task) and once with no taps at all; node graphs are compared
// across levels and runner routines; and the assembled runner level is played for a stretch
// of game time with a simple tapping policy, boosters used as a player would, to see every
// routine of the pool and no join that strands the hero.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CampaignVerifier {
public:
    struct Options {
        std::filesystem::path root;    // the project folder: resources/ and solutions/ below it
        float runnerSeconds = 600.0f;  // game time of the runner play
        unsigned seed = 1;             // every play's random draws
        // Called with each line of the report as it is made.
        std::function<void(const std::string&)> print;
    };
    struct Summary {
        int levels = 0;          // listed levels outside under-construction episodes
        int playable = 0;        // of those, read and won by a solution
        int absent = 0;          // missing levels of under-construction episodes
        int distinctGraphs = 0;  // among the levels and runner routines read
        int runnerRoutines = 0;  // routines of the runner pool (the start routine aside)
        int runnerSeen = 0;      // of those, entered during the runner play
        double simulatedSeconds = 0.0;  // game time played over all plays
        std::vector<std::string> failures;
        bool ok() const { return failures.empty(); }
    };

    explicit CampaignVerifier(Options options);
    // Runs every check; the report goes line by line to options.print. Each play makes its
    // own engine.
    Summary Run();

    // A text that is equal for two levels exactly when their node graphs are: node kinds (and
    // action kinds) and links, read from each routine's begin node in link order, positions
    // and values aside. Public for the tests.
    static std::string GraphKey(const class LevelInfo& level);

private:
    void VerifyList(const std::string& listName, bool preset);
    void VerifyRunner();
    void Print(const std::string& line) const;
    void Fail(const std::string& what);

    Options options_;
    Summary summary_;
    std::vector<std::pair<std::string, std::string>> graphs_;  // graph key, who has it
    int listPosition_ = 0;
};
