#pragma once
// LevelLint: the check the editor runs on a level's main routine before a test play, and that
// `tiberon-tool lint` prints. Each problem is one line:
//   no-begin                    the main routine (or its begin node) is missing
//   unreachable ID              a step (not a Turn, Point or Jumper) no link leads to from begin
//   dead-end ID LINK            a reachable node's link that leads nowhere
//   no-exit-loop ID,ID...       a reachable cycle from which no End or UnionEnd can be reached
//   dangling-target ACTION ID   a switch target that is no node or nothing a switch toggles,
//                               or an emitted wave id that names no wave
// Problems come in that order of kinds, and within a kind in the order of the node list.
// Links count whatever state the nodes start in: the check asks what can ever happen.
#include <string>
#include <vector>

class LevelInfo;

class LevelLint {
public:
    enum class Kind { NoBegin, Unreachable, DeadEnd, NoExitLoop, DanglingTarget };

    struct Problem {
        Kind kind = Kind::NoBegin;
        // The nodes to point at: the node itself, the cycle's nodes, or the action node.
        std::vector<int> nodeIds;
        std::string line;  // as printed, for example "dead-end 4 1"
    };

    static std::vector<Problem> Check(const LevelInfo& level);
};
