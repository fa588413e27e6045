// The colour-blind setting: what a stored value selects, how a change is kept and announced, and
// which colours the shipped palettes give.
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "level/ColourVision.h"
#include "level/MyUtils.h"

namespace {

class ColourVisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(TIBERON_RESOURCE_DIR);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    void TearDown() override {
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
        if (c.stored) Prefs().SetString(ColourVision::COLOUR_VISION_VAR_NAME, c.stored);
        else Prefs().DeleteKey(ColourVision::COLOUR_VISION_VAR_NAME);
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
    ColourVision::Init();
    EXPECT_EQ(ColourVision::mode(), ColourVisionMode::Tritan);
    ColourVision::SetMode(ColourVisionMode::Off);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Prefs().GetString(ColourVision::COLOUR_VISION_VAR_NAME), "off");
}

TEST_F(ColourVisionTest, ColoursComeFromTheLooksPaletteAndAreOrdinaryWithoutOne) {
    ColourVision::Init();
    const engine::Color green = *MyUtils::HexToColor("099a0c");
    EXPECT_EQ(ColourVision::Color("battery.full", green), green) << "off: the ordinary colour";
    for (ColourVisionMode m : {ColourVisionMode::Protan, ColourVisionMode::Deutan, ColourVisionMode::Tritan}) {
        ColourVision::SetMode(m);
        EXPECT_NE(ColourVision::Color("battery.full", green), green) << ColourVision::ModeName(m);
        EXPECT_NE(ColourVision::Color("battery.full", green), ColourVision::Color("battery.low", green))
            << ColourVision::ModeName(m);
        EXPECT_EQ(ColourVision::Color("no.such.role", green), green) << ColourVision::ModeName(m);
    }
}

TEST_F(ColourVisionTest, WithoutPalettesEveryColourStaysOrdinary) {
    engine::Resources::SetRoot(std::filesystem::path(TIBERON_TEST_DATA_DIR) / "localization" / "table");
    Prefs().SetString(ColourVision::COLOUR_VISION_VAR_NAME, "protan");
    ColourVision::Init();
    EXPECT_EQ(ColourVision::mode(), ColourVisionMode::Protan);
    const engine::Color green = *MyUtils::HexToColor("099a0c");
    EXPECT_EQ(ColourVision::Color("battery.full", green), green);
}

}  // namespace
