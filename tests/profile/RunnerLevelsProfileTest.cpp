/*
 * Checks how the runner list joins the routines of its levels into one level, and how stored
 * progress is merged with the catalogue. The fixture builds a scratch resource folder, points the
 * resource root at it and reloads the catalogues, so a list made afterwards sees three small
 * levels with known numbers. Both the root and the catalogues are process-wide, so they are put
 * back after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Resources.h"
#include "profile/ProfileTestSupport.h"
#include "profile/RunnerLevelsProfile.h"

using namespace profile_test;
namespace fs = std::filesystem;

namespace {
// A resource root with the shipped catalogues except the runner episode, which holds three
// levels of two, zero and one routines (the middle one has no file at all).
class RunnerLevelsProfileTest : public StoreTest {
protected:
    // The order matters: the old root is read before it is replaced, and the files are in place
    // before Info::Init() reads them.
    void SetUp() override {
        StoreTest::SetUp();
        savedRoot_ = engine::Resources::Root();
        root_ = fs::temp_directory_path() / ("tiberon-runner-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Levels" / "Run");
        fs::copy_file(savedRoot_ / "skins.json", root_ / "skins.json");
        fs::copy_file(savedRoot_ / "Levels" / "preset.json", root_ / "Levels" / "preset.json");
        fs::copy_file(savedRoot_ / "Levels" / "strong.json", root_ / "Levels" / "strong.json");
        // The episode's path and the level's are joined, so level "a" is read from
        // Levels/Run/two.json.
        Write("Levels/runner.json", R"({"id":"1","s":"1","p":"Levels/Run","lvs":[
            {"id":"a","p":"two"},{"id":"b","p":"missing"},{"id":"c","p":"one"}]})");
        // The routine ids 5 and 9 are neither consecutive nor start at 1, so renumbering becomes
        // visible. The two "nxt" entries with id 0 name no node of the routine.
        Write("Levels/Run/two.json", R"({"tsk":[],"mr":5,"rtn":[
            {"id":5,"b":1,"x":3,"nod":[{"id":1,"t":"b","x":1,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"ue","x":2,"y":0}]},
            {"id":9,"b":1,"nod":[{"id":1,"t":"c","x":-4,"y":0,"v":"l","nxt":[{"id":0},{"id":0}]}]}]})");
        Write("Levels/Run/one.json", R"({"mr":1,"rtn":[{"id":1,"b":1,"nod":[{"id":1,"t":"b","x":7,"y":1}]}]})");
        engine::Resources::SetRoot(root_);
        Info::Init();
    }
    // The catalogues have to be loaded again here: LoadCatalogues() skips loading when they are
    // already there, so later tests would keep the three-level runner episode.
    void TearDown() override {
        engine::Resources::SetRoot(savedRoot_);
        Info::Init();
        fs::remove_all(root_);
        StoreTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
    fs::path savedRoot_, root_;
};
}  // namespace

TEST_F(RunnerLevelsProfileTest, AssemblesEveryRoutineNumberedAcrossLevels) {
    RunnerLevelsProfile list("Runner");
    ASSERT_EQ(list.levels().size(), 3u);
    auto level = list.GetRunnerLevelInfo();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->id, "");
    ASSERT_EQ(level->routines.size(), 3u);
    // Ids 5 and 9 of level "a" and 1 of level "c" become 1, 2 and 3; "b" has no file and adds
    // none. Each copy must also point to the assembled level as its owner, not to the level it
    // came from.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(level->routines[i]->id, static_cast<int>(i) + 1);
        EXPECT_EQ(level->routines[i]->level, level.get());
    }
    // The main routine is the first one under its new number, not the 5 that "mr" names in level
    // "a".
    EXPECT_EQ(level->mainRoutineId, 1);
    EXPECT_EQ(level->mainRoutine, level->routines[0].get());
    // Copies in order, not mirrored, sharing nothing with the list's content.
    EXPECT_FLOAT_EQ(level->routines[0]->x, 3.0f);
    // Mirroring would turn -4 into 4 here.
    EXPECT_FLOAT_EQ(level->routines[1]->nodes[0]->x, -4.0f);
    EXPECT_EQ(level->routines[1]->nodes[0]->value, "l");
    EXPECT_FLOAT_EQ(level->routines[2]->nodes[0]->x, 7.0f);
    // Different node addresses show a deep copy. The copied begin node must in turn refer to the
    // copied routine, or changes would reach the list's own content.
    EXPECT_NE(level->routines[0]->beginNode, list.GetLevel("a")->info()->routines[0]->beginNode);
    ASSERT_TRUE(level->routines[0]->beginNode);
    EXPECT_EQ(level->routines[0]->beginNode->routine, level->routines[0].get());
    // The source levels keep their own numbering.
    EXPECT_EQ(list.GetLevel("a")->info()->routines[1]->id, 9);
    // Assembling twice gives the same numbering again.
    EXPECT_EQ(list.GetRunnerLevelInfo()->routines.back()->id, 3);
}

TEST_F(RunnerLevelsProfileTest, StoredRecordsComeFirstAndNewCatalogueLevelsAreAdded) {
    // The record knows "c" and "old" but lacks "a" and "b". Stored levels keep their order and
    // come first, then the missing ones follow in catalogue order, giving c, old, a, b.
    Store().SetString("Runner.Levels", R"({"li":0,"lvl":[{"id":"c","s":1},{"id":"old","s":1}]})");
    RunnerLevelsProfile list("Runner");
    std::vector<std::string> ids;
    for (auto& l : list.levels()) ids.push_back(l->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "old", "a", "b"}));
    EXPECT_EQ(list.GetLevel("c")->state(), LevelState::Completed);
    // A level the catalogue no longer has contributes nothing.
    EXPECT_EQ(list.GetRunnerLevelInfo()->routines.size(), 3u);
    // Level "a" wasn't in the stored text; changing its state must write it there.
    list.GetLevel("a")->SetState(LevelState::Completed);
    EXPECT_NE(Stored("Runner.Levels").find(R"({"id":"a","s":1)"), std::string::npos);
}
