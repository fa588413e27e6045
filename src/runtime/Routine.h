#pragma once
// Routine: the live object of one flowchart. It builds its nodes, details and paths over
// several frames (at most 10 items a frame: nodes, then details, then paths, so every node
// exists before a path needs it) and announces OnCreate when all exist.
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

class RoutineInfo;
class NodeInfo;
class Node;
class Detail;
class Enemy;
class RoutinesManager;

class Routine : public engine::Component {
public:
    static constexpr int kItemsPerFrame = 10;

    // An axis-aligned box in routine coordinates.
    struct Bounds {
        engine::Vector3 min;
        engine::Vector3 max;
    };

    engine::CallbackList<Routine&> OnCreate;
    engine::CallbackList<Routine&, Node&> OnNodeAdd;
    engine::CallbackList<Routine&, Node&> OnNodeRemove;
    engine::CallbackList<Routine&, Enemy&> OnComplete;

    engine::Ref<RoutinesManager> routinesManager;
    RoutineInfo* info = nullptr;  // owned by the game's level or by the runner manager
    bool isMain = false;
    bool hasDetails = true;
    std::vector<engine::Ref<Detail>> details;
    std::vector<engine::Ref<Node>> nodes;
    engine::Ref<Node> beginNode;
    int lastId = 0;

    // True once OnCreate has fired.
    bool isCreated() const { return created_; }

    Node* AddNode(NodeInfo* nodeInfo);
    void RemoveNode(Node* node);
    Node* GetNodeById(int id) const;
    Detail* GetDetailById(int id) const;
    void Reset();
    void ArrangePathes();
    void FireComplete(Enemy& runner);
    Bounds GetBounds() const;

protected:
    void Start() override;

private:
    engine::Coroutine Create();
    bool created_ = false;
};
