/*
 * Checks the fixed campaign list: play order, locks between levels and episodes, the page shown at
 * start, skins, and recovery from damaged records. States are usually written to the store first,
 * because a list reads them while it is being built; building another list then shows what was
 * saved. Level changes flow the other way, from a task or state setter through the level to the
 * stored record. The strong list runs on the same campaign but adds a condition that depends on
 * the preset list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "profile/PresetLevelsProfile.h"
#include "profile/StrongLevelsProfile.h"
#include "profile/ProfileTestSupport.h"

using namespace profile_test;

namespace {
class PresetLevelsProfileTest : public StoreTest {
protected:
    // Each call builds a new list from whatever the store holds at that moment, so it doubles as a
    // restart.
    std::shared_ptr<PresetLevelsProfile> Make() { return std::make_shared<PresetLevelsProfile>("Preset", SmallCampaign()); }
    // Sets states by level id, in the stored form a previous run would have left.
    void StoreStates(const std::vector<std::pair<std::string, int>>& states) {
        // For {"1", 1} and {"2", 2} the text becomes {"lvl":[{"id":"1","s":1},{"id":"2","s":2}]},
        // that is, level 1 completed and level 2 skipped. With no states the array is empty.
        std::string text = "{\"lvl\":[";
        for (size_t i = 0; i < states.size(); ++i)
            text += (i ? "," : "") + std::string("{\"id\":\"") + states[i].first + "\",\"s\":" +
                    std::to_string(states[i].second) + "}";
        // The key has to match the prefix used in Make, and the call has to come before it.
        Store().SetString("Preset.Levels", text + "]}");
    }
};

std::vector<std::string> Ids(const std::vector<std::shared_ptr<LevelProfile>>& levels) {
    std::vector<std::string> ids;
    for (auto& l : levels) ids.push_back(l->id());
    return ids;
}
}  // namespace

TEST_F(PresetLevelsProfileTest, HoldsTheCampaignInPlayOrderAndSavesAtEveryChange) {
    auto list = Make();
    EXPECT_EQ(Ids(list->levels()), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Building a list writes nothing by itself; the record appears with the first change.
    EXPECT_FALSE(Store().HasKey("Preset.Levels"));
    EXPECT_EQ(Stored("Preset.Info"), "<absent>");  // page 0 of a fresh install is not written

    list->GetLevel("2")->SetState(LevelState::Skipped);
    const std::string none = R"({"s":0,"lv":0,"bv":0})";
    const std::string tasks = "[" + none + "," + none + "," + none + "]";
    std::string expected = "{\"lvl\":[";
    for (int i = 1; i <= 10; ++i)
        expected += (i > 1 ? "," : "") + std::string("{\"id\":\"") + std::to_string(i) + "\",\"s\":" +
                    (i == 2 ? "2" : "0") + ",\"tsk\":" + tasks + "}";
    // One changed level rewrites the whole record, with the nine untouched levels included.
    EXPECT_EQ(Stored("Preset.Levels"), expected + "]}");

    // 5 meets the main task, so the level completes and is saved without a separate call.
    list->GetLevel("1")->tasks()[0]->SetLastValue(5);  // a won run records through the main task
    auto reloaded = Make();
    EXPECT_EQ(reloaded->GetLevel("1")->state(), LevelState::Completed);
    EXPECT_EQ(reloaded->GetLevel("2")->state(), LevelState::Skipped);
    EXPECT_FLOAT_EQ(reloaded->GetLevel("1")->tasks()[0]->bestValue(), 5.0f);
}

TEST_F(PresetLevelsProfileTest, LocksFollowThePreviousLevelAcrossEpisodes) {
    StoreStates({{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 2}});
    auto list = Make();
    struct Case { const char* id; bool locked; };
    // A level opens once the one before it is completed or skipped. Level 5 is skipped, so 6 is
    // open; 6 is not done, so 7 is locked.
    const Case levels[] = {{"1", false}, {"4", false} /* after the last of episode 1 */, {"5", false},
                           {"6", false} /* after a skipped level */, {"7", true}, {"9", true}};
    for (const auto& c : levels) EXPECT_EQ(list->IsLevelLocked(c.id), c.locked) << "level " << c.id;
    EXPECT_EQ(list->GetLastLevel()->id(), "6");
    EXPECT_EQ(list->GetCompletedLevelsCount(), 4);  // the skipped level does not count

    EXPECT_FALSE(list->IsEpisodeLocked("1"));
    EXPECT_FALSE(list->IsEpisodeLocked("2"));
    EXPECT_TRUE(list->IsEpisodeLocked("3"));
    // Episode 4 begins at level 9, so it waits for level 8.
    EXPECT_TRUE(list->IsEpisodeLocked("4"));

    // Everything up to the under-construction episode done: it still never opens, and the
    // episode after it opens only through its own predecessor level.
    for (const char* id : {"6", "7", "8"}) list->GetLevel(id)->SetState(LevelState::Completed);
    EXPECT_TRUE(list->IsEpisodeLocked("3"));
    EXPECT_FALSE(list->IsEpisodeLocked("4"));
    // A skin is locked together with its episode, while an unknown skin id counts as not locked.
    EXPECT_TRUE(list->IsSkinLocked("3"));
    EXPECT_FALSE(list->IsSkinLocked("4"));
    EXPECT_FALSE(list->IsSkinLocked("no such skin"));
}

