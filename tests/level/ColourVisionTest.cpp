// The colour-blind setting: what a stored value selects, how a change is kept and announced, and
// which colours the shipped palettes give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ColourVisionSimulation.h"

#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "level/ColourVision.h"
#include "level/MyUtils.h"

namespace {

// Gives each test the shipped resources and an empty preference store in memory, so stored
// settings on the machine are neither read nor changed. Mode, preferences and resource root are
// reached through static calls and would carry over into later tests, which is why TearDown()
// resets all three.
class ColourVisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(TIBERON_RESOURCE_DIR);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    void TearDown() override {
        // SetMode writes to the current preferences, so it comes before they are replaced; the
        // other way round the fresh store could already hold "off".
        ColourVision::SetMode(ColourVisionMode::Off);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        engine::Resources::SetRoot(savedRoot_);
    }
    static engine::Preferences& Prefs() { return engine::Preferences::Current(); }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(ColourVisionTest, TheStoredSettingPicksTheLookAndAnythingElseIsOff) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        ColourVisionMode expected;
    };
    // Names must match exactly: a capital letter, a trailing newline or a name wrapped in JSON all
    // count as off.
    const Case cases[] = {
        {nullptr, ColourVisionMode::Off},        {"off", ColourVisionMode::Off},
        {"protan", ColourVisionMode::Protan},    {"deutan", ColourVisionMode::Deutan},
        {"tritan", ColourVisionMode::Tritan},    {"Protan", ColourVisionMode::Off},
        {"", ColourVisionMode::Off},             {"{\"protan\":1}", ColourVisionMode::Off},
        {"tritan\n", ColourVisionMode::Off},
    };
    for (const Case& c : cases) {
        Prefs().DeleteAll();
        ColourVision::SetMode(ColourVisionMode::Deutan);  // something other than the expected one first
        // The SetMode above has just stored "deutan", so emptying the store earlier is not enough:
        // the case with nothing stored has to delete the key again.
        if (c.stored) Prefs().SetString(ColourVision::COLOUR_VISION_VAR_NAME, c.stored);
        else Prefs().DeleteKey(ColourVision::COLOUR_VISION_VAR_NAME);
        // Init() reads the stored value and has to replace the Deutan look set above, also when
        // the result is Off.
        ColourVision::Init();
        EXPECT_EQ(ColourVision::mode(), c.expected) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(ColourVisionTest, AChangeIsStoredAnnouncedOnceAndKeptForTheNextRun) {
    ColourVision::Init();
    int changes = 0;
    engine::ScopedConnection link = ColourVision::OnColourVisionChange().Add([&] { ++changes; });
    ColourVision::SetMode(ColourVisionMode::Tritan);
    ColourVision::SetMode(ColourVisionMode::Tritan);
    EXPECT_EQ(changes, 1) << "setting the same look again announces nothing";
    EXPECT_EQ(Prefs().GetString(ColourVision::COLOUR_VISION_VAR_NAME), "tritan");
    // Init() reads the setting back as the next start would. It announces nothing: the count of 2
    // below is one for Tritan and one for Off.
    ColourVision::Init();
    EXPECT_EQ(ColourVision::mode(), ColourVisionMode::Tritan);
    ColourVision::SetMode(ColourVisionMode::Off);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Prefs().GetString(ColourVision::COLOUR_VISION_VAR_NAME), "off");
}

TEST_F(ColourVisionTest, ASwitchStepsThroughEveryLookAndBackToOff) {
    ColourVisionMode m = ColourVisionMode::Off;
    std::vector<std::string> seen;
    // Four steps: the three looks, then back to off, which shows that the cycle closes.
    for (int i = 0; i < 4; ++i) {
        m = ColourVision::Next(m);
        seen.emplace_back(ColourVision::ModeName(m));
        EXPECT_EQ(ColourVision::ModeFromName(seen.back()), m) << "a name reads back as its look";
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"protan", "deutan", "tritan", "off"}));
}

TEST_F(ColourVisionTest, ColoursComeFromTheLooksPaletteAndAreOrdinaryWithoutOne) {
    ColourVision::Init();
    const engine::Color yellow = *MyUtils::HexToColor("c7970a");
    EXPECT_EQ(ColourVision::Color("battery.half", yellow), yellow) << "off: the ordinary colour";
    for (ColourVisionMode m : {ColourVisionMode::Protan, ColourVisionMode::Deutan, ColourVisionMode::Tritan}) {
        ColourVision::SetMode(m);
        EXPECT_NE(ColourVision::Color("battery.half", yellow), yellow) << ColourVision::ModeName(m);
        // Both roles get the same fallback colour, so a difference between them can come only from
        // the palette.
        EXPECT_NE(ColourVision::Color("battery.half", yellow), ColourVision::Color("battery.low", yellow))
            << ColourVision::ModeName(m);
        // A role the palette does not know falls back to the colour passed in, even while a look
        // is active.
        EXPECT_EQ(ColourVision::Color("no.such.role", yellow), yellow) << ColourVision::ModeName(m);
    }
}

