#pragma once
// Levels the benchmarks play, written as level text: a runner that survives any length of play
// (the shipped runner routines kill a hero that nobody steers within seconds) and a crowd of
// bits of a chosen size.
#include <string>

namespace bench {

inline std::string Node(int id, const char* type, float x, float y, int next, const char* extra = "") {
    return "{\"id\":" + std::to_string(id) + ",\"t\":\"" + type + "\",\"x\":" + std::to_string(x) + ",\"y\":" +
           std::to_string(y) + ",\"nxt\":[" + (next ? "{\"id\":" + std::to_string(next) + ",\"e\":\"a\"}" : "") + "]" +
           extra + "}";
}

// A runner routine: the hero's way (80 units, a battery refill halfway) and two side lanes on
// which bit waves keep emitting.
inline std::string RunnerRoutine(int id, float bend) {
    std::string nodes = Node(1, "ub", 0, 0, 2) + "," + Node(2, "o", bend, 20, 3) + "," +
                        Node(3, "a", 0, 40, 4, ",\"k\":\"bf\"") + "," + Node(4, "o", -bend, 60, 5) + "," +
                        Node(5, "ue", 0, 80, 0);
    nodes += "," + Node(11, "o", 6, 0, 12) + "," + Node(12, "i", 6, 80, 0) + "," + Node(21, "o", -6, 0, 22) + "," +
             Node(22, "i", -6, 80, 0);
    const std::string waves = R"({"id":1,"t":"b","n":11,"d":0.2,"p":1,"s":2},{"id":2,"t":"b","n":21,"d":0.7,"p":1,"s":2})";
    return "{\"id\":" + std::to_string(id) + ",\"b\":1,\"nod\":[" + nodes + "],\"dtl\":[],\"enm\":[" + waves + "]}";
}

// A main routine that leads straight into three runner routines.
inline std::string RunnerLevel() {
    std::string level = R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[)" + Node(1, "b", 0, 0, 2) + "," +
                        Node(2, "ue", 0, 4, 0) + "],\"dtl\":[],\"enm\":[]}";
    for (int i = 0; i < 3; ++i) level += "," + RunnerRoutine(i + 2, 1.0f + i);
    return level + "]}";
}

// One routine with `lanes` long lanes on which bits keep coming, one behind the other, plus
// the hero waiting at an input. Every lane takes ten bits before its wave is stopped.
inline std::string CrowdLevel(int lanes) {
    std::string nodes = Node(1, "b", 0, 0, 2) + "," + Node(2, "i", 0, 2, 0);
    std::string waves;
    for (int lane = 0; lane < lanes; ++lane) {
        const int from = 10 + 2 * lane;
        nodes += "," + Node(from, "o", 3.0f + lane, 0, from + 1) + "," + Node(from + 1, "i", 3.0f + lane, 100000, 0);
        waves += std::string(lane ? "," : "") + "{\"id\":" + std::to_string(lane + 1) + ",\"t\":\"b\",\"n\":" +
                 std::to_string(from) + ",\"d\":0,\"p\":0.5,\"s\":4}";
    }
    return R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[)" + nodes + R"(],"dtl":[],"enm":[)" + waves + "]}]}";
}

}  // namespace bench