TEST_F(PresetLevelsProfileTest, NextLevelWrapsAround) {
    auto list = Make();
    EXPECT_EQ(list->GetNextLevel(*list->GetLevel("3"))->id(), "4");
    EXPECT_EQ(list->GetNextLevel(*list->GetLevel("10"))->id(), "1");
    // This profile has an id found in the campaign but is not the list's own object. The match is
    // by object, so it has no next level.
    LevelProfile stranger(std::string("3"));
    EXPECT_EQ(list->GetNextLevel(stranger), nullptr);
}

TEST_F(PresetLevelsProfileTest, PageIndexIsRecomputedAtStart) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> states;
        int page;
    };
    // Pages count episodes from 0, and progress furthest along decides. Level 4 skipped gives page
    // 1 although 1 to 3 are open. With 1 to 6 done the next level is in the episode under
    // construction, so the page moves past index 2 to 3. With nothing left to play it returns to
    // 0.
    const Case cases[] = {
        {"fresh install", {}, 0},
        {"first episode done", {{"1", 1}, {"2", 1}, {"3", 1}}, 1},
        {"skip ahead of an open level", {{"4", 2}}, 1},
        {"skip in a later episode", {{"1", 1}, {"2", 2}, {"3", 1}, {"4", 1}, {"5", 1}, {"6", 1}, {"9", 2}}, 4},
        {"passes over the episode under construction",
         {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}, {"6", 1}}, 3},
        {"everything done", {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}, {"6", 1}, {"7", 1}, {"8", 1},
                             {"9", 1}, {"10", 1}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Records left by the previous case would otherwise leak into this one, the saved page
        // above all.
        Store().DeleteAll();
        StoreStates(c.states);
        auto list = Make();
        EXPECT_EQ(list->pageIndex(), c.page);
        // Page 0 is not written when no page was stored, since an absent record already means 0.
        EXPECT_EQ(Stored("Preset.Info"), c.page ? "{\"pi\":" + std::to_string(c.page) + "}" : "<absent>");
    }
    // A stored page that the progress no longer supports is replaced and saved.
    Store().DeleteAll();
    Store().SetString("Preset.Info", R"({"pi":4})");
    // Without progress the page comes out as 0, which differs from the stored 4, so here the 0 is
    // written.
    EXPECT_EQ(Make()->pageIndex(), 0);
    EXPECT_EQ(Stored("Preset.Info"), R"({"pi":0})");
}

TEST_F(PresetLevelsProfileTest, StoredEntriesOfUnknownLevelsAreDropped) {
    // Level 99 is not in the campaign. Level 2 appears twice, first completed and then skipped,
    // and ends up Skipped.
    Store().SetString("Preset.Levels", R"({"lvl":[{"id":"99","s":1},{"id":"2","s":1},{"id":"2","s":2}]})");
    auto list = Make();
    EXPECT_EQ(list->GetLevel("2")->state(), LevelState::Skipped);  // later entries win
    // The change forces a save, and the rewritten record holds campaign levels, so 99 disappears
    // from it.
    list->GetLevel("1")->SetState(LevelState::Skipped);
    EXPECT_EQ(Stored("Preset.Levels").find("\"99\""), std::string::npos);
}

TEST_F(PresetLevelsProfileTest, DamagedRecordReadsAsDefaultsAndIsKept) {
    // The cases are a text cut short, "lvl" as an object, an array at the top, a task list that is
    // a number, and bytes that are not valid UTF-8. Some parse as JSON but have the wrong shape,
    // and they are treated the same way.
    const char* damaged[] = {R"({"lvl":[{"id":"1","s":1},)", R"({"lvl":{"id":"1"}})", R"([1,2])",
                             R"({"lvl":[{"id":"1","tsk":5}]})", "\xff\xfe"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        Store().DeleteAll();
        // Cleared so that the later check sees messages from this case and not from an earlier
        // one.
        logged.clear();
        Store().SetString("Preset.Levels", text);
        Store().SetString("Preset.Info", R"({"pi":1})");
        auto list = Make();
        EXPECT_EQ(list->GetCompletedLevelsCount(), 0);
        // The copy must match the original byte for byte, as the next save overwrites the main
        // key.
        EXPECT_EQ(Stored("Preset.Levels.corrupt"), text);
        EXPECT_FALSE(logged.empty());
        // The next save replaces the record; the kept copy stays.
        list->GetLevel("1")->SetState(LevelState::Skipped);
        EXPECT_TRUE(engine::Json::Parse(Stored("Preset.Levels")).ok);
        EXPECT_EQ(Stored("Preset.Levels.corrupt"), text);
    }
}

