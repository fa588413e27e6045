/*
 * Drives the static Profile state against a fresh in-memory store and checks both the values in
 * memory and the exact text saved under "Profile.Info". Each test calls Profile::Init to load the
 * records, changes state through the setters, and then reads the stored text or calls Init again
 * to stand for the next start of the game. Because the state is static, it outlives a single test,
 * so records and the sharing link have to be in place before the Init that should see them. The
 * later tests feed Init damaged records and check that the rest of the data still loads.
 */
#include <gtest/gtest.h>

#include "profile/Profile.h"
#include "profile/ProfileTestSupport.h"

using namespace profile_test;

namespace {
// Compared as a whole string, so the order of the fields and the spacing are part of the
// expectation. The value of "fd" sits at index 6, which ResetKeepsThePlayersOwnLists relies on
// when it swaps that one character.
constexpr const char* kFirstStart =
    R"({"fd":1,"ml":"0","sc":3,"cc":3,"dc":3,"th":0,"rn":0,"rl":0,)"
    R"("rts":[{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0}],"su":[]})";

class ProfileTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // An ASSERT that fails inside LoadCatalogues leaves only that function and SetUp goes on,
        // but the fatal failure makes gtest skip the test body.
        LoadCatalogues();
        Profile::SetSharingLink(nullptr);
    }
    void TearDown() override {
        Profile::Init();  // leave no lists bound to this test's store behind
        StoreTest::TearDown();
    }
};

// Counts one parameterless event.
struct Count {
    // The callback captures this, so a Count has to stay at its address while connected. The
    // connection is declared after n and is therefore destroyed first, which ends the callbacks
    // while n still exists.
    explicit Count(engine::CallbackList<>& list) : c(list.Add([this] { ++n; })) {}
    int n = 0;
    engine::ScopedConnection c;
};
}  // namespace

TEST_F(ProfileTest, FirstStartWritesTheDocumentedRecord) {
    Profile::Init();
    // Loading alone must not write: the defaults live in memory until the first real change, here
    // SetFirstRunDone, saves the record.
    EXPECT_FALSE(Store().HasKey("Profile.Info"));
    EXPECT_EQ(Profile::skipsCount(), 3);
    EXPECT_EQ(Profile::chargesCount(), 3);
    EXPECT_EQ(Profile::debuggersCount(), 3);
    EXPECT_EQ(Profile::currentSkinId(), "1");
    ASSERT_TRUE(Profile::currentSkin());
    EXPECT_EQ(Profile::currentSkin()->info().id, "1");
    EXPECT_EQ(Profile::skins.size(), Info::skins().size());
    EXPECT_EQ(Profile::gameType(), GameType::Level);
    EXPECT_EQ(Profile::shared, nullptr);  // no sharing client in this build
    ASSERT_EQ(Profile::runnerTasks.size(), 3u);
    EXPECT_EQ(Profile::runnerTasks[0]->info().type, TaskType::MoveWay);
    EXPECT_EQ(Profile::runnerTasks[2]->info().type, TaskType::MaxSpeed);
    EXPECT_EQ(Profile::preset->levels().size(), static_cast<size_t>(Info::preset().GetLevelsCount()));

    Profile::SetFirstRunDone(true);
    EXPECT_EQ(Stored("Profile.Info"), kFirstStart);
}

