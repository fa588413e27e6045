// Editing operations and lookups of routine records (the record interfaces).
#include <gtest/gtest.h>

#include "LevelTestUtil.h"
#include "level/LevelInfo.h"

using leveltest::MustParse;

namespace {
// Node 1 leads to 2, node 2 leads to 3 twice, and node 3 leads to 2 and to itself. Waves 2 and 1
// start at node 2 and wave 5 at node 3; the highest wave id is deliberately neither first nor last
// in the list.
const char* kThreeNodes = R"({"mr":1,"rtn":[{"id":1,"b":1,"nod":[
    {"id":1,"t":"b","nxt":[{"id":2,"e":"a"}]},
    {"id":2,"t":"c","nxt":[{"id":3,"e":"a"},{"id":3}]},
    {"id":3,"t":"e","nxt":[{"id":2},{"id":3}]}],
  "enm":[{"id":2,"n":2},{"id":5,"n":3},{"id":1,"n":2}]}]})";

// The parse result is not checked for errors, so pass only well-formed JSON.
engine::Json::Value Parsed(std::string_view text) { return engine::Json::Parse(text).value; }
}  // namespace

TEST(RoutineEditTest, RemoveNodeClearsEveryLinkToItAndKeepsItsOwnLinks) {
    auto level = MustParse(kThreeNodes);
    RoutineInfo& r = *level->routines[0];
    NodeInfo* three = r.GetNodeById(3);
    ASSERT_NE(three, nullptr);
    NodeInfo* two = r.GetNodeById(2);
    // RemoveNode hands ownership to the caller. Keeping the result is what leaves the pointer
    // three valid for the checks that follow.
    auto removed = r.RemoveNode(three);
    ASSERT_EQ(removed.get(), three);
    EXPECT_EQ(r.nodes.size(), 2u);
    EXPECT_EQ(r.GetNodeById(3), nullptr);
    // Both links of node 2 led to node 3. They are emptied to id 0 and no target but not erased,
    // so the number and position of the links stay the same.
    for (const auto& link : two->nextNodes) {
        EXPECT_EQ(link.id, 0);
        EXPECT_EQ(link.info, nullptr);
    }
    EXPECT_EQ(two->nextNodes[0].pathEndType, PathEndType::Arrow);  // the end type stays
    EXPECT_EQ(r.GetNodeById(1)->nextNodes[0].info, two);           // other links untouched
    // The removed node's own link to node 2 is as it was; its link to itself was cleared
    // with the others, since it was still in the routine.
    EXPECT_EQ(removed->nextNodes[0].id, 2);
    EXPECT_EQ(removed->nextNodes[0].info, two);
    EXPECT_EQ(removed->nextNodes[1].id, 0);
    // Removing a node that is not in the routine changes nothing.
    EXPECT_EQ(r.RemoveNode(removed.get()), nullptr);
    EXPECT_EQ(r.RemoveNode(nullptr), nullptr);
}

TEST(RoutineEditTest, RemovingTheBeginNodeClearsBeginNode) {
    auto level = MustParse(kThreeNodes);
    RoutineInfo& r = *level->routines[0];
    // The returned owner is dropped, so the node is destroyed at the end of this statement, and
    // beginNode would dangle if it were not cleared. Only the pointer is reset; beginNodeId still
    // says 1.
    r.RemoveNode(r.beginNode);
    EXPECT_EQ(r.beginNode, nullptr);
    EXPECT_EQ(r.beginNodeId, 1);
}

