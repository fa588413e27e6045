#pragma once
// A small string table (tests/data/localization/table) over an in-memory preferences store, so
// that tests pick languages without touching the player's data or the game's own table.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "localization/Localizing.h"

class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(TIBERON_TEST_DATA_DIR) / "localization" / "table");
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    void TearDown() override {
        engine::Resources::SetRoot(savedRoot_);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        Localizing::Init("");  // leave the fixture table behind in English
    }
    static engine::Preferences& Prefs() { return engine::Preferences::Current(); }

private:
    std::filesystem::path savedRoot_;
};