TEST_F(ProfileTest, SettersSaveAndRaiseOnlyOnChange) {
    Profile::Init();
    Count skips(Profile::OnSkipsCountChange), charges(Profile::OnChargesCountChange),
        debuggers(Profile::OnDebuggersCountChange), hint(Profile::OnTasksHintShownChange);
    // These three calls pass the values a first start already has (3, false and 0), so neither a
    // save nor an event may follow.
    Profile::SetSkipsCount(3);
    Profile::SetTasksHintShown(false);
    Profile::SetRateUsShowedForLevel(0);
    EXPECT_FALSE(Store().HasKey("Profile.Info"));
    EXPECT_EQ(skips.n + hint.n, 0);

    // The lambdas capture nothing and so convert to plain function pointers. A null events pointer
    // marks a setter for which only the saved text is checked.
    struct Step { void (*apply)(); const char* fragment; int* events; };
    const Step steps[] = {
        {[] { Profile::SetSkipsCount(-2); }, R"("sc":-2)", &skips.n},
        {[] { Profile::SetChargesCount(7); }, R"("cc":7)", &charges.n},
        {[] { Profile::SetDebuggersCount(0); }, R"("dc":0)", &debuggers.n},
        {[] { Profile::SetTasksHintShown(true); }, R"("th":1)", &hint.n},
        {[] { Profile::SetRateUsNeverShowAgain(true); }, R"("rn":1)", nullptr},
        {[] { Profile::SetRateUsShowedForLevel(20); }, R"("rl":20)", nullptr},
        {[] { Profile::SetManualLevelId(4); }, R"("ml":"4")", nullptr},
    };
    for (const auto& s : steps) {
        // The counters run on through the whole table, so each step is measured against the value
        // just before it, and exactly one event must be added.
        int before = s.events ? *s.events : 0;
        s.apply();
        EXPECT_NE(Stored("Profile.Info").find(s.fragment), std::string::npos) << s.fragment;
        if (s.events) {
            EXPECT_EQ(*s.events, before + 1) << s.fragment;
        }
    }
    Profile::SetManualLevelId(2);  // only grows
    EXPECT_EQ(Profile::manualLevelId(), 4);

    // The store is kept, so this Init has to restore every value from the text the setters saved,
    // including the negative skip count.
    Profile::Init();  // next start
    EXPECT_EQ(Profile::skipsCount(), -2);
    EXPECT_EQ(Profile::chargesCount(), 7);
    EXPECT_EQ(Profile::debuggersCount(), 0);
    EXPECT_TRUE(Profile::isTasksHintShown());
    EXPECT_TRUE(Profile::rateUsNeverShowAgain());
    EXPECT_EQ(Profile::rateUsShowedForLevel(), 20);
    EXPECT_EQ(Profile::manualLevelId(), 4);
}

