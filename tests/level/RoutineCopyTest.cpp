// Copying and mirroring of routines (copying and mirroring).
#include <gtest/gtest.h>

#include "LevelTestUtil.h"
#include "level/LevelInfo.h"

using leveltest::MustParse;

TEST(RoutineCopyTest, MirroringAConditionSwapsValueAndLinks) {
    auto level = MustParse(R"({"mr":1,"rtn":[{"id":1,"b":1,"nod":[
        {"id":1,"t":"c","x":2,"v":"l","nxt":[{"id":2,"e":"a"},{"id":3}]},{"id":2},{"id":3},
        {"id":4,"t":"mc","v":"r","nxt":[{"id":2}]},{"id":5,"t":"c","v":"x","nxt":[{"id":2},{"id":3}]}]}]})");
    // The third argument asks for a mirrored copy; the source routine in the level keeps its own
    // order and signs.
    RoutineInfo mirrored(level.get(), *level->routines[0], true);
    const NodeInfo& c = *mirrored.nodes[0];
    EXPECT_FLOAT_EQ(c.x, -2);
    EXPECT_EQ(c.value, "r");
    ASSERT_EQ(c.nextNodes.size(), 2u);
    // The source links run 2 (Arrow), 3 (None). The mirrored ones run 3, 2, and each end type
    // travels with its link instead of staying at its index.
    EXPECT_EQ(c.nextNodes[0].id, 3);
    EXPECT_EQ(c.nextNodes[0].pathEndType, PathEndType::None);
    EXPECT_EQ(c.nextNodes[1].id, 2);
    EXPECT_EQ(c.nextNodes[1].pathEndType, PathEndType::Arrow);
    // Links resolve against the copies, never the source.
    EXPECT_EQ(c.nextNodes[0].info, mirrored.nodes[2].get());
    EXPECT_EQ(c.nextNodes[1].info, mirrored.nodes[1].get());
    // A one-link condition only changes its value; another value stays.
    EXPECT_EQ(mirrored.nodes[3]->value, "l");
    // With a single link there is nothing to swap, so only r turns into l and the link still leads
    // to node 2.
    EXPECT_EQ(mirrored.nodes[3]->nextNodes[0].id, 2);
    EXPECT_EQ(mirrored.nodes[4]->value, "x");
    // The links are swapped even when the value is neither l nor r: 2, 3 becomes 3, 2.
    EXPECT_EQ(mirrored.nodes[4]->nextNodes[0].id, 3);
}

TEST(RoutineCopyTest, MirroringTwiceRestoresTheLevel) {
    auto level = MustParse(leveltest::ReadFixture("mirror.json"));
    std::string original = level->GetJSON();
    level->CopyRoutines(true);
    std::string once = level->GetJSON();
    // The first pass has to change the text, or the comparison after the second pass would also
    // hold for a CopyRoutines that does nothing.
    EXPECT_NE(once, original);
    level->CopyRoutines(true);
    EXPECT_EQ(level->GetJSON(), original);
    EXPECT_FLOAT_EQ(level->routines[0]->x, 2.5f);
    // The level's raw pointers must name the records it holds after the copies, since they are
    // compared with the current owners and not with the ones from before.
    EXPECT_EQ(level->mainRoutine, level->routines[0].get());
    EXPECT_EQ(level->routines[1]->beginNode, level->routines[1]->nodes[0].get());
}

TEST(RoutineCopyTest, MirroredFlipsAndParallelLinks) {
    auto level = MustParse(leveltest::ReadFixture("mirror.json"));
    RoutineInfo m(level.get(), *level->routines[0], true);
    struct Case { int id; NodeFlip flip; };
    // Each row gives the flip after one mirroring, with the source flip in its remark. The node
    // type matters for Default: a Loop gets FlipHorizontal, a Begin keeps Default.
    const Case cases[] = {
        {3, NodeFlip::FlipHorizontal},  // a Loop with Default
        {5, NodeFlip::TurnRight},       // TurnLeft
        {6, NodeFlip::TurnLeft},        // TurnRight
        {7, NodeFlip::Turn180},         // unchanged
        {8, NodeFlip::FlipVertical},    // unchanged
        {1, NodeFlip::Default},         // a Begin with Default stays
    };
    for (const auto& c : cases) EXPECT_EQ(m.GetNodeById(c.id)->flip, c.flip) << c.id;
    // Mirroring the mirrored copy takes the Loop from FlipHorizontal back to Default, so for loops
    // the two values are each other's mirror image.
    RoutineInfo back(level.get(), m, true);
    EXPECT_EQ(back.GetNodeById(3)->flip, NodeFlip::Default);
    // A FlipHorizontal node that is not a loop becomes Default (and stays so).
    auto fh = MustParse(R"({"rtn":[{"nod":[{"id":1,"t":"o","f":"h"}]}]})");
    RoutineInfo fhm(fh.get(), *fh->routines[0], true);
    EXPECT_EQ(fhm.nodes[0]->flip, NodeFlip::Default);

    // A parallel node's links change order as a condition's do, so 7 now stands before 6.
    const NodeInfo& parallel = *m.GetNodeById(4);
    EXPECT_EQ(parallel.nextNodes[0].id, 7);
    EXPECT_EQ(parallel.nextNodes[1].id, 6);
    EXPECT_FLOAT_EQ(parallel.x, -4);
    EXPECT_FLOAT_EQ(m.GetNodeById(8)->x, -0.25f);
    EXPECT_FLOAT_EQ(m.GetNodeById(8)->y, 16);  // y is kept
    // The routine's own position is mirrored along with its nodes: 2.5 becomes -2.5.
    EXPECT_FLOAT_EQ(m.x, -2.5f);
}

