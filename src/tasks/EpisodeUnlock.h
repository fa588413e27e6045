#pragma once
// EpisodeUnlock: the episode whose unlocking the episodes screen plays next. The tasks window
// sets it when its next-level move reaches a new episode; one unlock sequence of the screen
// consumes it. It lives here, below both, so that the tasks window needs no screen.
class EpisodeUnlock {
public:
    static constexpr int kNone = -1;
    // The episode's index in its list, or kNone.
    static inline int pendingIndex = kNone;
};
