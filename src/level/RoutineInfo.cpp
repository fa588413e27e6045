/*
 * Builds a routine from JSON or from another routine, edits its lists and writes it back as text.
 * Both constructors follow the same order: nodes first, then ResolveLinks, then waves and details.
 * Links and the begin node are stored as ids, and the pointers beside them are derived from those
 * ids, so code that changes ids or adds nodes has to resolve again. Lookups scan the lists in
 * order and return borrowed pointers, while the Remove methods pass ownership to the caller.
 */
#include "level/RoutineInfo.h"

#include <algorithm>
#include <unordered_map>

#include "level/LevelText.h"

RoutineInfo::RoutineInfo(LevelInfo* level, const engine::Json::Value& json) : level(level) {
    id = LevelText::ReadInt(json, "id");
    x = LevelText::ReadFloat(json, "x");
    y = LevelText::ReadFloat(json, "y");
    z = LevelText::ReadFloat(json, "z");
    sortingOrder = LevelText::ReadInt(json, "o");
    beginNodeId = LevelText::ReadInt(json, "b");
    for (const auto& node : LevelText::ReadArray(json, "nod")) AddNode(node);
    // Waits until the whole array is read, because a node may link to one that comes later in it.
    ResolveLinks();
    for (const auto& wave : LevelText::ReadArray(json, "enm")) AddEnemyWave(wave);
    for (const auto& detail : LevelText::ReadArray(json, "dtl")) details.push_back(std::make_unique<DetailInfo>(this, detail));
}

RoutineInfo::RoutineInfo(LevelInfo* level, const RoutineInfo& source, bool flipHorizontal)
    : level(level),
      id(source.id),
      x(source.x),
      y(source.y),
      z(source.z),
      sortingOrder(source.sortingOrder),
      beginNodeId(source.beginNodeId) {
    nodes.reserve(source.nodes.size());
    for (const auto& node : source.nodes) nodes.push_back(std::make_unique<NodeInfo>(this, *node, flipHorizontal));
    // The copy's pointers must lead to its own nodes, not to those of the source, so they are
    // looked up again by id.
    ResolveLinks();
    enemyWaves.reserve(source.enemyWaves.size());
    for (const auto& wave : source.enemyWaves) enemyWaves.push_back(std::make_unique<EnemyWaveInfo>(this, *wave));
    details.reserve(source.details.size());
    for (const auto& detail : source.details)
        details.push_back(std::make_unique<DetailInfo>(this, *detail, flipHorizontal));
    // Mirroring negates only x: an origin at (3, 2, 1) becomes (-3, 2, 1).
    if (flipHorizontal) x = -x;
}

NodeInfo* RoutineInfo::AddNode(const engine::Json::Value& json) {
    return AddNode(std::make_unique<NodeInfo>(this, json));
}

NodeInfo* RoutineInfo::AddNode(std::unique_ptr<NodeInfo> node) {
    // A null node is refused here, so code that walks the list can dereference every entry
    // unchecked.
    if (!node) return nullptr;
    node->routine = this;
    nodes.push_back(std::move(node));
    // The parameter is empty after the move, so the address is taken from the list.
    return nodes.back().get();
}

std::unique_ptr<NodeInfo> RoutineInfo::RemoveNode(const NodeInfo* node) {
    auto it = std::find_if(nodes.begin(), nodes.end(), [node](const auto& n) { return n.get() == node; });
    if (node == nullptr || it == nodes.end()) return nullptr;
    // Runs while the node is still in the list, so a link from the node to itself is cleared too.
    for (const auto& n : nodes) {
        for (auto& link : n->nextNodes) {
            if (link.info == node) {
                link.id = 0;
                link.info = nullptr;
            }
        }
    }
    // Since beginNodeId stays, a later ResolveLinks can set beginNode again if another node
    // carries that id.
    if (beginNode == node) beginNode = nullptr;
    // Ownership is taken out before the erase, which would otherwise destroy the node.
    std::unique_ptr<NodeInfo> removed = std::move(*it);
    nodes.erase(it);
    return removed;
}

