/*
 * Turns one flowchart record into live items, then serves lookups, resets and measurements on
 * them. Start places the object and launches Create, which sends nodes through AddNode and asks
 * the factory for details directly. That factory is reached through the manager and its game, so
 * routinesManager has to be set before building begins. References in nodes and details can turn
 * null, so the loops test them before use.
 */
#include "runtime/Routine.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "level/RoutineInfo.h"
#include "runtime/Detail.h"
#include "runtime/Game.h"
#include "runtime/Node.h"
#include "runtime/RoutineItemsFactory.h"
#include "runtime/RoutinesManager.h"

using engine::Vector3;

namespace {
RoutineItemsFactory* FactoryOf(const Routine& r) {
    RoutinesManager* m = r.routinesManager.get();
    Game* g = m ? m->game.get() : nullptr;
    return g ? g->routineItemsFactory.get() : nullptr;
}
}  // namespace

void Routine::Start() {
    if (info) gameObject()->SetLocalPosition(Vector3(info->x, -info->y, -info->z));
    StartCoroutine(Create());
}

engine::Coroutine Routine::Create() {
    if (info) {
        int count = 0;
        for (auto& nodeInfo : info->nodes) {
            AddNode(nodeInfo.get());
            // Counting before the test puts the wait after items 10, 20 and so on: 25 nodes wait
            // twice here and once more below.
            if (++count % kItemsPerFrame == 0) co_await engine::WaitFrame{};
        }
        co_await engine::WaitFrame{};

        beginNode = GetNodeById(info->beginNodeId);
        if (hasDetails) {
            RoutineItemsFactory* factory = FactoryOf(*this);
            count = 0;
            for (auto& detailInfo : info->details) {
                if (factory)
                    if (Detail* d = factory->GetDetail(*this, *detailInfo)) details.emplace_back(d);
                if (++count % kItemsPerFrame == 0) co_await engine::WaitFrame{};
            }
        }
        co_await engine::WaitFrame{};

        count = 0;
        // AddNode or RemoveNode may change nodes during the waits, which would invalidate an
        // iterator into it, so the loop walks a copy. Nodes added meanwhile get no CreatePathes
        // call from here.
        std::vector<engine::Ref<Node>> snapshot = nodes;
        for (auto& n : snapshot) {
            if (Node* node = n.get()) node->CreatePathes();
            if (++count % kItemsPerFrame == 0) co_await engine::WaitFrame{};
        }
    }
    // Set before the announcement, so a listener that asks isCreated() already gets true. A
    // routine without info comes straight here with nothing built.
    created_ = true;
    OnCreate.Invoke(*this);
}

Node* Routine::AddNode(NodeInfo* nodeInfo) {
    RoutineItemsFactory* factory = FactoryOf(*this);
    if (!factory || !nodeInfo) return nullptr;
    Node* node = factory->GetNode(*this, *nodeInfo);
    if (!node) return nullptr;
    lastId = std::max(lastId, nodeInfo->id);
    nodes.emplace_back(node);
    OnNodeAdd.Invoke(*this, *node);
    return node;
}

// The node leaves the list before OnNodeRemove fires and is destroyed only afterwards, so
// listeners get a node they can still read but no longer find through GetNodeById.
void Routine::RemoveNode(Node* node) {
    if (!node) return;
    for (auto& n : nodes) {
        Node* other = n.get();
        if (!other) continue;
        for (size_t i = 0; i < other->nextNodes.size(); ++i)
            if (other->nextNodes[i].get() == node) other->RemovePath(static_cast<int>(i));
    }
    std::erase_if(nodes, [node](const engine::Ref<Node>& r) { return r.get() == node || !r; });
    OnNodeRemove.Invoke(*this, *node);
    engine::GameObject::Destroy(node->gameObject());
}

Node* Routine::GetNodeById(int id) const {
    for (auto& n : nodes)
        if (Node* node = n.get(); node && node->info() && node->info()->id == id) return node;
    return nullptr;
}

Detail* Routine::GetDetailById(int id) const {
    for (auto& d : details)
        if (Detail* detail = d.get(); detail && detail->info && detail->info->id == id) return detail;
    return nullptr;
}

void Routine::Reset() {
    for (auto& d : details)
        if (Detail* detail = d.get()) detail->Reset();
    for (auto& n : nodes)
        if (Node* node = n.get()) node->Reset();
}

void Routine::ArrangePathes() {
    for (auto& n : nodes)
        if (Node* node = n.get()) node->ArrangePathes();
}

void Routine::FireComplete(Enemy& runner) { OnComplete.Invoke(*this, runner); }

Routine::Bounds Routine::GetBounds() const {
    Bounds b;
    bool any = false;
    for (auto& n : nodes) {
        Node* node = n.get();
        if (!node) continue;
        const Vector3 p = node->gameObject()->localPosition();
        const Vector3 lo(p.x - node->outDistanceX, p.y - node->outDistanceY, 0.0f);
        const Vector3 hi(p.x + node->outDistanceX, p.y + node->outDistanceY, 0.0f);
        // The first live node sets the box outright, so the starting value of b has no influence.
        // Nodes at x 0 and 10 with outDistanceX 2 give min.x -2 and max.x 12; with no live node
        // the default Bounds is returned.
        b.min = any ? Vector3::Min(b.min, lo) : lo;
        b.max = any ? Vector3::Max(b.max, hi) : hi;
        any = true;
    }
    return b;
}
