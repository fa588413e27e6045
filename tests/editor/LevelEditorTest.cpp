// The editor's operations on a live main routine and its records: new records per type, links
// and their end types, splits, junctions, replacements, removals, crossings and waves.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "level/EnemyWaveInfo.h"
#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/Game.h"
#include "runtime/LevelRoutinesManager.h"
#include "runtime/Node.h"
#include "runtime/NodePath.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"

using engine::Vector3;

namespace {

using editortest::N;
class LevelEditorTest : public editortest::EditorTest {};

// Each new record is compared with the text the level format would hold for it. The node is placed
// at world (1.5, 2), so the record has y -2.
TEST_F(LevelEditorTest, NewRecordsAreTheTypesStartingText) {
    Open(N(1, "b", 0, 0, {0}));
    struct Case {
        NodeType type;
        std::string text;
    };
    // The order matters: ids are handed out one after another from 2, since the begin node has 1,
    // and each text expects its own. The types differ in their links: an end has none, conditions,
    // loops and parallels have two, and the others one. Unset links have id 0.
    const std::vector<Case> cases = {
        {NodeType::Begin, R"({"id":2,"t":"b","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::End, R"({"id":3,"t":"e","x":1.5,"y":-2,"nxt":[]})"},
        {NodeType::Object, R"({"id":4,"t":"o","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::Action, R"({"id":5,"t":"a","k":"sw","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::Condition, R"({"id":6,"t":"c","v":"l","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"},{"id":0,"e":"a"}]})"},
        {NodeType::ManualCondition, R"({"id":7,"t":"mc","v":"l","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"},{"id":0,"e":"a"}]})"},
        {NodeType::Loop, R"({"id":8,"t":"l","v":"3","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"},{"id":0,"e":"a"}]})"},
        {NodeType::Input, R"({"id":9,"t":"i","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::ManualInput, R"({"id":10,"t":"mi","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::Turn, R"({"id":11,"t":"t","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::Jumper, R"({"id":12,"t":"j","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::Point, R"({"id":13,"t":"p","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::Help, R"({"id":14,"t":"h","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"}]})"},
        {NodeType::Parallel, R"({"id":15,"t":"pl","x":1.5,"y":-2,"nxt":[{"id":0,"e":"a"},{"id":0,"e":"a"}]})"},
    };
    for (const auto& c : cases) {
        Node* node = editor->AddNode(c.type, Vector3(1.5f, 2.0f, 0.0f));
        ASSERT_NE(node, nullptr) << ToName(c.type);
        NodeInfo* rec = node->info();
        // The record is the last of the routine's list, so the editor appends new nodes.
        EXPECT_EQ(rec, info().nodes.back().get());
        EXPECT_EQ(rec->type, c.type);
        EXPECT_FLOAT_EQ(node->gameObject()->localPosition().y, 2.0f);
        // The expected text is parsed and written out again before comparing, so the order of
        // fields or the way numbers are written in the table does not matter.
        auto expected = LevelInfo::Parse("{\"mr\":1,\"rtn\":[{\"id\":1,\"nod\":[" + c.text + "]}]}");
        ASSERT_TRUE(expected);
        EXPECT_EQ(rec->GetJSON(), expected->mainRoutine->nodes[0]->GetJSON()) << ToName(c.type);
    }
    EXPECT_EQ(editor->AddNode(NodeType::Subroutine, Vector3()), nullptr);  // the editor makes no such node
}

TEST_F(LevelEditorTest, IdsNeverGoBackAfterRemovals) {
    Open(N(1, "b", 0, 0, {0}) + "," + N(5, "e", 0, 4, {}));
    Node* a = editor->AddNode(NodeType::Object, Vector3(2, 0, 0));
    // One more than the highest id in the level, 5, although 2 to 4 are free.
    EXPECT_EQ(a->info()->id, 6);
    editor->RemoveNode(a);
    editor->RemoveNode(Live(5));
    // Nodes 6 and 5 are both gone and 1 is the highest left, but the next id is still 7. An id
    // used again could be taken for the removed node by anything that still holds the old number.
    EXPECT_EQ(editor->AddNode(NodeType::Object, Vector3(2, 0, 0))->info()->id, 7);
    editor->RemoveNode(Live(1));  // the begin node's removal is refused by the menus, not here
    // Waves count their ids apart from nodes, by the same rule: the removed wave had 1, so the
    // next gets 2.
    EXPECT_EQ(editor->AddEnemyWaveForNode(EnemyType::Bit, 7)->id, 1);
    editor->RemoveEnemyWavesByNodeId(7);
    EXPECT_EQ(editor->AddEnemyWaveForNode(EnemyType::Bit, 7)->id, 2);
}

TEST_F(LevelEditorTest, MakePathEndTypesFollowTheTarget) {
    Open(N(1, "b", 0, 0, {0}) + "," + N(2, "e", 0, 4, {}) + "," + N(3, "t", 3, 0, {0}) + "," + N(4, "j", 3, 2, {0}) + "," +
         N(5, "h", 3, 4, {0}) + "," + N(6, "p", 3, 6, {0}) + "," + N(7, "o", 3, 8, {0}));
    // The link gets an arrow where it reaches an end, a junction or an object. Into a bend, a
    // jumper or a help node it gets none.
    const std::vector<std::pair<int, PathEndType>> cases = {{2, PathEndType::Arrow}, {3, PathEndType::None}, {4, PathEndType::None},
                                                           {5, PathEndType::None},  {6, PathEndType::Arrow}, {7, PathEndType::Arrow}};
    for (auto [target, end] : cases) {
        // The same link is pointed at one target after another, so each pass also has to take away
        // the path made by the pass before.
        editor->MakePath(Live(1), 0, Live(target), false);
        // A link names its target twice, by pointer and by id. Both have to change together, since
        // the text holds the id while the live code follows the pointer.
        EXPECT_EQ(Rec(1)->nextNodes[0].info, Rec(target));
        EXPECT_EQ(Rec(1)->nextNodes[0].id, target);
        EXPECT_EQ(Rec(1)->nextNodes[0].pathEndType, end) << target;
        ASSERT_TRUE(Live(1)->pathes[0]);
        EXPECT_EQ(Live(1)->pathes[0]->toNode.get(), Live(target));
    }
}

TEST_F(LevelEditorTest, SplitRewiresTheLinkThePathBelongsTo) {
    // A parallel node with three links: the split of its last path must not touch the others.
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "pl", 0, 2, {3, 4, 5}) + "," + N(3, "e", -2, 6, {}) + "," + N(4, "e", 0, 6, {}) + "," +
         N(5, "e", 2, 6, {}));
    std::vector<NodePath*> made;
    // Splits the path of the third link. `made` receives the two new paths, first the one into the
    // new node and then the one out of it.
    Node* turn = editor->SplitPath(Live(2)->pathes[2].get(), Vector3(3, -4, 0), NodeType::Turn, "", &made);
    ASSERT_NE(turn, nullptr);
    // Only the third entry changes, from 5 to 6, and 6 leads on to 5. The links to 3 and 4 keep
    // their place and their targets.
    EXPECT_EQ(Graph(), "1:b>2 2:pl>3,4,6 3:e> 4:e> 5:e> 6:t>5");
    // The arrow moves with the end of the connection: the first half now ends in a bend and loses
    // it, and the second half carries it to node 5.
    EXPECT_EQ(Rec(2)->nextNodes[2].pathEndType, PathEndType::None);
    EXPECT_EQ(Rec(6)->nextNodes[0].pathEndType, PathEndType::Arrow);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], Live(2)->pathes[2].get());
    EXPECT_EQ(made[1], turn->pathes[0].get());
    EXPECT_EQ(Rec(6)->x, 3.0f);
    EXPECT_EQ(Rec(6)->y, 4.0f);  // record y counts downwards
    // Into a bend the new node's link has no arrow.
    Node* second = editor->SplitPath(Live(2)->pathes[2].get(), Vector3(2, -3, 0));
    EXPECT_EQ(Graph(), "1:b>2 2:pl>3,4,7 3:e> 4:e> 5:e> 6:t>5 7:t>6");
    EXPECT_EQ(second->info()->nextNodes[0].pathEndType, PathEndType::None);
}