TEST(RoutineCopyTest, CopyKeepsFieldsResetsRuntimeStateAndSharesNothing) {
    auto level = MustParse(R"({"mr":1,"rtn":[{"id":7,"b":2,"x":1,"y":2,"z":3,"o":4,"nod":[
        {"id":2,"t":"a","k":"ew","v":"1,2","r":30,"s":3,"nxt":[{"id":2,"e":"a"}]}],
        "enm":[{"id":9,"t":"g","n":2,"d":1,"p":2,"s":3,"i":1}],
        "dtl":[{"id":1,"t":"l","x":1,"x2":-3,"y":2,"y2":5,"w":1,"h":1,"r":2,"k":"l","txt":"T","cx":1,"cy":2}]}]})");
    RoutineInfo& source = *level->routines[0];
    // Both flags are set to the opposite of their starting values, so a copy that took them over
    // would fail the checks on united and showMessage below.
    source.nodes[0]->united = true;
    source.details[0]->showMessage = false;
    RoutineInfo copy(level.get(), source, false);
    EXPECT_EQ(copy.id, 7);
    EXPECT_EQ(copy.beginNodeId, 2);
    EXPECT_EQ(copy.sortingOrder, 4);
    EXPECT_FLOAT_EQ(copy.x, 1);
    EXPECT_FLOAT_EQ(copy.y, 2);
    EXPECT_FLOAT_EQ(copy.z, 3);
    // The begin node is found by id among the copied nodes: b is 2, and the copy's only node has
    // id 2.
    EXPECT_EQ(copy.beginNode, copy.nodes[0].get());
    // The counter is not rebuilt from the copied waves. It is 0 although the copy holds wave 9, so
    // do not read it as the highest id in a fresh copy.
    EXPECT_EQ(copy.lastEnemyWaveId, 0);
    const NodeInfo& n = *copy.nodes[0];
    EXPECT_EQ(n.routine, &copy);
    EXPECT_EQ(n.kind, "ew");
    EXPECT_EQ(n.value, "1,2");
    EXPECT_EQ(n.skinId, 3);
    EXPECT_FLOAT_EQ(n.rotation, 0);  // rotation starts at 0
    EXPECT_FALSE(n.united);
    // The node links to itself, so the copied link must lead to the copied node; a pointer taken
    // over from the source would show up here.
    EXPECT_EQ(n.nextNodes[0].info, &n);
    const EnemyWaveInfo& w = *copy.enemyWaves[0];
    EXPECT_EQ(w.routine, &copy);
    EXPECT_EQ(w.id, 9);
    EXPECT_EQ(w.type, EnemyType::Glitch);
    EXPECT_TRUE(w.immortal);
    EXPECT_FLOAT_EQ(w.period, 2);
    const DetailInfo& d = *copy.details[0];
    EXPECT_EQ(d.routine, &copy);
    EXPECT_TRUE(d.showMessage);
    EXPECT_FALSE(d.showHand);
    EXPECT_EQ(d.text, "T");
    EXPECT_FLOAT_EQ(d.camDY, 2);
    // Nothing is shared.
    EXPECT_NE(copy.nodes[0].get(), source.nodes[0].get());
    // Changing the source after the copy was made shows that the copy holds its own string.
    source.nodes[0]->value = "changed";
    EXPECT_EQ(n.value, "1,2");

    RoutineInfo mirrored(level.get(), source, true);
    // Both ends of a detail are negated in place and not exchanged: x goes from 1 to -1 and x2
    // from -3 to 3, while y stays 2.
    EXPECT_FLOAT_EQ(mirrored.details[0]->x, -1);
    EXPECT_FLOAT_EQ(mirrored.details[0]->x2, 3);
    EXPECT_FLOAT_EQ(mirrored.details[0]->y, 2);
    EXPECT_FLOAT_EQ(mirrored.x, -1);
}

TEST(RoutineCopyTest, NextNodeCopyHasNoTarget) {
    NodeInfo target;
    NodeInfo::NextNode link(5, PathEndType::Arrow);
    link.info = &target;
    // A copied link keeps only the id and the end type. Its target would still be the source's
    // node, so whoever copies links must resolve them again among the new nodes.
    NodeInfo::NextNode copy = link.GetCopy();
    EXPECT_EQ(copy.id, 5);
    EXPECT_EQ(copy.pathEndType, PathEndType::Arrow);
    EXPECT_EQ(copy.info, nullptr);
}
