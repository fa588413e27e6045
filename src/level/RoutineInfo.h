#pragma once
// RoutineInfo: one flowchart of a level record: its nodes, enemy waves and details,
// with the lookups and the small editing operations the editor uses.
// Records own their children through unique_ptr, so a child's address is stable while it
// lives; NextNode::info, beginNode and the children's `routine` are non-owning pointers into
// the same tree. A RoutineInfo is neither copyable nor movable (use the copy constructor,
// which may mirror).
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "level/DetailInfo.h"
#include "level/EnemyWaveInfo.h"
#include "level/NodeInfo.h"

class LevelInfo;

class RoutineInfo {
public:
    // An empty routine with the given id (no nodes, waves or details).
    explicit RoutineInfo(LevelInfo* level = nullptr, int id = 0) : level(level), id(id) {}
    // Reads a routine (reading step 2): nodes, then links and beginNode resolved, then
    // waves through AddEnemyWave, then details. A non-object reads as an empty routine.
    RoutineInfo(LevelInfo* level, const engine::Json::Value& json);
    // Deep copy of `source` owned by `level`, mirrored when `flipHorizontal` (copying).
    // `lastEnemyWaveId` of the copy stays 0. Shares nothing with `source`.
    RoutineInfo(LevelInfo* level, const RoutineInfo& source, bool flipHorizontal);

    RoutineInfo(const RoutineInfo&) = delete;
    RoutineInfo& operator=(const RoutineInfo&) = delete;

    LevelInfo* level = nullptr;  // owner
    int id = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;  // origin in the level plane, placed at (x, -y, -z)
    int sortingOrder = 0;
    int beginNodeId = 0;
    NodeInfo* beginNode = nullptr;  // node with id beginNodeId, or null
    std::vector<std::unique_ptr<NodeInfo>> nodes;
    std::vector<std::unique_ptr<EnemyWaveInfo>> enemyWaves;
    std::vector<std::unique_ptr<DetailInfo>> details;
    int lastEnemyWaveId = 0;  // largest wave id ever added; never goes down

    // Builds a node from JSON, appends it and returns it. Its links are left unresolved; the
    // caller sets NextNode::info (or calls ResolveLinks).
    NodeInfo* AddNode(const engine::Json::Value& json);
    // Appends a node built elsewhere (its `routine` becomes this); returns it.
    NodeInfo* AddNode(std::unique_ptr<NodeInfo> node);
    // Every link of every node whose target is `node` gets id 0 and no target; then the node
    // leaves `nodes` and is handed back (its own links untouched). beginNode is cleared when it
    // was that node (beginNodeId is kept). Null when the node is not in this routine.
    std::unique_ptr<NodeInfo> RemoveNode(const NodeInfo* node);

    // First match in list order, or null.
    NodeInfo* GetNodeById(int nodeId) const;
    DetailInfo* GetDetailById(int detailId) const;
    EnemyWaveInfo* GetEnemyWaveById(int waveId) const;

    // Builds a wave, raises lastEnemyWaveId to its id when larger, appends it and returns it.
    EnemyWaveInfo* AddEnemyWave(const engine::Json::Value& json);
    // Removes the wave from the list (lastEnemyWaveId unchanged) and hands it back; null when
    // the wave is not in this routine.
    std::unique_ptr<EnemyWaveInfo> RemoveEnemyWave(const EnemyWaveInfo* wave);
    // First wave / all waves (list order) whose startNodeId equals nodeId.
    EnemyWaveInfo* GetEnemyWaveByNodeId(int nodeId) const;
    std::vector<EnemyWaveInfo*> GetEnemyWavesByNodeId(int nodeId) const;

    // Sets every NextNode::info from its id and beginNode from beginNodeId.
    void ResolveLinks();

    // The routine's text, writing step 2, with "b" = beginNodeId.
    std::string GetJSON() const;
    void AppendJSON(std::string& out) const;
};
