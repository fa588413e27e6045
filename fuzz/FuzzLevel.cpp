// fuzz_level: feeds arbitrary bytes to the level reader, then checks what the writers make of
// whatever was read: the text must read again into the same records (a written level is never
// lost), writing must be stable from the second pass on, and copying, mirroring and the editing
// operations must hold their promises. Any violation aborts, so libFuzzer reports it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "level/LevelInfo.h"

namespace {

void Check(bool ok, const char* what, const std::string& text = {}) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_level: %s\n%s\n", what, text.c_str());
    std::abort();
}

// Everything the writer keeps, compared field by field (floats by their written text).
void CheckSameRecords(const LevelInfo& a, const LevelInfo& b, bool withId) {
    if (withId) Check(a.id == b.id, "id changed");
    Check(a.tasks.size() == b.tasks.size(), "task count changed");
    for (size_t i = 0; i < a.tasks.size(); ++i)
        Check(a.tasks[i]->type == b.tasks[i]->type && a.tasks[i]->compare == b.tasks[i]->compare, "task changed");
    Check(a.mainRoutineId == b.mainRoutineId, "main routine id changed");
    Check((a.mainRoutine == nullptr) == (b.mainRoutine == nullptr), "main routine resolution changed");
    Check(a.routines.size() == b.routines.size(), "routine count changed");
    for (size_t r = 0; r < a.routines.size(); ++r) {
        const RoutineInfo& ra = *a.routines[r];
        const RoutineInfo& rb = *b.routines[r];
        Check(ra.id == rb.id && ra.beginNodeId == rb.beginNodeId, "routine ids changed");
        Check((ra.beginNode == nullptr) == (rb.beginNode == nullptr), "begin node resolution changed");
        Check(ra.nodes.size() == rb.nodes.size(), "node count changed");
        for (size_t n = 0; n < ra.nodes.size(); ++n) {
            const NodeInfo& na = *ra.nodes[n];
            const NodeInfo& nb = *rb.nodes[n];
            Check(na.id == nb.id && na.type == nb.type && na.flip == nb.flip, "node fields changed");
            Check(na.kind == nb.kind && na.value == nb.value, "node texts changed");
            Check(na.nextNodes.size() == nb.nextNodes.size(), "link count changed");
            for (size_t l = 0; l < na.nextNodes.size(); ++l) {
                Check(na.nextNodes[l].id == nb.nextNodes[l].id, "link id changed");
                Check(na.nextNodes[l].pathEndType == nb.nextNodes[l].pathEndType, "link end changed");
                Check((na.nextNodes[l].info == nullptr) == (nb.nextNodes[l].info == nullptr), "link resolution changed");
            }
        }
        Check(ra.enemyWaves.size() == rb.enemyWaves.size(), "wave count changed");
        for (size_t w = 0; w < ra.enemyWaves.size(); ++w) {
            const EnemyWaveInfo& wa = *ra.enemyWaves[w];
            const EnemyWaveInfo& wb = *rb.enemyWaves[w];
            Check(wa.id == wb.id && wa.type == wb.type && wa.startNodeId == wb.startNodeId && wa.immortal == wb.immortal,
                  "wave fields changed");
        }
        Check(ra.lastEnemyWaveId == rb.lastEnemyWaveId, "lastEnemyWaveId changed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto level = LevelInfo::Parse(input, &error);
    if (!level) {
        Check(!error.empty(), "a failed parse gave no message");
        Check(error.find('\n') == std::string::npos, "the parse error is not one line", error);
        return 0;
    }
    Check(error.empty(), "a good parse left an error");

    // Whatever was read writes text that reads back into the same records.
    const std::string first = level->GetJSON();
    auto again = LevelInfo::Parse(first, &error);
    Check(again != nullptr, "the writer's text does not read back", first + "\n" + error);
    CheckSameRecords(*level, *again, true);
    const std::string second = again->GetJSON();
    auto third = LevelInfo::Parse(second);
    Check(third != nullptr, "the second text does not read back", second);
    Check(third->GetJSON() == second, "writing is not stable after one pass", second);

    const std::string shared = level->GetSharedJSON();
    auto sharedLevel = LevelInfo::Parse(shared);
    Check(sharedLevel != nullptr, "the shared text does not read back", shared);
    CheckSameRecords(*level, *sharedLevel, false);
    Check(shared.compare(0, 8, "{\n\"tsk\":") == 0, "the shared text does not start with the tasks", shared);

    // Mirroring twice restores what the writer keeps, unless a node's own flip does not
    // come back (a FlipHorizontal node that is not a loop).
    bool flipsRestore = true;
    for (const auto& r : again->routines)
        for (const auto& n : r->nodes)
            if (n->flip == NodeFlip::FlipHorizontal && n->type != NodeType::Loop && n->type != NodeType::ManualLoop)
                flipsRestore = false;
    again->CopyRoutines(true);
    again->CopyRoutines(true);
    if (flipsRestore) {
        // Rotation starts at 0 in a copy; compare with a copy of the original made the same way.
        auto plain = LevelInfo::Parse(first);
        plain->CopyRoutines(false);
        Check(again->GetJSON() == plain->GetJSON(), "mirroring twice does not restore the level", second);
    }

    // Editing: removing nodes clears every link to them; lastEnemyWaveId never goes down.
    for (const auto& r : level->routines) {
        int lastWave = r->lastEnemyWaveId;
        while (!r->enemyWaves.empty()) {
            auto removed = r->RemoveEnemyWave(r->enemyWaves.back().get());
            Check(removed != nullptr && r->lastEnemyWaveId == lastWave, "removing a wave changed lastEnemyWaveId");
        }
        while (!r->nodes.empty()) {
            NodeInfo* target = r->nodes.front().get();
            auto removed = r->RemoveNode(target);
            Check(removed.get() == target, "RemoveNode did not hand the node back");
            for (const auto& n : r->nodes)
                for (const auto& link : n->nextNodes) Check(link.info != target, "a link still points at a removed node");
            Check(r->beginNode != target, "beginNode still points at a removed node");
        }
        r->GetJSON();
    }
    return 0;
}
