// Undo and redo of saved editor changes: each step brings back the saved text, the live routine
// is built again from it, and ids handed out stay handed out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editor/EditorHistory.h"
#include "engine/platform/InputState.h"
#include "level/EnemyWaveInfo.h"

using engine::Vector3;

namespace {
using editortest::N;

// Drives undo and redo on the editor itself. A test makes changes, saves them, and compares the
// routine's JSON after each step with the JSON noted at that point before.
class EditorHistoryTest : public editortest::EditorTest {
protected:
    // The history is static and outlives the editor, so without this a test would start with the
    // steps of the one before it.
    void SetUp() override { LevelEditor::history = EditorHistory(); }
    void OpenWithHistory(const std::string& nodes, const std::string& key = "editor/1") {
        Open(nodes);
        editor->OpenHistory(key);
    }
    std::string Text() { return info().GetJSON(); }
    // Undo (or redo) and let the routine be built again.
    bool Step(bool undo) {
        // The result is the editor's own answer, false when there was no step to take. The routine
        // is rebuilt over several frames, so up to 60 ticks pass before a caller looks up live
        // nodes.
        const bool done = undo ? editor->Undo() : editor->Redo();
        for (int i = 0; i < 60 && !routine()->isCreated(); ++i) Tick();
        return done;
    }
};

TEST_F(EditorHistoryTest, EachSavedChangeUndoesToTheTextBeforeIt) {
    OpenWithHistory(N(1, "b", 0, 0, {0}) + "," + N(2, "o", 0, 2, {0}));
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The lambdas look up Live(2) and Rec(2) when they run, not when the list is built. The wave
    // and removal entries call no Save here, yet they must still give one undo step each.
    const std::vector<Change> changes = {
        {"add", [&] { editor->AddNode(NodeType::End, Vector3(0, -6, 0)); editor->Save(); }},
        {"drag", [&] {
             // Record and live object are moved together, as the editor keeps both. Live y is the
             // record's y negated, so record (3, 2) stands at (3, -2).
             Rec(2)->x = 3;
             Live(2)->gameObject()->SetLocalPosition(Vector3(3, -2, 0));
             editor->Save();
         }},
        {"link", [&] { editor->MakePath(Live(1), 0, Live(2), true); editor->Save(); }},
        {"wave", [&] { editor->SetEnemyWaveForObjectNode(EnemyType::Bit, 2); }},
        {"wave edit", [&] { info().enemyWaves[0]->speed = 1.5f; editor->Save(); }},
        {"removal", [&] { editor->RemoveNode(Live(2)); }},
    };
    // texts[0] is the routine as opened and texts[i] the text after changes[i - 1]. Six changes
    // therefore give seven texts, and undoing changes[i - 1] must give texts[i - 1].
    std::vector<std::string> texts{Text()};
    for (const auto& c : changes) {
        c.make();
        EXPECT_NE(Text(), texts.back()) << c.name;
        texts.push_back(Text());
    }
    for (size_t i = texts.size() - 1; i > 0; --i) {
        ASSERT_TRUE(Step(true)) << changes[i - 1].name;
        EXPECT_EQ(Text(), texts[i - 1]) << "undo of " << changes[i - 1].name;
        EXPECT_EQ(static_cast<int>(routine()->nodes.size()), static_cast<int>(info().nodes.size()));
    }
    // All six steps are used up, so a seventh undo has to report false.
    EXPECT_FALSE(Step(true));
    for (size_t i = 1; i < texts.size(); ++i) {
        ASSERT_TRUE(Step(false));
        EXPECT_EQ(Text(), texts[i]) << "redo of " << changes[i - 1].name;
    }
    EXPECT_FALSE(Step(false));
    // The live routine follows the records: the link and its path are back after a redo.
    EXPECT_EQ(Live(1)->NextNodeAt(0), nullptr);  // node 2 was removed last
}

TEST_F(EditorHistoryTest, IdsAfterAnUndoAreAboveEveryIdHandedOut) {
    OpenWithHistory(N(1, "b", 0, 0, {0}));
    editor->AddNode(NodeType::Object, Vector3(0, -2, 0));
    editor->Save();
    editor->AddEnemyWaveForNode(EnemyType::Bit, 2);
    Step(true);
    Step(true);
    EXPECT_EQ(info().nodes.size(), 1u);
    // Undo has brought back a text whose highest node id is 1, but 2 was already given to the node
    // that was taken back, so the next one is 3. Wave ids go on in the same way, from 1 to 2.
    EXPECT_EQ(editor->AddNode(NodeType::Object, Vector3(0, -2, 0))->info()->id, 3);
    EXPECT_EQ(editor->AddEnemyWaveForNode(EnemyType::Bit, 3)->id, 2);
}

TEST_F(EditorHistoryTest, UnchangedSavesMakeNoStepAndANewChangeDropsRedo) {
    OpenWithHistory(N(1, "b", 0, 0, {0}));
    editor->Save();
    EXPECT_FALSE(LevelEditor::history.CanUndo());
    editor->AddNode(NodeType::Object, Vector3(0, -2, 0));
    editor->Save();
    Step(true);
    EXPECT_TRUE(LevelEditor::history.CanRedo());
    // Adding something new after an undo starts another line of changes. The undone object belongs
    // to the old line and can no longer be redone.
    editor->AddNode(NodeType::End, Vector3(0, -2, 0));
    editor->Save();
    EXPECT_FALSE(LevelEditor::history.CanRedo());
}

TEST_F(EditorHistoryTest, AtMostAHundredStepsKeptAcrossVisitsOfOneLevel) {
    OpenWithHistory(N(1, "b", 0, 0, {0}));
    for (int i = 0; i < 105; ++i) {
        editor->AddNode(NodeType::Object, Vector3(static_cast<float>(i), -2, 0));
        editor->Save();
    }
    int undone = 0;
    while (Step(true)) ++undone;
    // 105 saved additions against a limit of 100 steps: the oldest five fall out, which leaves the
    // begin node and five objects, six nodes.
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(info().nodes.size(), 6u);  // the first five additions can no longer be undone

    // Leaving for a test play and coming back to the same level keeps the steps.
    Step(false);
    // TearDown is called by hand to end a visit while the static history lives on. With the call
    // made by the test framework at the end, the three openings get three teardowns.
    TearDown();
    OpenWithHistory(N(1, "b", 0, 0, {0}));
    EXPECT_TRUE(LevelEditor::history.CanUndo());
    TearDown();
    // The nodes are the same as in the visit before and just the key differs, which is enough to
    // empty both undo and redo.
    OpenWithHistory(N(1, "b", 0, 0, {0}), "editor/2");
    EXPECT_FALSE(LevelEditor::history.CanUndo());
    EXPECT_FALSE(LevelEditor::history.CanRedo());
}

TEST_F(EditorHistoryTest, KeysUndoAndRedo) {
    OpenWithHistory(N(1, "b", 0, 0, {0}));
    editor->AddNode(NodeType::Object, Vector3(0, -2, 0));
    editor->Save();
    const std::string added = Text();
    engine::InputState input;
    auto press = [&](std::initializer_list<engine::KeyCode> keys) {
        // Keys go down in one input frame and up in the next, so one press is seen once. The ten
        // ticks after the release give the routine time to be rebuilt.
        input.BeginFrame();
        for (auto k : keys) input.Key(k, true);
        Tick();
        input.BeginFrame();
        for (auto k : keys) input.Key(k, false);
        for (int i = 0; i < 10; ++i) Tick();
    };
    using engine::KeyCode;
    press({KeyCode::Z});  // without Ctrl: nothing
    EXPECT_EQ(Text(), added);
    press({KeyCode::LeftControl, KeyCode::Z});
    EXPECT_EQ(info().nodes.size(), 1u);
    press({KeyCode::LeftControl, KeyCode::Y});
    EXPECT_EQ(Text(), added);
    press({KeyCode::RightControl, KeyCode::Z});
    press({KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::Z});
    EXPECT_EQ(Text(), added);
}

TEST(EditorHistoryCopyTest, KeepsWhatACopyForPlayDrops) {
    auto level = LevelInfo::Parse(R"({"mr":1,"rtn":[{"id":1,"b":1,"nod":[{"id":1,"t":"j","r":-45,"nxt":[]}],"enm":[{"id":7,"n":1}]}]})");
    ASSERT_TRUE(level);
    auto copy = EditorHistory::Copy(*level->mainRoutine, level.get());
    // Equal JSON alone is not enough, so the jumper's rotation and the last wave id are checked as
    // well. Were the wave id lost, a wave added after an undo could get number 7 a second time.
    EXPECT_EQ(copy->GetJSON(), level->mainRoutine->GetJSON());
    EXPECT_EQ(copy->nodes[0]->rotation, -45.0f);
    EXPECT_EQ(copy->lastEnemyWaveId, 7);
}

}  // namespace