// A junction is there to join several inputs. The check looks at how many links lead into it and
// whether it leads on, then keeps it, turns it into a plain bend or removes it.
TEST_F(LevelEditorTest, CheckPointNodeByItsInputs) {
    struct Case {
        const char* name;
        std::string nodes;
        std::string graph;
    };
    // Node 9 is the junction; it leads to the End 2 unless said otherwise.
    const std::string begin = N(1, "b", 0, 0, {0}) + "," + N(2, "e", 0, 8, {});
    // Inputs are counted by link and not by node: both links of condition 3 lead to junction 9,
    // and that is enough to keep it. When the junction is removed, the links that led to it are
    // set to 0.
    const std::vector<Case> cases = {
        {"no input: removed", begin + "," + N(9, "p", 0, 4, {2}), "1:b>0 2:e>"},
        {"one input, linked: a bend with the same id", begin + "," + N(3, "o", 2, 0, {9}) + "," + N(9, "p", 0, 4, {2}),
         "1:b>0 2:e> 3:o>9 9:t>2"},
        {"one input, unlinked: removed", begin + "," + N(3, "o", 2, 0, {9}) + "," + N(9, "p", 0, 4, {0}), "1:b>0 2:e> 3:o>0"},
        {"two inputs from one node's two links: stays",
         begin + "," + N(3, "c", 2, 0, {9, 9}) + "," + N(9, "p", 0, 4, {2}), "1:b>0 2:e> 3:c>9,9 9:p>2"},
        {"two inputs: stays", begin + "," + N(3, "o", 2, 0, {9}) + "," + N(4, "o", 4, 0, {9}) + "," + N(9, "p", 0, 4, {2}),
         "1:b>0 2:e> 3:o>9 4:o>9 9:p>2"},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh level, so the fixture is torn down by hand. On the first pass
        // nothing has been opened yet, and TearDown has to cope with that.
        TearDown();
        Open(c.nodes);
        editor->CheckPointNode(Live(9));
        EXPECT_EQ(Graph(), c.graph) << c.name;
        if (Node* n = Live(9)) {
            // Where the junction survives, also as a bend, the live node has to point at the
            // record now in the level, not at one that was replaced.
            EXPECT_EQ(n->info(), Rec(9)) << c.name;
        }
    }
}

