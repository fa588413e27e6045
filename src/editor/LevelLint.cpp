/*
 * Checks the main routine of a level and returns the problems found, each as a kind, the ids of
 * the nodes concerned and a line of text. The routine's nodes are first turned into a graph of
 * list indices. Walks over it find the steps that cannot be reached from the begin node, the
 * reached links that lead nowhere and the cycles that no exit can be reached from. Targets named
 * by actions are looked up in the routine itself, so they are checked even when there is no begin
 * node to walk from. The graph borrows its node pointers, so the routine must stay unchanged
 * during a check.
 */
#include "editor/LevelLint.h"

#include <algorithm>
#include <unordered_map>

#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/ValueParsing.h"

namespace {

using Problem = LevelLint::Problem;
using Kind = LevelLint::Kind;

// Bends are not reported as unreachable, and a cycle names them only when it has no other nodes.
bool IsBend(NodeType t) { return t == NodeType::Turn || t == NodeType::Point || t == NodeType::Jumper; }

// The types an "sw" action may name; an existing node of another type still counts as a dangling
// target.
bool IsSwitchable(NodeType t) {
    switch (t) {
        case NodeType::Condition:
        case NodeType::ManualCondition:
        case NodeType::Loop:
        case NodeType::ManualLoop:
        case NodeType::Input:
        case NodeType::ManualInput:
            return true;
        default:
            return false;
    }
}

bool IsExit(NodeType t) { return t == NodeType::End || t == NodeType::UnionEnd; }

// The routine's nodes as indices into its list, with each node's resolved targets.
struct Graph {
    // Kept in the order of the routine's list, which makes the order of the reported problems
    // stable; `index` is the way back from a record to its position.
    std::vector<const NodeInfo*> nodes;
    std::unordered_map<const NodeInfo*, size_t> index;
    std::vector<std::vector<size_t>> next;

    explicit Graph(const RoutineInfo& routine) {
        for (const auto& n : routine.nodes) {
            index.emplace(n.get(), nodes.size());
            nodes.push_back(n.get());
        }
        next.resize(nodes.size());
        // A second pass, because a link may point to a node later in the list. Links that are
        // empty or leave the list are dropped, so positions in `next[i]` need not match link
        // numbers; for those, read `nextNodes`.
        for (size_t i = 0; i < nodes.size(); ++i)
            for (const auto& link : nodes[i]->nextNodes)
                if (auto it = index.find(link.info); link.info && it != index.end()) next[i].push_back(it->second);
    }

    // Nodes are marked when pushed, not when popped, so each is pushed at most once and cycles
    // end. The starts count as reached.
    std::vector<bool> ReachableFrom(const std::vector<size_t>& starts) const {
        std::vector<bool> seen(nodes.size(), false);
        std::vector<size_t> stack;
        for (size_t s : starts)
            if (!seen[s]) seen[s] = true, stack.push_back(s);
        while (!stack.empty()) {
            size_t n = stack.back();
            stack.pop_back();
            for (size_t m : next[n])
                if (!seen[m]) seen[m] = true, stack.push_back(m);
        }
        return seen;
    }

    // Strongly connected components (Tarjan, iterative so a long chain cannot overflow the
    // stack); comp[i] is the component of node i.
    std::vector<int> Components(int& count) const {
        // `order` is the number of a node's first visit, `low` the smallest such number known to
        // be reachable within its open component. For links 0->1->2->1 the orders are 0, 1, 2;
        // node 2 gets low 1 from its link back, so nodes 2 and 1 close together as component 0,
        // and node 0 follows as component 1.
        const size_t n = nodes.size();
        std::vector<int> comp(n, -1), low(n, 0), order(n, -1);
        std::vector<bool> onStack(n, false);
        std::vector<size_t> stack;
        int counter = 0;
        count = 0;
        // `edge` is the next link to try, so a node resumes where it stopped once a child is done.
        struct Frame { size_t node; size_t edge; };
        for (size_t root = 0; root < n; ++root) {
            if (order[root] >= 0) continue;
            std::vector<Frame> frames{{root, 0}};
            order[root] = low[root] = counter++;
            stack.push_back(root);
            onStack[root] = true;
            while (!frames.empty()) {
                Frame& f = frames.back();
                if (f.edge < next[f.node].size()) {
                    // The edge is advanced before a child's frame is pushed: the push may move the
                    // frames in memory, and `f` must not be used after it.
                    size_t m = next[f.node][f.edge++];
                    if (order[m] < 0) {
                        order[m] = low[m] = counter++;
                        stack.push_back(m);
                        onStack[m] = true;
                        frames.push_back({m, 0});
                    } else if (onStack[m]) {
                        // Only nodes still on the stack count; a closed component cannot lead back
                        // here.
                        low[f.node] = std::min(low[f.node], order[m]);
                    }
                    continue;
                }
                const size_t v = f.node;
                frames.pop_back();
                // The step a recursive version would do on return: the parent takes over what its
                // child could reach.
                if (!frames.empty()) low[frames.back().node] = std::min(low[frames.back().node], low[v]);
                if (low[v] == order[v]) {
                    size_t w;
                    do {
                        w = stack.back();
                        stack.pop_back();
                        onStack[w] = false;
                        comp[w] = count;
                    } while (w != v);
                    ++count;
                }
            }
        }
        return comp;
    }
};

// Needs a begin node that is in the routine's list, since the lookup below is used without a test;
// `Check` makes sure of it.
void CheckGraph(const RoutineInfo& routine, std::vector<Problem>& out) {
    Graph g(routine);
    const auto begin = g.index.find(routine.beginNode);
    const std::vector<bool> reachable = g.ReachableFrom({begin->second});

    for (size_t i = 0; i < g.nodes.size(); ++i)
        if (!reachable[i] && !IsBend(g.nodes[i]->type))
            out.push_back({Kind::Unreachable, {g.nodes[i]->id}, "unreachable " + std::to_string(g.nodes[i]->id)});

    // Links are numbered from 0: if node 7 has its second link empty, the line is "dead-end 7 1".
    // A node with no link entries gives nothing.
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        if (!reachable[i]) continue;
        const auto& links = g.nodes[i]->nextNodes;
        for (size_t l = 0; l < links.size(); ++l)
            if (!links[l].info || !g.index.count(links[l].info))
                out.push_back({Kind::DeadEnd, {g.nodes[i]->id},
                               "dead-end " + std::to_string(g.nodes[i]->id) + " " + std::to_string(l)});
    }

