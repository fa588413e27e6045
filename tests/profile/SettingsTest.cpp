/*
 * Checks what Settings takes from the "config" resource and what it falls back to. Settings keeps
 * its values for the whole process and reads the file on Reload(), so each change of file or
 * resource root has to be followed by that call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Resources.h"
#include "profile/Settings.h"

namespace fs = std::filesystem;

namespace {
// Points the resource root at a scratch folder holding only the given "config" text.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = engine::Resources::Root();
        root_ = fs::temp_directory_path() / ("tiberon-settings-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    // The root is restored before the reload, so tests that run later see the shipped addresses
    // again.
    void TearDown() override {
        engine::Resources::SetRoot(savedRoot_);
        Settings::Reload();
        fs::remove_all(root_);
    }
    void UseConfig(const char* text) {
        // A null text writes nothing, which stands for a missing resource.
        if (text) std::ofstream(root_ / "config.json") << text;
        engine::Resources::SetRoot(root_);
        Settings::Reload();
    }
    fs::path savedRoot_, root_;
};
}  // namespace

TEST_F(SettingsTest, ShippedConfigGivesBothAddresses) {
    Settings::Reload();
    // A search from the end limited to position 0 matches only at the start, so this is a prefix
    // test.
    EXPECT_EQ(Settings::remoteConfigUrl().rfind("https://", 0), 0u) << Settings::remoteConfigUrl();
    EXPECT_EQ(Settings::rateUsURL().rfind("https://", 0), 0u) << Settings::rateUsURL();
    EXPECT_EQ(Settings::firstLevelsCountToRateUs, 10);
    EXPECT_EQ(Settings::secondLevelsCountToRateUs, 20);
    EXPECT_EQ(Settings::thirdLevelsCountToRateUs, 30);
}

TEST_F(SettingsTest, AddressesComeFromTheResource) {
    UseConfig(R"({"remoteConfigUrl":"https://a.example/cfg/","rateUsURL":"https://b.example/app"})");
    EXPECT_EQ(Settings::remoteConfigUrl(), "https://a.example/cfg/");
    EXPECT_EQ(Settings::rateUsURL(), "https://b.example/app");
}

TEST_F(SettingsTest, BrokenOrMissingConfigGivesEmptyAddresses) {
    // In order: no file, invalid JSON, an array where an object belongs, and a number where an
    // address string belongs. None of them may fail the reload.
    const char* cases[] = {nullptr, "{not json", "[1,2]", R"({"remoteConfigUrl":5})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text ? text : "(no resource)");
        // Clears away the file of the previous case. On the first pass there is none, and remove()
        // accepts that.
        fs::remove(root_ / "config.json");
        UseConfig(text);
        EXPECT_EQ(Settings::remoteConfigUrl(), "");
        EXPECT_EQ(Settings::rateUsURL(), "");
    }
}
