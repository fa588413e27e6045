#pragma once
// LevelReplays: the best recorded play of each level of a campaign list, kept in the
// preferences store under the list's prefix + ".Replays" as one object of the level ids:
//     {"15":{"m":3,"c":"AEAAC-NIHAI-..."}}
// ("m": how many of the level's tasks the play met; "c": the play's replay code). A play is
// better than the kept one when it meets more tasks, or as many with fewer taps. A record that
// is not such an object reads as empty and its text is kept aside (StoredRecord); an entry
// whose code does not decode, or names another level, reads as none for that level and is
// left as it is until a play of that level replaces it.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ReplayCode.h"

class LevelReplays {
public:
    struct Best {
        ReplayCode::Recording recording;
        int tasksMet = 0;
    };

    static std::string Key(std::string_view listPrefix) { return std::string(listPrefix) + ".Replays"; }

    // The kept play of the level, or none.
    static std::optional<Best> Get(std::string_view listPrefix, const std::string& levelId);
    // Keeps the play when it is better than the kept one; true when it was kept (and stored).
    static bool Offer(std::string_view listPrefix, const ReplayCode::Recording& recording, int tasksMet);
    // Whether `a` is a better play than `b`.
    static bool Better(const Best& a, const Best& b);
};
