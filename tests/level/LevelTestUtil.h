#pragma once
// Shared helpers of the level tests: fixtures by name and parsing that must succeed.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "level/LevelInfo.h"

namespace leveltest {

inline std::string FixturePath(const std::string& name) { return std::string(TIBERON_TEST_DATA_DIR) + "/levels/" + name; }

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Parses text that must be a level; fails the test (and gives an empty level) otherwise.
inline std::unique_ptr<LevelInfo> MustParse(std::string_view text) {
    std::string error;
    auto level = LevelInfo::Parse(text, &error);
    EXPECT_TRUE(level) << error << "\n" << text;
    return level ? std::move(level) : std::make_unique<LevelInfo>();
}

// The one routine's first node of a level text like {"rtn":[{"nod":[NODE]}]}.
inline std::string OneNodeLevel(const std::string& nodeJson) {
    return R"({"mr":1,"rtn":[{"id":1,"b":1,"nod":[)" + nodeJson + "]}]}";
}

}  // namespace leveltest
