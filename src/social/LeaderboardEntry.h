#pragma once
// LeaderboardEntry: one score on a board kept on this device, with the time it was reached.

struct LeaderboardEntry {
    long long value = 0;
    long long time = 0;  // unix seconds
};