TEST_F(LevelEditorTest, ChangeNodeKeepsIdValueFlipLinksAndTheBendsAround) {
    // Begin -> turn 3 -> condition 2 (left: bend 4 -> end 5, right: end 6).
    Open(N(1, "b", 0, 0, {3}) + "," + N(3, "t", 0, 1, {2}) + "," +
         N(2, "c", 0, 2, {4, 6}, ",\"v\":\"r\\\"}\",\"f\":\"h\"") + "," + N(4, "t", -2, 2, {5}) + "," + N(5, "e", -2, 4, {}) + "," +
         N(6, "e", 2, 4, {}));
    // Changing a type means making a new node under the old id and moving everything over: value,
    // flip, outgoing links and the links that led in.
    Node* changed = editor->ChangeNode(Live(2), NodeType::ManualCondition);
    ASSERT_NE(changed, nullptr);
    // Lets a frame pass before the live objects are looked up by id again.
    Tick();
    // The changed record stands last in the list, so it is a new record with the old id. Bends 3
    // and 4 on either side are still there.
    EXPECT_EQ(Graph(), "1:b>3 3:t>2 4:t>5 5:e> 6:e> 2:mc>4,6");
    EXPECT_EQ(changed->info()->value, "r\"}");  // the quote and brace survive as text
    EXPECT_EQ(changed->info()->flip, NodeFlip::FlipHorizontal);
    EXPECT_EQ(Live(2), changed);
    EXPECT_EQ(Live(3)->pathes[0]->toNode.get(), changed);
    EXPECT_EQ(changed->pathes[0]->toNode.get(), Live(4));
    // The bend's link has to point at the new record. Its id was 2 before and after, so comparing
    // ids would not show a pointer left on the old one.
    EXPECT_EQ(Rec(3)->nextNodes[0].info, changed->info());
}