TEST_F(ColourVisionTest, WithoutPalettesEveryColourStaysOrdinary) {
    // Points at a test folder without palettes. The stored look is still selected; only its
    // colours fall back to the ordinary ones. TearDown() puts the root back.
    engine::Resources::SetRoot(std::filesystem::path(TIBERON_TEST_DATA_DIR) / "localization" / "table");
    Prefs().SetString(ColourVision::COLOUR_VISION_VAR_NAME, "protan");
    ColourVision::Init();
    EXPECT_EQ(ColourVision::mode(), ColourVisionMode::Protan);
    const engine::Color green = *MyUtils::HexToColor("099a0c");
    EXPECT_EQ(ColourVision::Color("battery.full", green), green);
}

// The least distance, in linear light as the given eyes see it, between any two of the colours.
float LeastDistance(const std::vector<engine::Color>& colours, const cvd::Matrix& m) {
    // Larger than any distance between two colours, so the first pair replaces it. With fewer than
    // two colours it is returned unchanged.
    float least = 1e9f;
    for (size_t i = 0; i < colours.size(); ++i)
        for (size_t j = i + 1; j < colours.size(); ++j) {
            const engine::Color& a = colours[i];
            const engine::Color& b = colours[j];
            // The channels are made linear before the matrix is applied, and the distance is taken
            // between the results, so it measures what those eyes receive and not the stored
            // values.
            const auto sa = cvd::Seen(cvd::Linear(a.r), cvd::Linear(a.g), cvd::Linear(a.b), m);
            const auto sb = cvd::Seen(cvd::Linear(b.r), cvd::Linear(b.g), cvd::Linear(b.b), m);
            least = std::min(least, std::hypot(sa[0] - sb[0], sa[1] - sb[1], sa[2] - sb[2]));
        }
    return least;
}

// Judges each look by its closest pair of bands: with full, half and low there are three pairs,
// and one that is hard to tell apart is enough to fail. Each of the three looks is tried on both
// ramps, six combinations in all.
TEST_F(ColourVisionTest, EachLookKeepsTheBatteryBandsFurtherApartForItsEyesThanTheOrdinaryOne) {
    struct Case {
        ColourVisionMode mode;
        const cvd::Matrix* eyes;
    };
    // The start of the role names and the ordinary colours, which are also the fallbacks passed to
    // ColourVision::Color.
    struct Ramp {
        const char* prefix;
        const char* full;
        const char* half;
        const char* low;
    };
    const Case cases[] = {{ColourVisionMode::Protan, &cvd::kProtanopia},
                          {ColourVisionMode::Deutan, &cvd::kDeuteranopia},
                          {ColourVisionMode::Tritan, &cvd::kTritanopia}};
    // The HUD bar's and the hero's leaves' ordinary bands.
    const Ramp ramps[] = {{"battery.", "099a0c", "c7970a", "d40d0d"}, {"leafs.", "34cd37", "e8cb38", "eb4747"}};
    ColourVision::Init();
    for (const Case& c : cases)
        for (const Ramp& r : ramps) {
            ColourVision::SetMode(ColourVisionMode::Off);
            // Looks the colours up at the time of the call, so the same lambda gives the ordinary
            // bands while the mode is Off and the palette's once a look is set.
            auto bands = [&r] {
                return std::vector<engine::Color>{ColourVision::Color(std::string(r.prefix) + "full", r.full),
                                                  ColourVision::Color(std::string(r.prefix) + "half", r.half),
                                                  ColourVision::Color(std::string(r.prefix) + "low", r.low)};
            };
            // The ordinary colours are measured through the same eyes as the look, not through
            // normal sight, so the two distances can be compared.
            const float ordinary = LeastDistance(bands(), *c.eyes);
            ColourVision::SetMode(c.mode);
            const float look = LeastDistance(bands(), *c.eyes);
            // A palette without these roles would return the ordinary colours again, and the equal
            // distances would fail this strict comparison.
            EXPECT_GT(look, ordinary) << ColourVision::ModeName(c.mode) << " " << r.prefix;
            // A floor as well, since being further apart than nearly equal colours would not make
            // the bands easy to tell apart.
            EXPECT_GT(look, 0.15f) << ColourVision::ModeName(c.mode) << " " << r.prefix;
        }
}

}  // namespace
