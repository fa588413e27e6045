/*
 * Keeps the snapshots in states_ from oldest to newest, with current_ as the index of the one in
 * effect. Record appends, while Undo and Redo only move the index and return a pointer that the
 * history still owns; restoring from it is the caller's work.
 */
#include "editor/EditorHistory.h"

#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"

std::unique_ptr<RoutineInfo> EditorHistory::Copy(const RoutineInfo& source, LevelInfo* level) {
    auto copy = std::make_unique<RoutineInfo>(level, source, false);
    // Nodes are paired by index, which relies on the copy keeping the source's order.
    for (size_t i = 0; i < copy->nodes.size() && i < source.nodes.size(); ++i) {
        copy->nodes[i]->rotation = source.nodes[i]->rotation;
        copy->nodes[i]->united = source.nodes[i]->united;
    }
    copy->lastEnemyWaveId = source.lastEnemyWaveId;
    return copy;
}

void EditorHistory::Open(const std::string& levelKey, const RoutineInfo& current) {
    if (levelKey == levelKey_ && !states_.empty()) return;
    levelKey_ = levelKey;
    states_.clear();
    states_.push_back({Copy(current, nullptr), current.GetJSON()});
    current_ = 0;
}

bool EditorHistory::Record(const RoutineInfo& current) {
    std::string text = current.GetJSON();
    if (!states_.empty() && states_[current_].text == text) return false;
    // With A, B, C recorded and B current after an undo, recording D drops C and leaves A, B, D.
    if (!states_.empty()) states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
    states_.push_back({Copy(current, nullptr), std::move(text)});
    // One state more than kMaxSteps, since the current one is no step back: the 102nd pushes out
    // the oldest.
    if (states_.size() > kMaxSteps + 1) states_.erase(states_.begin());
    current_ = states_.size() - 1;
    return true;
}

const RoutineInfo* EditorHistory::Undo() {
    if (!CanUndo()) return nullptr;
    return states_[--current_].routine.get();
}

const RoutineInfo* EditorHistory::Redo() {
    if (!CanRedo()) return nullptr;
    return states_[++current_].routine.get();
}
