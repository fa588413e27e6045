/*
 * Checks that lists of levels survive a restart with their numbers, content and progress intact,
 * and that the editor's list keeps its shared levels' status up to date. A list called "Custom"
 * keeps its index under "Custom.Levels", its page under "Custom.Info" and the content of level N
 * under "Custom.LevelN". Most tests change one list and then build a second over the same store,
 * so what the second one shows must have passed through the store. The sharing tests use a double
 * that holds back its answer until the test delivers it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "profile/CustomLevelsProfile.h"
#include "profile/EditorLevelsProfile.h"
#include "profile/ProfileTestSupport.h"
#include "profile/TuningLevelsProfile.h"

using namespace profile_test;

namespace {
class CustomLevelsProfileTest : public StoreTest {
protected:
    void SetUp() override {
        // This override replaces the base class's set-up, so it has to call it explicitly.
        StoreTest::SetUp();
        LoadCatalogues();
    }
};

std::vector<std::string> Ids(const LevelsListProfile& list) {
    std::vector<std::string> ids;
    // The ids come in list order, so comparing the result checks the order as well as the members.
    for (auto& l : list.levels()) ids.push_back(l->id());
    return ids;
}
}  // namespace

TEST_F(CustomLevelsProfileTest, NumbersAreNeverReused) {
    {
        CustomLevelsProfile list("Custom");
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(list.AddLevel());
        // Taking a level from the middle leaves a gap: the last index stays 3, and the removed
        // level's content key goes with it.
        auto removed = list.RemoveLevel("2");
        ASSERT_TRUE(removed);
        EXPECT_EQ(removed->id(), "2");
        EXPECT_EQ(Ids(list), (std::vector<std::string>{"1", "3"}));
        EXPECT_EQ(list.lastIndex(), 3);
        EXPECT_FALSE(Store().HasKey("Custom.Level2"));
        // Only the start of the text is compared: the last index comes first, then the first
        // level, and the rest is left open.
        EXPECT_EQ(Stored("Custom.Levels").rfind(R"({"li":3,"lvl":[{"id":"1","s":0,)", 0), 0u) << Stored("Custom.Levels");
    }
    CustomLevelsProfile again("Custom");  // next start
    EXPECT_EQ(Ids(again), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(again.AddLevel()->id(), "4");
    // Level 4 is the highest when it is removed, and its number is still spent. Counting from the
    // highest remaining id, 3, would hand out 4 again.
    again.RemoveLevel("4");
    EXPECT_EQ(again.AddLevel()->id(), "5");
}

TEST_F(CustomLevelsProfileTest, DamagedLastIndexStillNeverReusesANumber) {
    // The stored last index, 1, is lower than the existing id 6. Trusting it would number new
    // levels from 2 and in time overwrite level 6's content. The next number has to follow the
    // larger of the two, giving 7, and the id "x" counts for nothing.
    Store().SetString("Custom.Levels", R"({"li":1,"lvl":[{"id":"1"},{"id":"6"},{"id":"x"}]})");
    Store().SetString("Custom.Level6", "kept");
    CustomLevelsProfile list("Custom");
    EXPECT_EQ(list.AddLevel()->id(), "7");
    EXPECT_EQ(Stored("Custom.Level6"), "kept");
}

TEST_F(CustomLevelsProfileTest, ContentIsStoredAndLoaded) {
    CustomLevelsProfile list("Custom");
    auto level = list.AddLevel();
    const std::string key = "Custom.Level" + level->id();
    EXPECT_EQ(Stored(key), level->info()->GetJSON());
    EXPECT_NE(Stored(key).find("\"id\":\"1\""), std::string::npos);
    EXPECT_EQ(level->info()->tasks.size(), 3u);
    EXPECT_EQ(level->tasks()[0]->info().type, TaskType::MoveWay);  // the template's "run under 100"

    level->info()->mainRoutineId = 1;
    level->info()->routines.clear();
    list.SaveLevel(level->id());

    CustomLevelsProfile again("Custom");
    EXPECT_TRUE(again.GetLevel("1")->info()->routines.empty());
    EXPECT_FALSE(again.GetLevel("1")->info()->loaded);  // content not loaded until asked for
    auto loaded = again.LoadLevelInfo("1");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->info()->loaded);
    // Writing the loaded content out again must give exactly the stored text, so a save and a load
    // lose nothing.
    EXPECT_EQ(loaded->info()->GetJSON(), Stored(key));

    // An unknown id gives null from all three calls, and saving it must not leave a stray content
    // key behind.
    EXPECT_EQ(again.LoadLevelInfo("9"), nullptr);
    EXPECT_EQ(again.SaveLevel("9"), nullptr);
    EXPECT_EQ(again.RemoveLevel("9"), nullptr);
    EXPECT_FALSE(Store().HasKey("Custom.Level9"));
}

TEST_F(CustomLevelsProfileTest, AddedContentGetsTheNextNumberAndIsKept) {
    CustomLevelsProfile list("Custom");
    list.AddLevel();
    auto content = Info::GetEditorLevel();
    // The list replaces this id with its own next number, 2; a tuning list would keep it.
    content->id = "77";
    auto level = list.AddLevel(std::shared_ptr<LevelInfo>(std::move(content)));
    EXPECT_EQ(level->id(), "2");
    EXPECT_TRUE(Store().HasKey("Custom.Level2"));
    CustomLevelsProfile again("Custom");
    EXPECT_FALSE(again.LoadLevelInfo("2")->info()->routines.empty());
}

TEST_F(CustomLevelsProfileTest, UnreadableContentIsKeptAside) {
    // The level's state lives in the index, apart from its content, so unreadable content doesn't
    // cost the player the completed state.
    Store().SetString("Custom.Levels", R"({"li":1,"lvl":[{"id":"1","s":1}]})");
    Store().SetString("Custom.Level1", "{broken");
    CustomLevelsProfile list("Custom");
    auto level = list.LoadLevelInfo("1");
    // The level is still returned, and its loaded flag is what tells a caller that the content
    // couldn't be read.
    ASSERT_TRUE(level);
    EXPECT_FALSE(level->info()->loaded);
    EXPECT_EQ(Stored("Custom.Level1.corrupt"), "{broken");
    EXPECT_EQ(level->state(), LevelState::Completed);
}

TEST_F(CustomLevelsProfileTest, ProgressOfCustomLevelsIsSaved) {
    {
        CustomLevelsProfile list("Custom");
        list.AddLevel();
        // No save is asked for here: both changes must have reached the store by the time the list
        // goes out of scope.
        list.GetLevel("1")->SetState(LevelState::Skipped);
        list.SetPageIndex(2);
    }
    CustomLevelsProfile again("Custom");
    EXPECT_EQ(again.GetLevel("1")->state(), LevelState::Skipped);
    EXPECT_EQ(again.pageIndex(), 2);
    EXPECT_EQ(Stored("Custom.Info"), R"({"pi":2})");
    EXPECT_FALSE(again.IsLevelLocked("1"));
}

TEST_F(CustomLevelsProfileTest, TuningKeepsIdsAndMakesNoLevels) {
    TuningLevelsProfile list("Tuning");
    // A tuning list numbers nothing itself, so without content there is no id to use and the call
    // gives null. Added content keeps its own id, 40, and the last index stays 0.
    EXPECT_EQ(list.AddLevel(), nullptr);
    auto content = Info::GetEditorLevel();
    content->id = "40";
    auto level = list.AddLevel(std::shared_ptr<LevelInfo>(std::move(content)));
    EXPECT_EQ(level->id(), "40");
    EXPECT_EQ(list.lastIndex(), 0);
    EXPECT_TRUE(Store().HasKey("Tuning.Level40"));
    EXPECT_EQ(Stored("Tuning.Levels").rfind(R"({"li":0,"lvl":[{"id":"40")", 0), 0u);
    TuningLevelsProfile again("Tuning");
    EXPECT_EQ(Ids(again), (std::vector<std::string>{"40"}));
}

namespace {
// A sharing service double: ready or not, answering status queries on demand.
class FakeSharing : public SharingLink {
public:
    std::shared_ptr<LevelsListProfile> CreateList(const std::string&, SharedLevelStatus) override { return nullptr; }
    bool isInited() const override { return inited; }
    engine::Connection OnInit(std::function<void()> handler) override { return onInit.Add(std::move(handler)); }
    void GetStatus(const std::vector<std::string>& ids, StatusCallback onSuccess) override {
        asked.push_back(ids);
        // The callback is parked instead of called, so the test decides when the answer arrives,
        // even after the list has been destroyed. A second request replaces the one still waiting.
        pending = std::move(onSuccess);
    }
    bool inited = false;
    engine::CallbackList<> onInit;
    std::vector<std::vector<std::string>> asked;
    StatusCallback pending;
};
}  // namespace

TEST_F(CustomLevelsProfileTest, EditorListRefreshesSharedStatusOnceTheServiceIsReady) {
    // Status 1 is Shared and 3 is Approved. Level 2 is already approved, so only "a" and "c" need
    // asking about.
    Store().SetString("Editor.Levels",
                      R"({"li":3,"lvl":[{"id":"1","sh":{"id":"a","s":1}},{"id":"2","sh":{"id":"b","s":3}},)"
                      R"({"id":"3","sh":{"id":"c","s":1,"r":2}}]})");
    auto sharing = std::make_shared<FakeSharing>();
    auto list = std::make_shared<EditorLevelsProfile>("Editor", sharing);
    EXPECT_TRUE(sharing->asked.empty());
    sharing->inited = true;
    sharing->onInit();
    sharing->onInit();  // only the first call asks
    ASSERT_EQ(sharing->asked.size(), 1u);
    EXPECT_EQ(sharing->asked[0], (std::vector<std::string>{"a", "c"}));
    // The answer names "c", leaves out "a" and adds "zz", which is not in the list. Only level 3
    // changes: its rating goes from 2 to 4.5 and is stored straight away, while "a" stays Shared.
    sharing->pending({{"c", SharedLevelStatus::Approved, 4.5f, "p1"}, {"zz", SharedLevelStatus::Rejected, 0, ""}});
    EXPECT_EQ(list->GetLevel("3")->sharedStatus(), SharedLevelStatus::Approved);
    EXPECT_EQ(list->GetLevel("1")->sharedStatus(), SharedLevelStatus::Shared);
    EXPECT_NE(Stored("Editor.Levels").find(R"({"id":"3","s":0,"tsk":[{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0}],"sh":{"id":"c","s":3,"r":4.5}})"),
              std::string::npos)
        << Stored("Editor.Levels");
    // An answer that arrives after the list is gone changes nothing.
    sharing->asked.clear();
    list->UpdateSharedLevelsStatus();
    // The callback is copied out so that it can be called once the list has gone; it must cope
    // without the list.
    auto late = sharing->pending;
    list.reset();
    late({{"a", SharedLevelStatus::Rejected, 0, ""}});
}

TEST_F(CustomLevelsProfileTest, EditorListAsksAtOnceWhenReadyAndNotWithoutSharedLevels) {
    auto sharing = std::make_shared<FakeSharing>();
    sharing->inited = true;
    EditorLevelsProfile empty("Editor", sharing);
    EXPECT_TRUE(sharing->asked.empty());  // nothing published: nothing asked
    // The index is written after the first list was built, so the single request counted below
    // comes from the second list.
    Store().SetString("Editor.Levels", R"({"li":1,"lvl":[{"id":"1","sh":{"id":"q","s":1}}]})");
    EditorLevelsProfile list("Editor", sharing);
    EXPECT_EQ(sharing->asked.size(), 1u);
    EditorLevelsProfile alone("Editor", {});  // no sharing client at all
    EXPECT_EQ(alone.levels().size(), 1u);
    // The shared id finds the very object held in the list, not a copy of it.
    EXPECT_EQ(alone.GetLevelBySharedId("q"), alone.levels()[0]);
    alone.AddLevel();  // not shared: its shared id is empty, and an empty id names no level
    EXPECT_EQ(alone.GetLevelBySharedId(""), nullptr);
}
