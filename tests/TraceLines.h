#pragma once
// Reading the event trace of `tiberon --trace` in tests: the lines as objects (each checked for
// its leading "t", three decimals and never going back, and "event"; "t" is then dropped), and
// whether the lines hold a list of expected ones in order (other lines may come between).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

inline std::vector<nlohmann::ordered_json> TraceLines(const std::string& out) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(out);
    static const std::regex lead(R"(^\{"t":\d+\.\d{3},"event":")");
    double last = 0.0;
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(std::regex_search(line, lead)) << line;
        auto j = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!j.is_object()) {
            ADD_FAILURE() << "not JSON: " << line;
            continue;
        }
        EXPECT_GE(j.value("t", -1.0), last) << line;
        last = j.value("t", last);
        j.erase("t");
        lines.push_back(std::move(j));
    }
    return lines;
}

// Every field of `want` is in `got` with the same value.
inline bool Matches(const nlohmann::ordered_json& got, const nlohmann::ordered_json& want) {
    for (const auto& [key, value] : want.items())
        if (!got.contains(key) || got[key] != value) return false;
    return true;
}

// Each of `expected` (JSON texts) matches a line, in that order.
inline void ExpectInOrder(const std::vector<nlohmann::ordered_json>& lines, const std::vector<std::string>& expected,
                          const std::string& whole) {
    size_t at = 0;
    for (const auto& text : expected) {
        const auto want = nlohmann::ordered_json::parse(text);
        while (at < lines.size() && !Matches(lines[at], want)) ++at;
        EXPECT_LT(at, lines.size()) << "missing (in order) " << text << "\nin:\n" << whole;
        if (at < lines.size()) ++at;
    }
}

}  // namespace testsupport
