#pragma once
// EditorHistory: the undo and redo steps of the editor. It keeps deep copies of the edited
// routine's records, one per saved change that altered the routine's text, at most
// kMaxSteps steps back. It outlives the editor scene (a test play leaves and comes back) and
// starts over when another level is opened.
#include <memory>
#include <string>
#include <vector>

class LevelInfo;
class RoutineInfo;

class EditorHistory {
public:
    static constexpr size_t kMaxSteps = 100;

    // The level the editor opens, by a key naming it in its list. Another key than before
    // starts over with `current` as the only state; the same key keeps every step.
    void Open(const std::string& levelKey, const RoutineInfo& current);
    // After a save: a new step when the text differs from the current state's (later redo
    // steps are dropped); false when nothing changed.
    bool Record(const RoutineInfo& current);
    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < states_.size(); }
    // The state to restore, or null when there is none that way.
    const RoutineInfo* Undo();
    const RoutineInfo* Redo();

    // A copy of the records that keeps everything a copy for play drops (rotations, the wave
    // counter); owned by `level`.
    static std::unique_ptr<RoutineInfo> Copy(const RoutineInfo& source, LevelInfo* level);

private:
    struct State {
        std::unique_ptr<RoutineInfo> routine;
        std::string text;
    };
    std::vector<State> states_;
    size_t current_ = 0;
    std::string levelKey_;
};