NodeInfo* RoutineInfo::GetNodeById(int nodeId) const {
    for (const auto& n : nodes)
        if (n->id == nodeId) return n.get();
    return nullptr;
}

DetailInfo* RoutineInfo::GetDetailById(int detailId) const {
    for (const auto& d : details)
        if (d->id == detailId) return d.get();
    return nullptr;
}

EnemyWaveInfo* RoutineInfo::GetEnemyWaveById(int waveId) const {
    for (const auto& w : enemyWaves)
        if (w->id == waveId) return w.get();
    return nullptr;
}

EnemyWaveInfo* RoutineInfo::AddEnemyWave(const engine::Json::Value& json) {
    auto wave = std::make_unique<EnemyWaveInfo>(this, json);
    // Ids 4, 9, 2 added in turn leave 9 here. The field starts at 0, so negative ids never change
    // it.
    lastEnemyWaveId = std::max(lastEnemyWaveId, wave->id);
    enemyWaves.push_back(std::move(wave));
    return enemyWaves.back().get();
}

std::unique_ptr<EnemyWaveInfo> RoutineInfo::RemoveEnemyWave(const EnemyWaveInfo* wave) {
    auto it = std::find_if(enemyWaves.begin(), enemyWaves.end(), [wave](const auto& w) { return w.get() == wave; });
    if (wave == nullptr || it == enemyWaves.end()) return nullptr;
    std::unique_ptr<EnemyWaveInfo> removed = std::move(*it);
    enemyWaves.erase(it);
    return removed;
}

EnemyWaveInfo* RoutineInfo::GetEnemyWaveByNodeId(int nodeId) const {
    for (const auto& w : enemyWaves)
        if (w->startNodeId == nodeId) return w.get();
    return nullptr;
}

std::vector<EnemyWaveInfo*> RoutineInfo::GetEnemyWavesByNodeId(int nodeId) const {
    std::vector<EnemyWaveInfo*> result;
    for (const auto& w : enemyWaves)
        if (w->startNodeId == nodeId) result.push_back(w.get());
    return result;
}

void RoutineInfo::ResolveLinks() {
    // Through an index, so that a routine of many nodes resolves in linear time; the first
    // node with an id wins, as in GetNodeById.
    std::unordered_map<int, NodeInfo*> byId;
    byId.reserve(nodes.size());
    for (const auto& n : nodes) byId.emplace(n->id, n.get());
    auto find = [&byId](int nodeId) -> NodeInfo* {
        auto it = byId.find(nodeId);
        return it == byId.end() ? nullptr : it->second;
    };
    // Every pointer is overwritten, so a link whose id matches no node ends up null instead of
    // keeping an old target.
    for (const auto& n : nodes)
        for (auto& link : n->nextNodes) link.info = find(link.id);
    beginNode = find(beginNodeId);
}

// Appends to the caller's string without clearing it, so nodes and waves write straight into the
// same buffer.
void RoutineInfo::AppendJSON(std::string& out) const {
    out += "{\"id\":";
    LevelText::AppendInt(out, id);
    out += ",\"b\":";
    LevelText::AppendInt(out, beginNodeId);
    out += ",\n\"nod\":[\n";
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->AppendJSON(out);
        // A comma goes between elements only: three nodes get one after indexes 0 and 1, none
        // after 2.
        if (i + 1 < nodes.size()) out += ',';
        out += '\n';
    }
    out += "],\n\"dtl\":[],\n\"enm\":[\n";
    for (size_t i = 0; i < enemyWaves.size(); ++i) {
        enemyWaves[i]->AppendJSON(out);
        if (i + 1 < enemyWaves.size()) out += ',';
        out += '\n';
    }
    out += "]}";
}

std::string RoutineInfo::GetJSON() const {
    std::string out;
    AppendJSON(out);
    return out;
}