    // Which nodes can still reach an exit: walk the links backwards from every exit.
    std::vector<std::vector<size_t>> prev(g.nodes.size());
    std::vector<size_t> exits;
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        for (size_t m : g.next[i]) prev[m].push_back(i);
        if (IsExit(g.nodes[i]->type)) exits.push_back(i);
    }
    std::vector<bool> canExit(g.nodes.size(), false);
    for (size_t e : exits) canExit[e] = true;
    for (std::vector<size_t> stack = exits; !stack.empty();) {
        size_t n = stack.back();
        stack.pop_back();
        for (size_t p : prev[n])
            if (!canExit[p]) canExit[p] = true, stack.push_back(p);
    }

    int count = 0;
    const std::vector<int> comp = g.Components(count);
    std::vector<std::vector<size_t>> members(count);
    for (size_t i = 0; i < g.nodes.size(); ++i) members[comp[i]].push_back(i);  // list order
    std::vector<bool> reported(count, false);
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const int c = comp[i];
        // Members of one component reach each other, so they share the same answers here and the
        // first one in the list decides for all.
        if (reported[c] || !reachable[i] || canExit[i]) continue;
        const auto& m = members[c];
        // A component of one node is a cycle only if the node links to itself; a plain step
        // leading into a closed loop is not reported.
        const bool cycle = m.size() > 1 || std::count(g.next[i].begin(), g.next[i].end(), i) > 0;
        if (!cycle) continue;
        reported[c] = true;
        // Name the steps of the cycle; a cycle of bends alone is named by its bends.
        std::vector<int> ids;
        for (size_t k : m)
            if (!IsBend(g.nodes[k]->type)) ids.push_back(g.nodes[k]->id);
        if (ids.empty())
            for (size_t k : m) ids.push_back(g.nodes[k]->id);
        std::string line = "no-exit-loop ";
        for (size_t k = 0; k < ids.size(); ++k) line += (k ? "," : "") + std::to_string(ids[k]);
        out.push_back({Kind::NoExitLoop, ids, line});
    }
}

void CheckTargets(const RoutineInfo& routine, std::vector<Problem>& out) {
    for (const auto& node : routine.nodes) {
        if (node->type != NodeType::Action) continue;
        const bool isSwitch = node->kind == "sw";
        if (!isSwitch && node->kind != "ew") continue;
        const std::string action = node->kind;
        for (int id : ValueParsing::ParseIds(node->value)) {
            bool ok;
            if (isSwitch) {
                const NodeInfo* target = routine.GetNodeById(id);
                ok = target && IsSwitchable(target->type);
            } else {
                ok = routine.GetEnemyWaveById(id) != nullptr;
            }
            if (!ok)
                out.push_back({Kind::DanglingTarget, {node->id},
                               "dangling-target " + std::to_string(node->id) + " " + std::to_string(id)});
        }
    }
}

}  // namespace

// Without a main routine the answer is "no-begin" alone. The begin node must be set, have the
// Begin type and be in the list; otherwise the graph checks are skipped.
std::vector<LevelLint::Problem> LevelLint::Check(const LevelInfo& level) {
    std::vector<Problem> out;
    const RoutineInfo* routine = level.mainRoutine;
    if (!routine) return {{Kind::NoBegin, {}, "no-begin"}};
    const bool hasBegin = routine->beginNode && routine->beginNode->type == NodeType::Begin &&
                          std::any_of(routine->nodes.begin(), routine->nodes.end(),
                                      [&](const auto& n) { return n.get() == routine->beginNode; });
    if (hasBegin)
        CheckGraph(*routine, out);
    else
        out.push_back({Kind::NoBegin, {}, "no-begin"});
    CheckTargets(*routine, out);
    return out;
}
