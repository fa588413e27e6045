// The best play of each level: more tasks met wins, then fewer taps; a broken record or entry
// reads as none and is kept, never overwritten unseen.
#include "runtime/LevelReplays.h"

#include <gtest/gtest.h>

#include "engine/Preferences.h"

namespace {

class LevelReplaysTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory()); }
    void TearDown() override { engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory()); }

    static ReplayCode::Recording Play(const std::string& id, int taps, std::uint32_t seed = 1) {
        ReplayCode::Recording r{ReplayCode::List::Preset, id, seed, {}};
        for (int i = 0; i < taps; ++i) r.taps.push_back({static_cast<std::uint32_t>(30 * (i + 1)), 1, 2});
        return r;
    }
    static std::string Stored() { return engine::Preferences::Current().Get("Preset.Replays").value_or(""); }
};

TEST_F(LevelReplaysTest, MoreTasksMetThenFewerTapsIsKept) {
    struct Offer {
        int taps, met;
        bool kept;
    };
    // In order, on one level: each offer against what the earlier ones left.
    const Offer offers[] = {{5, 1, true}, {3, 1, true}, {4, 1, false}, {3, 1, false}, {9, 2, true}, {1, 1, false}, {8, 2, true}};
    for (const Offer& o : offers) EXPECT_EQ(LevelReplays::Offer("Preset", Play("7", o.taps), o.met), o.kept) << o.taps << " " << o.met;
    auto best = LevelReplays::Get("Preset", "7");
    ASSERT_TRUE(best);
    EXPECT_EQ(best->tasksMet, 2);
    EXPECT_EQ(best->recording.taps.size(), 8u);
    EXPECT_EQ(best->recording.levelId, "7");
    // Another level has its own entry; the first one stays.
    EXPECT_TRUE(LevelReplays::Offer("Preset", Play("8", 2), 3));
    EXPECT_EQ(LevelReplays::Get("Preset", "7")->recording.taps.size(), 8u);
    EXPECT_FALSE(LevelReplays::Get("Strong", "7"));
    EXPECT_FALSE(LevelReplays::Get("Preset", "9"));
}

TEST_F(LevelReplaysTest, BrokenRecordsReadAsNoneAndAreKept) {
    auto& store = engine::Preferences::Current();
    const std::string broken[] = {"{not json", "[1,2]", "\"text\""};
    for (const std::string& text : broken) {
        ASSERT_TRUE(store.SetString("Preset.Replays", text));
        EXPECT_FALSE(LevelReplays::Get("Preset", "7")) << text;
        EXPECT_EQ(store.Get("Preset.Replays.corrupt").value_or(""), broken[0]) << "the first bad text is kept";
    }
    // An entry whose code does not decode, or names another level, is none for its level and
    // stays untouched while other levels are offered.
    ASSERT_TRUE(store.SetString("Preset.Replays", R"({"7":{"m":3,"c":"AAAA-BBBB"},"8":{"m":1,"c":")" +
                                                      ReplayCode::Encode(Play("9", 1)) + "\"}}"));
    EXPECT_FALSE(LevelReplays::Get("Preset", "7"));
    EXPECT_FALSE(LevelReplays::Get("Preset", "8"));
    EXPECT_TRUE(LevelReplays::Offer("Preset", Play("5", 2), 1));
    EXPECT_NE(Stored().find(R"("7":{"c":"AAAA-BBBB","m":3})"), std::string::npos) << Stored();
    EXPECT_TRUE(LevelReplays::Get("Preset", "5"));
    // A play of the broken entry's own level replaces it.
    EXPECT_TRUE(LevelReplays::Offer("Preset", Play("7", 4), 0));
    EXPECT_EQ(LevelReplays::Get("Preset", "7")->recording.taps.size(), 4u);
}

}  // namespace