TEST_F(PresetLevelsProfileTest, SkinsOfLevelsAndEpisodes) {
    auto list = Make();
    EXPECT_EQ(list->GetSkinIdByLevelId("5"), "2");
    EXPECT_EQ(list->GetSkinIdByLevelId("10"), "2");
    // Skin 2 is used again by level 10, so the lookup has to return the earliest level in play
    // order, 4.
    EXPECT_EQ(list->GetFirstLevelIdBySkinId("2"), "4");
    EXPECT_EQ(list->GetFirstLevelIdBySkinId("4"), "9");
    EXPECT_EQ(list->GetFirstLevelIdBySkinId("8"), "");
    EXPECT_FALSE(list->IsSkinLocked("1"));
    EXPECT_TRUE(list->IsSkinLocked("2"));
}

TEST_F(PresetLevelsProfileTest, ResetAndCompleteAll) {
    StoreStates({{"1", 1}, {"2", 2}});
    auto list = Make();
    // A value on a secondary task lets the test see that Reset clears task results as well as
    // states.
    list->GetLevel("1")->tasks()[1]->SetLastValue(4);
    list->CompleteAll();
    EXPECT_EQ(list->GetCompletedLevelsCount(), 10);
    // A second list reads the same count from the store, which proves that CompleteAll saved its
    // work.
    EXPECT_EQ(Make()->GetCompletedLevelsCount(), 10);
    list->Reset();
    EXPECT_EQ(list->GetCompletedLevelsCount(), 0);
    EXPECT_EQ(list->GetLevel("1")->tasks()[1]->bestValue(), 0.0f);
    EXPECT_EQ(Make()->GetLastLevel()->id(), "1");
}

TEST_F(PresetLevelsProfileTest, StrongEpisodesWaitForPresetEpisodeTwo) {
    auto preset = Make();
    auto strong = std::make_shared<StrongLevelsProfile>("Strong", SmallCampaign(), preset);
    // Its first episode has no predecessor level, and still stays shut.
    EXPECT_FALSE(strong->IsLevelLocked("1"));
    // Level and episode locks are separate: level 1 is open by its own rule while its episode is
    // still shut.
    EXPECT_TRUE(strong->IsEpisodeLocked("1"));
    EXPECT_TRUE(strong->IsSkinLocked("1"));
    for (const char* id : {"1", "2"}) preset->GetLevel(id)->SetState(LevelState::Completed);
    EXPECT_TRUE(strong->IsEpisodeLocked("1"));
    // Finishing level 3, even by skipping, opens preset episode 2, and that opens the first strong
    // episode. Levels 1 and 2 alone were not enough.
    preset->GetLevel("3")->SetState(LevelState::Skipped);
    EXPECT_FALSE(strong->IsEpisodeLocked("1"));
    EXPECT_TRUE(strong->IsEpisodeLocked("2"));  // its own rule still holds
    EXPECT_TRUE(strong->IsEpisodeLocked("3"));
    // The two lists keep separate records.
    EXPECT_FALSE(Store().HasKey("Strong.Levels"));
    // The strong list's second episode follows the strong list's own levels, not the preset ones.
    for (const char* id : {"1", "2", "3"}) strong->GetLevel(id)->SetState(LevelState::Completed);
    EXPECT_TRUE(Store().HasKey("Strong.Levels"));
    EXPECT_FALSE(strong->IsEpisodeLocked("2"));
    // Without its preset list nothing opens.
    preset.reset();
    // The strong list does not keep the preset list alive. Once that is gone, its first episode
    // shuts again despite its finished levels.
    EXPECT_TRUE(strong->IsEpisodeLocked("1"));
}

TEST_F(PresetLevelsProfileTest, LoadsShippedContentKeepingTheCatalogueId) {
    LoadCatalogues();
    PresetLevelsProfile list("Preset", Info::preset());
    auto level = list.LoadLevelInfo("1");
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->info()->loaded);
    EXPECT_FALSE(level->info()->routines.empty());
    EXPECT_EQ(level->id(), "1");
    // An unknown id gives null, unlike a campaign level without a file, which still returns its
    // profile.
    EXPECT_EQ(list.LoadLevelInfo("no such level"), nullptr);
    // A level whose file is missing keeps its empty content.
    auto missing = list.LoadLevelInfo(list.levels().back()->id());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->id(), list.levels().back()->id());
}
