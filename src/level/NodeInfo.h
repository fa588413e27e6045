#pragma once
// NodeInfo: one node of a routine record, with its outgoing links (NextNode).
// Links hold the target's id and, once resolved by the owning routine, a non-owning pointer to
// the target record of the same routine (null for id 0 or an id that names no node).
#include <string>
#include <vector>

#include "engine/Json.h"
#include "level/NodeFlip.h"
#include "level/NodeType.h"
#include "level/PathEndType.h"

class RoutineInfo;

class NodeInfo {
public:
    // One outgoing link; its position in `nextNodes` is meaningful (the link table).
    struct NextNode {
        int id = 0;                                 // target node id; 0: not connected
        PathEndType pathEndType = PathEndType::None;
        NodeInfo* info = nullptr;                   // resolved target, owned by the same routine

        NextNode() = default;
        NextNode(int id, PathEndType pathEndType) : id(id), pathEndType(pathEndType) {}
        // A new link with the same id and end type and no resolved target.
        NextNode GetCopy() const { return NextNode(id, pathEndType); }
    };

    // An empty node (id 0, type None) owned by `routine` (may be null).
    explicit NodeInfo(RoutineInfo* routine = nullptr) : routine(routine) {}
    // Reads a node (reading step 3). Links are not resolved here.
    NodeInfo(RoutineInfo* routine, const engine::Json::Value& json);
    // Copy of `source` owned by `routine`, mirrored when `flipHorizontal` (copying):
    // links are copied unresolved, rotation starts at 0 and `united` false; `mirrored` turns
    // over when flipHorizontal.
    NodeInfo(RoutineInfo* routine, const NodeInfo& source, bool flipHorizontal);

    NodeInfo(const NodeInfo&) = delete;
    NodeInfo& operator=(const NodeInfo&) = delete;

    RoutineInfo* routine = nullptr;  // owner
    int id = 0;
    NodeType type = NodeType::None;
    float x = 0.0f;
    float y = 0.0f;  // y grows downwards in the file; the runtime places the node at (x, -y)
    std::string kind;
    std::string value;
    NodeFlip flip = NodeFlip::Default;
    float rotation = 0.0f;
    int skinId = 1;  // taken from "s" only when greater than 1; never written
    std::vector<NextNode> nextNodes;
    bool united = false;  // runner mode: this UnionEnd is joined to a following routine
    // A mirrored copy (of an unmirrored node): drawn as the mirror image of its source. Set by
    // copying, never read or written as text.
    bool mirrored = false;

    // The node's text, writing step 3 (texts escaped).
    std::string GetJSON() const;
    void AppendJSON(std::string& out) const;
};