TEST_F(LevelEditorTest, RemovalsTakeTheirBendsAndMendJunctions) {
    struct Case {
        const char* name;
        std::string nodes;
        int removed;
        // Chooses the call: true removes just this one node through RemoveNodeInternal, false uses
        // RemoveNode, which also takes the bends that follow it.
        bool single;
        std::string graph;
    };
    const std::string begin = N(1, "b", 0, 0, {2});
    // In the first case node 2 leads through bends 3 and 4 to end 5. All three go, but 5 stays
    // with its input from 6, and the begin node's link becomes 0. In the junction cases the loss
    // of node 3 leaves 9 with one input, so it becomes a bend if it leads on and goes if it does
    // not.
    const std::vector<Case> cases = {
        {"a node's outgoing bends go, the node after keeps its other input",
         begin + "," + N(2, "o", 0, 2, {3}) + "," + N(3, "t", 2, 2, {4}) + "," + N(4, "t", 2, 4, {5}) + "," + N(5, "e", 0, 6, {}) +
             "," + N(6, "o", -2, 6, {5}),
         2, false, "1:b>0 5:e> 6:o>5"},
        {"one bend out: its halves join", begin + "," + N(2, "o", 0, 2, {3}) + "," + N(3, "t", 2, 2, {4}) + "," + N(4, "e", 2, 4, {}),
         3, true, "1:b>2 2:o>4 4:e>"},
        {"an input of a linked junction goes: the junction becomes a bend",
         begin + "," + N(2, "o", 0, 2, {9}) + "," + N(3, "o", 2, 2, {9}) + "," + N(9, "p", 0, 4, {4}) + "," + N(4, "e", 0, 6, {}),
         3, false, "1:b>2 2:o>9 4:e> 9:t>4"},
        {"an input of an unlinked junction goes: the junction goes",
         begin + "," + N(2, "o", 0, 2, {9}) + "," + N(3, "o", 2, 2, {9}) + "," + N(9, "p", 0, 4, {0}), 3, false, "1:b>2 2:o>0"},
        {"a switch naming the removed node keeps the id",
         begin + "," + N(2, "a", 0, 2, {3}, ",\"k\":\"sw\",\"v\":\"3\"") + "," + N(3, "c", 0, 4, {0, 0}), 3, false, "1:b>2 2:a>0"},
    };
    for (const auto& c : cases) {
        TearDown();
        Open(c.nodes);
        if (c.single)
            editor->RemoveNodeInternal(Live(c.removed), true);
        else
            editor->RemoveNode(Live(c.removed));
        // A frame passes so that objects removed from the level are gone before the live paths are
        // counted.
        Tick();
        EXPECT_EQ(Graph(), c.graph) << c.name;
        // True for the switch case alone. The link to node 3 is cleared, but the value is the
        // player's text and still says 3.
        if (Rec(2) && Rec(2)->type == NodeType::Action) {
            EXPECT_EQ(Rec(2)->value, "3");
        }
        // Every record link has its live path, and no live path is left over.
        int links = 0;
        // Counts the links that have a target. Unset links have no record behind them and should
        // have no path.
        for (auto& n : info().nodes)
            for (auto& l : n->nextNodes) links += l.info ? 1 : 0;
        EXPECT_EQ(LivePaths(), links) << c.name;
    }
}

TEST_F(LevelEditorTest, JumperAnglesFoldIntoTheHalfTurn) {
    // An angle and the one opposite give the same mark, so results are kept above -90 and up to 90
    // degrees. Direction (-1, 0) is 180 and folds to 0, (0, -1) is -90 and folds to 90, and (-1,
    // 1) is 135 and folds to -45.
    const std::vector<std::pair<Vector3, int>> cases = {
        {Vector3(-1, 0, 0), 0}, {Vector3(0, -1, 0), 90}, {Vector3(1, 1, 0), 45}, {Vector3(-1, 1, 0), -45},
        {Vector3(0, 1, 0), 90}, {Vector3(1, -1, 0), -45}, {Vector3(1, 0, 0), 0},
    };
    for (auto [d, angle] : cases) EXPECT_EQ(LevelEditor::JumperAngle(Vector3(), d), angle) << d.x << "," << d.y;
    // Rounds to two decimals, with halves going to the even digit: 0.125 is 12.5 hundredths and
    // gives 0.12, while -0.375 is -37.5 hundredths and gives -0.38.
    EXPECT_EQ(LevelEditor::RoundVector(Vector3(0.125f, -0.375f, 2.0f)).x, 0.12f);
    EXPECT_EQ(LevelEditor::RoundVector(Vector3(0.125f, -0.375f, 2.0f)).y, -0.38f);
}

