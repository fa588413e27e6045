// Selection and picking in the editor: links made by picking, junctions made and undone by it,
// a selection that follows a replaced node, presses outside the main routine, and undo held
// back while a node is held or a pick goes on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editor/EditorNodeWrapper.h"

using engine::Vector3;

namespace {
using editortest::N;

// Each test opens its own small level, then works the editor through the wrappers' press, drag and
// release events or by calling it directly. Results are read back from the records with Graph and
// from the live nodes with Live.
class EditorSelectionTest : public editortest::EditorTest {
protected:
    // The history is a static of LevelEditor and outlives a single test, so it is emptied here;
    // otherwise undo steps from one test could reach the next.
    void SetUp() override { LevelEditor::history = EditorHistory(); }
    // The wrapper is looked up by id on every call, because a type change puts a different live
    // node behind the same id.
    EditorNodeWrapper& W(int id) {
        Node* n = Live(id);
        EXPECT_NE(n, nullptr) << id;
        auto* w = n ? n->gameObject()->GetComponent<EditorNodeWrapper>() : nullptr;
        EXPECT_NE(w, nullptr) << id;
        return *w;
    }
    // Select `from`, start a pick of its link, tap `to`.
    void Pick(int from, NodePickMode mode, int to) {
        // The press selects the node, and the selection outlasts the release. Releasing before the
        // pick starts means the node is no longer held while the target is tapped.
        W(from).OnPress.Invoke(W(from));
        W(from).OnRelease.Invoke(W(from));
        editor->StartNodePick(mode);
        editor->PickNode(W(to));
        Tick();
    }
};

TEST_F(EditorSelectionTest, PickingIntoABendMakesAJunctionAndLeavingItMakesItABendAgain) {
    // 2 -> turn 4 -> end 5; condition 3 is unlinked.
    Open(N(1, "b", 0, 0, {3}) + "," + N(2, "o", -2, 2, {4}) + "," + N(3, "c", 2, 2, {0, 0}) + "," + N(4, "t", 0, 4, {5}) + "," +
         N(5, "e", 0, 6, {}) + "," + N(6, "e", 4, 6, {}));
    // Node 4 already has a link from 2, so the one from 3 is its second and turns it from t to p.
    // Its record then stands last in the list, after 6.
    Pick(3, NodePickMode::First, 4);
    EXPECT_EQ(Graph(), "1:b>3 2:o>4 3:c>4,0 5:e> 6:e> 4:p>5");
    EXPECT_EQ(editor->nodePickMode, NodePickMode::None);
    // Moving the link to 6 leaves 4 with only the link from 2, so it is a t again, still last in
    // the list.
    Pick(3, NodePickMode::First, 6);
    EXPECT_EQ(Graph(), "1:b>3 2:o>4 3:c>6,0 5:e> 6:e> 4:t>5");
    Pick(3, NodePickMode::Second, 6);
    EXPECT_EQ(Graph(), "1:b>3 2:o>4 3:c>6,6 5:e> 6:e> 4:t>5");
    // Picking the node that already is the target makes the same path again.
    Pick(3, NodePickMode::Second, 6);
    EXPECT_EQ(Graph(), "1:b>3 2:o>4 3:c>6,6 5:e> 6:e> 4:t>5");
    ASSERT_TRUE(Live(3)->pathes[1]);
    EXPECT_EQ(Live(3)->pathes[1]->toNode.get(), Live(6));
}

TEST_F(EditorSelectionTest, APickOfTheSelectedNodeOrInLinkModeOnlyEndsThePick) {
    Open(N(1, "b", 0, 0, {0}) + "," + N(2, "c", 0, 2, {0, 0}));
    Pick(1, NodePickMode::First, 1);
    EXPECT_EQ(Graph(), "1:b>0 2:c>0,0");
    std::vector<int> picked;
    auto link = editor->OnNodePick.Add([&](EditorNodeWrapper& w) { picked.push_back(w.node->info()->id); });
    // The listener was added after the first pick, so it hears only this one. Link mode reports
    // node 2 and leaves the links alone.
    Pick(1, NodePickMode::Link, 2);
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(Graph(), "1:b>0 2:c>0,0");
    EXPECT_EQ(editor->nodePickMode, NodePickMode::None);
}

TEST_F(EditorSelectionTest, TheSelectionFollowsAReplacementAndDropsARemovedNode) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "t", 0, 2, {3}) + "," + N(3, "e", 0, 4, {}) + "," + N(4, "o", 2, 2, {0}));
    W(2).OnPress.Invoke(W(2));
    Node* point = editor->ChangeNode(Live(2), NodeType::Point);
    ASSERT_NE(editor->selectedNode.get(), nullptr);
    EXPECT_EQ(editor->selectedNode->node.get(), point);
    W(4).OnPress.Invoke(W(4));
    editor->StartNodePick(NodePickMode::First);
    editor->RemoveNode(Live(4));
    EXPECT_EQ(editor->selectedNode.get(), nullptr);
    EXPECT_EQ(editor->nodePickMode, NodePickMode::None);
}

TEST_F(EditorSelectionTest, NodesOfOtherRoutinesTakeNoPresses) {
    // Both routines have a node with id 1, so only the routine tells them apart; W looks in the
    // main one.
    Open(N(1, "b", 0, 0, {0}), "", ",{\"id\":2,\"b\":1,\"nod\":[" + N(1, "b", 0, 0, {0}) + "]}");
    Routine* other = editor->game->routinesManager->GetRoutineById(2);
    ASSERT_NE(other, nullptr);
    // Open waits for the main routine only, so the second gets up to ten more frames.
    for (int i = 0; i < 10 && !other->isCreated(); ++i) Tick();
    auto* w = other->GetNodeById(1)->gameObject()->GetComponent<EditorNodeWrapper>();
    ASSERT_NE(w, nullptr);
    w->OnPress.Invoke(*w);
    EXPECT_EQ(editor->selectedNode.get(), nullptr);
    W(1).OnPress.Invoke(W(1));
    EXPECT_EQ(editor->selectedNode.get(), &W(1));
}

TEST_F(EditorSelectionTest, ADragTakesTheJumpersOutUntilReleaseAndHoldsUndoBack) {
    // The path 2 to 3 runs along y = 4 and the path 4 to 5 along x = 0, so they cross at (0, 4).
    // MakeJumpers adds one record there: five become six.
    Open(N(1, "b", 0, 0, {0}) + "," + N(2, "o", 4, 4, {3}) + "," + N(3, "e", -4, 4, {}) + "," + N(4, "o", 0, 0.5f, {5}) + "," +
         N(5, "e", 0, 8, {}));
    editor->OpenHistory("editor/1");
    editor->MakeJumpers();
    editor->Save();
    ASSERT_EQ(info().nodes.size(), 6u);
    W(4).OnPress.Invoke(W(4));
    W(4).OnDrag.Invoke(W(4));
    EXPECT_EQ(info().nodes.size(), 5u);
    // Undo is refused while node 4 is still held, and again below while a pick is open; it
    // succeeds once both have ended.
    EXPECT_FALSE(editor->Undo());
    W(4).OnRelease.Invoke(W(4));
    EXPECT_EQ(info().nodes.size(), 6u);
    editor->StartNodePick(NodePickMode::First);
    EXPECT_FALSE(editor->Undo());
    editor->StopNodePick();
    EXPECT_TRUE(editor->Undo());
}

}  // namespace