TEST(RoutineEditTest, AddNodeAppendsWithUnresolvedLinks) {
    auto level = MustParse(kThreeNodes);
    RoutineInfo& r = *level->routines[0];
    // AddNode sets the owning routine but leaves link targets null, even when the node named by
    // the id is already present.
    NodeInfo* added = r.AddNode(Parsed(R"({"id":4,"t":"o","x":4,"y":-8,"nxt":[{"id":1,"e":"a"}]})"));
    ASSERT_EQ(r.nodes.back().get(), added);
    EXPECT_EQ(added->routine, &r);
    EXPECT_EQ(added->nextNodes[0].id, 1);
    EXPECT_EQ(added->nextNodes[0].info, nullptr);  // the caller resolves
    added->nextNodes[0].info = r.GetNodeById(1);
    EXPECT_EQ(r.GetNodeById(4), added);
    // ResolveLinks looks targets up by id, so running it over links that are already set gives the
    // same pointers.
    r.ResolveLinks();
    EXPECT_EQ(added->nextNodes[0].info, r.GetNodeById(1));
}

TEST(RoutineEditTest, LastEnemyWaveIdNeverGoesDown) {
    auto level = MustParse(kThreeNodes);
    RoutineInfo& r = *level->routines[0];
    // The wave ids are 2, 5, 1, so the counter is the highest id and not the last one read.
    EXPECT_EQ(r.lastEnemyWaveId, 5);
    auto removed = r.RemoveEnemyWave(r.GetEnemyWaveById(5));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->id, 5);
    EXPECT_EQ(r.lastEnemyWaveId, 5);
    EXPECT_EQ(r.GetEnemyWaveById(5), nullptr);
    // The editor hands out lastEnemyWaveId + 1, never an id used before.
    EnemyWaveInfo* added = r.AddEnemyWave(Parsed("{\"id\":" + std::to_string(r.lastEnemyWaveId + 1) + ",\"t\":\"b\",\"n\":1}"));
    EXPECT_EQ(added->id, 6);
    EXPECT_EQ(added->routine, &r);
    EXPECT_EQ(r.lastEnemyWaveId, 6);
    r.AddEnemyWave(Parsed(R"({"id":3})"));  // a smaller id does not lower it
    EXPECT_EQ(r.lastEnemyWaveId, 6);
    // The list is now 2, 1, 6, 3. Three removals from the back leave only wave 2, and the counter
    // still says 6.
    for (int i = 0; i < 3; ++i) r.RemoveEnemyWave(r.enemyWaves.back().get());
    EXPECT_EQ(r.lastEnemyWaveId, 6);
    EXPECT_EQ(r.RemoveEnemyWave(nullptr), nullptr);
}

TEST(RoutineEditTest, WaveLookupsByStartNode) {
    auto level = MustParse(kThreeNodes);
    RoutineInfo& r = *level->routines[0];
    // Two waves start at node 2; the single lookup gives the first in list order, and the plural
    // one keeps that order too, 2 before 1, without sorting by id.
    EXPECT_EQ(r.GetEnemyWaveByNodeId(2)->id, 2);
    auto waves = r.GetEnemyWavesByNodeId(2);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]->id, 2);
    EXPECT_EQ(waves[1]->id, 1);
    EXPECT_EQ(r.GetEnemyWaveByNodeId(9), nullptr);
    EXPECT_TRUE(r.GetEnemyWavesByNodeId(9).empty());
    EXPECT_EQ(r.GetEnemyWaveById(1), r.enemyWaves[2].get());
}

TEST(RoutineEditTest, LevelLookupsAndAddingRoutines) {
    // The main routine is given as id 2, which no routine has yet, so mainRoutine starts out null.
    auto level = MustParse(R"({"mr":2,"rtn":[{"id":1},{"id":3}]})");
    EXPECT_EQ(level->GetRoutineById(3), level->routines[1].get());
    EXPECT_EQ(level->GetRoutineById(2), nullptr);
    EXPECT_EQ(level->mainRoutine, nullptr);
    // The copy is made without a level; AddRoutine fills that in when it takes ownership.
    auto copy = std::make_unique<RoutineInfo>(nullptr, *level->routines[0], false);
    // The id is set before the routine is added because AddRoutine makes it the main routine on
    // the strength of that id, 2.
    copy->id = 2;
    RoutineInfo* added = level->AddRoutine(std::move(copy));
    EXPECT_EQ(added->level, level.get());
    EXPECT_EQ(level->mainRoutine, added);
}