TEST_F(LevelEditorTest, CrossingPathsGetOneJumperOnTheLaterPath) {
    // 2 -> 3 runs right to left across 4 -> 5, which runs straight down.
    Open(N(1, "b", 0, 0, {0}) + "," + N(2, "o", 4, 4, {3}) + "," + N(3, "e", -4, 4, {}) + "," + N(4, "o", 0, 0.5f, {5}) + "," +
         N(5, "e", 0, 8, {}));
    // The paths cross at world (0, -4). The jumper goes on the path from 4, the later of the two
    // nodes in the list, and the path from 2 stays whole.
    editor->MakeJumpers();
    EXPECT_EQ(Graph(), "1:b>0 2:o>3 3:e> 4:o>6 5:e> 6:j>5");
    NodeInfo* j = Rec(6);
    ASSERT_NE(j, nullptr);
    // The path that carries the mark runs straight down, and that direction folds to 90 degrees.
    EXPECT_EQ(j->rotation, 90.0f);
    // Slightly more than one hundredth, as crossing points are rounded to two decimals.
    EXPECT_NEAR(j->x, 0.0f, 0.011f);
    EXPECT_NEAR(j->y, 4.0f, 0.011f);
    // As with a bend, the link into the jumper has no arrow and the jumper's own link carries it
    // to node 5.
    EXPECT_EQ(Rec(4)->nextNodes[0].pathEndType, PathEndType::None);
    EXPECT_EQ(j->nextNodes[0].pathEndType, PathEndType::Arrow);
    editor->MakeJumpers();  // found once only
    EXPECT_EQ(info().nodes.size(), 6u);
    // Taking the marks away joins the halves again, so the graph is the one from before, without
    // any trace in the links.
    editor->RemoveJumpers();
    Tick();
    EXPECT_EQ(Graph(), "1:b>0 2:o>3 3:e> 4:o>5 5:e>");
    editor->MakeJumpers();
    EXPECT_EQ(Rec(7)->type, NodeType::Jumper);  // a new id, never 6 again
}

TEST_F(LevelEditorTest, NoJumperWherePathsShareANodeOrMeetWithinRoundingOfAnEnd) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "c", 0, 2, {3, 4}) + "," + N(3, "e", -3, 5, {}) + "," + N(4, "e", 3, 5, {}));
    // Both links of node 2 start at that node, so their paths come close there. That is a fork and
    // not a crossing, and no node may be added.
    editor->MakeJumpers();
    EXPECT_EQ(info().nodes.size(), 4u);
    TearDown();
    // The line down from node 4 starts at y -1.15; the line across runs 0.015 below that, so
    // their crossing rounds to a point 0.01 from the start: the same point, not a crossing.
    Open(N(1, "b", -6, 0, {0}) + "," + N(2, "o", 4, 1.165f, {3}) + "," + N(3, "e", -4, 1.165f, {}) + "," + N(4, "o", 0, 0.5f, {5}) +
         "," + N(5, "e", 0, 8, {}));
    editor->MakeJumpers();
    EXPECT_EQ(info().nodes.size(), 5u);
}

TEST_F(LevelEditorTest, WavesOfAnObjectNode) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "o", 0, 2, {0}));
    // Setting None where there is no wave must not create an empty one.
    editor->SetEnemyWaveForObjectNode(EnemyType::None, 2);
    EXPECT_TRUE(info().enemyWaves.empty());
    editor->SetEnemyWaveForObjectNode(EnemyType::Glitch, 2);
    ASSERT_EQ(info().enemyWaves.size(), 1u);
    // The new wave names its node by id in `n`, and its other numbers start at 0.
    EXPECT_EQ(info().enemyWaves[0]->GetJSON(), R"({"id":1,"t":"g","n":2,"d":0,"p":0,"s":0})");
    // A further type changes the wave that is there. No second id is used up, as the last line of
    // this test shows.
    editor->SetEnemyWaveForObjectNode(EnemyType::Battery, 2);
    EXPECT_EQ(info().enemyWaves[0]->type, EnemyType::Battery);
    editor->SetEnemyWaveForObjectNode(EnemyType::None, 2);
    EXPECT_TRUE(info().enemyWaves.empty());
    // Unlike the call above, this one adds a wave even for None. It gets id 2, so the object
    // node's wave had id 1 throughout, and that id is not used again.
    EXPECT_EQ(editor->AddEnemyWaveForNode(EnemyType::None, 1)->id, 2);
}

}  // namespace
