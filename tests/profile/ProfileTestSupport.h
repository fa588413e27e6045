#pragma once
// Shared pieces of the profile tests: a fresh in-memory preferences store per test, the
// shipped catalogues, and a small campaign catalogue whose shape the lock rules need.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/Info.h"
#include "level/LevelsListInfo.h"

namespace profile_test {

inline engine::Preferences& Store() { return engine::Preferences::Current(); }

inline std::string Stored(const std::string& key) { return Store().GetString(key, "<absent>"); }

// Episodes "1" (levels 1-3, skin 1), "2" (4-6, skin 2), "3" under construction (7-8, skin 3),
// "4" (9, skin 4) and "5" (10, skin 2 again).
inline LevelsListInfo SmallCampaign() {
    auto parsed = engine::Json::Parse(R"({"eps":[
        {"id":"1","s":"1","p":"E1","lvs":[{"id":"1","p":"a"},{"id":"2","p":"b"},{"id":"3","p":"c"}]},
        {"id":"2","s":"2","p":"E2","lvs":[{"id":"4","p":"a"},{"id":"5","p":"b"},{"id":"6","p":"c"}]},
        {"id":"3","s":"3","p":"E3","u":1,"lvs":[{"id":"7","p":"a"},{"id":"8","p":"b"}]},
        {"id":"4","s":"4","p":"E4","lvs":[{"id":"9","p":"a"}]},
        {"id":"5","s":"2","p":"E5","lvs":[{"id":"10","p":"a"}]}]})");
    return LevelsListInfo::FromJSON(parsed.value);
}

// Every test starts from an empty store; log lines are collected instead of printed.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view, std::string_view message) {
            if (level >= engine::LogLevel::Warning) logged.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    std::vector<std::string> logged;
};

// The shipped catalogues, loaded once.
inline void LoadCatalogues() {
    if (!Info::IsInited()) {
        ASSERT_TRUE(Info::Init());
    }
}

}  // namespace profile_test