TEST_F(ProfileTest, ReadingTheStoredRecord) {
    // An absent field takes its default, so {"fd":1} gives 3 skips, while a present but unusable
    // one gives zero: "many" reads as 0, not 3. Numbers are accepted with or without quotes, and
    // an "fd" of 2 does not count as a finished first run.
    struct Case { const char* record; int skips; int manual; bool hint; bool firstRun; };
    const Case cases[] = {
        {R"({"fd":1})", 3, 0, false, true},
        {R"({"sc":0,"ml":"12"})", 0, 12, false, false},
        {R"({"sc":"5","ml":7,"th":1})", 5, 7, true, false},
        {R"({"sc":"many","ml":"x","fd":2})", 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Store().SetString("Profile.Info", c.record);
        Profile::Init();
        EXPECT_EQ(Profile::skipsCount(), c.skips);
        EXPECT_EQ(Profile::manualLevelId(), c.manual);
        EXPECT_EQ(Profile::isTasksHintShown(), c.hint);
        EXPECT_EQ(Profile::firstRunDone(), c.firstRun);
        EXPECT_EQ(Profile::chargesCount(), 3);
        EXPECT_FALSE(Store().HasKey("Profile.Info.corrupt"));
    }
    // The record holds four runner results for three tasks, and the surplus one must not upset the
    // load. The skin ids come as a number and as a string, and both end up as strings in memory.
    Store().SetString("Profile.Info",
                      R"({"rts":[{"s":1,"lv":120,"bv":150},{"s":0,"lv":3,"bv":4},{"s":1,"lv":2.5,"bv":2.5},{"s":1}],"su":[2,"3"]})");
    Profile::Init();
    EXPECT_FLOAT_EQ(Profile::runnerTasks[0]->bestValue(), 150.0f);
    EXPECT_FLOAT_EQ(Profile::runnerTasks[2]->lastValue(), 2.5f);
    EXPECT_EQ(Profile::skinsUnlockShown, (std::vector<std::string>{"2", "3"}));
    Profile::SaveInfo();
    // Ids read as 2 and "3" are both written back as bare numbers.
    EXPECT_NE(Stored("Profile.Info").find(R"("su":[2,3]})"), std::string::npos) << Stored("Profile.Info");
}

TEST_F(ProfileTest, DamagedRecordFallsBackForItselfOnly) {
    Store().SetString("Preset.Levels", R"({"lvl":[{"id":"1","s":1}]})");
    // The first text is cut off and the others are well-formed JSON of the wrong shape: a string
    // instead of an object, an object where "rts" needs a list, and an object as a skin id. The
    // third also has a usable "sc" of 1, yet 3 skips are expected, so a bad record is dropped
    // whole.
    const char* damaged[] = {R"({"fd":1,"sc":0)", R"("just text")", R"({"sc":1,"rts":{"s":1}})",
                             R"({"su":[{"id":2}]})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        logged.clear();
        Store().SetString("Profile.Info", text);
        // Without this, the copy from the previous round would still hold the first key and the
        // new text would go under a numbered one.
        Store().DeleteKey("Profile.Info.corrupt");
        Profile::Init();
        EXPECT_EQ(Profile::skipsCount(), 3);
        EXPECT_FALSE(Profile::firstRunDone());
        EXPECT_EQ(Stored("Profile.Info.corrupt"), text);
        EXPECT_FALSE(logged.empty());
        EXPECT_EQ(Profile::preset->GetLevel("1")->state(), LevelState::Completed);  // other records load
        // This save replaces the damaged text with a record that parses, and the copy set aside
        // must survive it.
        Profile::SetFirstRunDone(true);
        EXPECT_TRUE(engine::Json::Parse(Stored("Profile.Info")).ok);
        EXPECT_EQ(Stored("Profile.Info.corrupt"), text);
    }
}

TEST_F(ProfileTest, EachUnreadableTextOfARecordIsKept) {
    // Two different damaged texts met on two starts each keep their copy; the same damaged
    // text read again is not copied twice.
    for (const char* text : {R"({"fd":1,"sc":0)", R"({"fd":1,"sc":0)", R"("second damage")"}) {
        Store().SetString("Profile.Info", text);
        Profile::Init();
    }
    EXPECT_EQ(Stored("Profile.Info.corrupt"), R"({"fd":1,"sc":0)");
    EXPECT_EQ(Stored("Profile.Info.corrupt.2"), R"("second damage")");
    EXPECT_FALSE(Store().HasKey("Profile.Info.corrupt.3"));
}

TEST_F(ProfileTest, RunnerResultsAreSavedAtOnce) {
    Profile::Init();
    // The game type follows from which list is current, and the Init below takes it back to Level.
    Profile::currentLevelsList = Profile::runner;
    EXPECT_EQ(Profile::gameType(), GameType::Runner);
    for (auto& t : Profile::runnerTasks) t->CopyBestToTaskValue();
    // The value is stored rounded, 87.6 as 88, and becomes both the last and the best result. No
    // SaveInfo call follows, so the setter itself has to save.
    Profile::runnerTasks[0]->SetLastValue(87.6f);
    EXPECT_NE(Stored("Profile.Info").find(R"("rts":[{"s":1,"lv":88,"bv":88},)"), std::string::npos)
        << Stored("Profile.Info");
    Profile::Init();
    EXPECT_FLOAT_EQ(Profile::runnerTasks[0]->bestValue(), 88.0f);
    EXPECT_EQ(Profile::gameType(), GameType::Level);
}

TEST_F(ProfileTest, SkinUnlockWindowRules) {
    Profile::Init();
    const std::string firstOfSkin2 = Profile::preset->GetFirstLevelIdBySkinId("2");
    ASSERT_FALSE(firstOfSkin2.empty());
    Count skinChanged(Profile::OnCurrentSkinChanged);
    Profile::SetCurrentSkinId("2");
    Profile::SetCurrentSkinId("2");
    EXPECT_EQ(skinChanged.n, 1);
    EXPECT_EQ(Profile::currentSkin()->info().id, "2");

    EXPECT_FALSE(Profile::NeedToShowSkinUnlock());  // no current level
    // Skin "2" is selected, but level "2" is not the level that opens it, so the skin alone is not
    // enough.
    Profile::currentLevel = Profile::preset->GetLevel("2");
    EXPECT_FALSE(Profile::NeedToShowSkinUnlock());  // not the skin's first level
    Profile::currentLevel = Profile::preset->GetLevel(firstOfSkin2);
    EXPECT_TRUE(Profile::NeedToShowSkinUnlock());
    Profile::SetSkinUnlockShown();
    // Marking the skin a second time must not add a second entry, hence "su":[2] below.
    Profile::SetSkinUnlockShown();
    EXPECT_FALSE(Profile::NeedToShowSkinUnlock());
    EXPECT_NE(Stored("Profile.Info").find(R"("su":[2]})"), std::string::npos);

    Profile::Init();  // shown at most once, also across restarts
    // The saved record has no field for the current skin or level, so both are chosen again after
    // the restart.
    Profile::SetCurrentSkinId("2");
    Profile::currentLevel = Profile::preset->GetLevel(firstOfSkin2);
    EXPECT_FALSE(Profile::NeedToShowSkinUnlock());

    // Never for level "1", and not once the level is completed.
    Profile::SetCurrentSkinId("1");
    Profile::currentLevel = Profile::preset->GetLevel("1");
    EXPECT_FALSE(Profile::NeedToShowSkinUnlock());
    // Init loaded skin "2" as already shown, which would hide the window by itself. Clearing the
    // list leaves the completed level as the only reason.
    Profile::skinsUnlockShown.clear();
    Profile::SetCurrentSkinId("2");
    Profile::currentLevel = Profile::preset->GetLevel(firstOfSkin2);
    Profile::currentLevel->Complete();
    EXPECT_FALSE(Profile::NeedToShowSkinUnlock());

    Profile::SetCurrentSkinId("no such skin");
    EXPECT_EQ(Profile::currentSkin(), nullptr);
}

TEST_F(ProfileTest, ResetKeepsThePlayersOwnLists) {
    Profile::Init();
    Profile::custom->AddLevel();
    Profile::preset->GetLevel("1")->SetState(LevelState::Completed);
    Profile::strong->GetLevel(Profile::strong->levels()[0]->id())->SetState(LevelState::Skipped);
    Profile::preset->SetPageIndex(2);
    Profile::SetSkipsCount(0);
    Profile::SetFirstRunDone(true);
    Profile::runnerTasks[1]->SetLastValue(9);
    Profile::SetCurrentSkinId("2");
    Profile::SetSkinUnlockShown();
    // Connected after SetSkipsCount(0), so it counts only what Reset raises. Reset moves the skips
    // from 0 back to 3 without an event, unlike the setter.
    Count skips(Profile::OnSkipsCountChange);

    Profile::Reset();
    EXPECT_EQ(skips.n, 0);
    EXPECT_EQ(Profile::skipsCount(), 3);
    // Replacing the character at index 6 turns "fd":1 into "fd":0, so the reset record equals that
    // of a first start whose first run is not yet done.
    EXPECT_EQ(Stored("Profile.Info"), std::string(kFirstStart).replace(6, 1, "0"));
    EXPECT_EQ(Profile::preset->GetCompletedLevelsCount(), 0);
    EXPECT_EQ(Profile::preset->pageIndex(), 0);
    EXPECT_EQ(Profile::strong->levels()[0]->state(), LevelState::Uncompleted);
    EXPECT_EQ(Profile::custom->levels().size(), 1u);

    Profile::CompleteAll();
    EXPECT_EQ(Profile::preset->GetCompletedLevelsCount(), static_cast<int>(Profile::preset->levels().size()));
    EXPECT_EQ(Profile::strong->GetCompletedLevelsCount(), static_cast<int>(Profile::strong->levels().size()));
    EXPECT_EQ(Profile::preset->pageIndex(), 0);
    Profile::Init();
    EXPECT_EQ(Profile::preset->GetCompletedLevelsCount(), static_cast<int>(Profile::preset->levels().size()));
}

TEST_F(ProfileTest, SharedListsComeFromTheSharingClient) {
    // Stands in for the sharing client: it notes the arguments of each CreateList call in order
    // and hands back a plain list, while OnInit and GetStatus drop their callbacks.
    class Link : public SharingLink {
    public:
        std::shared_ptr<LevelsListProfile> CreateList(const std::string& prefix, SharedLevelStatus status) override {
            made.emplace_back(prefix, status);
            return std::make_shared<LevelsListProfile>(prefix);
        }
        bool isInited() const override { return true; }
        engine::Connection OnInit(std::function<void()>) override { return {}; }
        void GetStatus(const std::vector<std::string>&, StatusCallback) override {}
        std::vector<std::pair<std::string, SharedLevelStatus>> made;
    };
    auto link = std::make_shared<Link>();
    Profile::SetSharingLink(link);
    Profile::Init();
    ASSERT_TRUE(Profile::shared && Profile::common);
    EXPECT_EQ(Profile::common->prefix(), "Common");
    ASSERT_EQ(link->made.size(), 2u);
    EXPECT_EQ(link->made[0], std::make_pair(std::string("Shared"), SharedLevelStatus::Shared));
    EXPECT_EQ(link->made[1], std::make_pair(std::string("Common"), SharedLevelStatus::Approved));
    // TearDown calls Init, which would otherwise ask this link for its lists again.
    Profile::SetSharingLink(nullptr);
}

// Truncated and byte-flipped copies of every kind of record: start-up never fails, a record it
// cannot use is kept aside, and what it writes afterwards reads back.
TEST_F(ProfileTest, DamagedRecordsOfEveryKindAreSurvived) {
    Profile::Init();
    Profile::SetFirstRunDone(true);
    Profile::SetSkinUnlockShown();
    Profile::preset->GetLevel("1")->tasks()[0]->SetLastValue(4);
    Profile::preset->SetPageIndex(1);
    Profile::custom->AddLevel();
    Profile::editor->AddLevel()->SetSharedId("x1");
    Profile::runner->levels()[0]->SetState(LevelState::Completed);
    std::vector<std::pair<std::string, std::string>> good;
    for (const auto& key : Store().Keys()) good.emplace_back(key, Stored(key));

    int runs = 0;
    for (const auto& [key, text] : good) {
        // Gives at least 20 positions for a text of 20 characters or more: 119 characters make a
        // step of 5 and 24 cuts. The minimum of 1 keeps the loop moving for shorter texts, where
        // the division yields 0.
        const size_t step = std::max<size_t>(1, text.size() / 20);
        for (size_t cut = 0; cut < text.size(); cut += step) {
            for (int flip = 0; flip < 2; ++flip) {
                std::string damaged = text;
                // The XOR changes exactly one byte and keeps the length, for example '{' becomes
                // '&'. The other branch keeps only the text before the cut.
                if (flip)
                    damaged[cut] = static_cast<char>(damaged[cut] ^ 0x5d);
                else
                    damaged.resize(cut);
                // Also removes the copies set aside in the previous round, so the check below can
                // only find one made in this round.
                Store().DeleteAll();
                for (const auto& [k, v] : good) Store().SetString(k, k == key ? damaged : v);
                Profile::Init();
                ++runs;
                // Adding one makes this a real change whatever count was read, which forces a save
                // of the record.
                Profile::SetSkipsCount(Profile::skipsCount() + 1);
                if (!Profile::preset->levels().empty()) Profile::preset->levels()[0]->SetState(LevelState::Skipped);
                for (LevelsListProfile* list : {static_cast<LevelsListProfile*>(Profile::custom.get()),
                                                static_cast<LevelsListProfile*>(Profile::editor.get())})
                    if (!list->levels().empty()) list->LoadLevelInfo(list->levels()[0]->id());
                // A flipped byte can leave valid JSON, for example inside a key, and then no copy
                // is required.
                if (!engine::Json::Parse(damaged).ok) {
                    EXPECT_EQ(Stored(key + ".corrupt"), damaged) << key << " damaged at " << cut;
                }
                // Stored returns "<absent>" for a missing key, which does not parse, so this also
                // demands that both records exist.
                for (const char* k : {"Profile.Info", "Preset.Levels"})
                    ASSERT_TRUE(engine::Json::Parse(Stored(k)).ok) << key << " damaged at " << cut << ": " << Stored(k);
            }
        }
    }
    // Guards against the loops passing because they had hardly anything to damage.
    EXPECT_GT(runs, 100);
}
