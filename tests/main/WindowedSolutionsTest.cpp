// A solution that taps a node of a subroutine must also win in the level scene, where a tap
// lands only on a node the camera shows: the window player (`tiberon --play --taps`, which
// clicks each node where it is drawn) has to end with the outcome and the tasks of the
// headless play (`tiberon-tool play`) of the same taps.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(TIBERON_TEST_DATA_DIR).parent_path().parent_path();

// Whether a taps file taps a node outside the main routine (routine id other than 1).
bool TapsASubroutine(const fs::path& taps) {
    std::ifstream in(taps);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line.substr(0, line.find('#')));
        double seconds = 0;
        int routine = 0;
        if (fields >> seconds >> routine && routine != 1) return true;
    }
    return false;
}

// Solution files relative to the solutions folder ("Levels/Strong/Episode1/level_13/main.taps").
std::vector<std::string> SubroutineSolutions() {
    std::vector<std::string> found;
    const fs::path solutions = kRoot / "solutions";
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(solutions, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".taps" && TapsASubroutine(it->path()))
            found.push_back(fs::relative(it->path(), solutions).string());
    std::sort(found.begin(), found.end());
    return found;
}

// The outcome and which tasks were met, from a play's report.
std::string Result(const std::string& report) {
    const auto json = nlohmann::json::parse(report.substr(0, report.find('\n')), nullptr, false);
    if (!json.is_object()) return "unreadable: " + report;
    std::string result = json.value("outcome", "?") + " ";
    for (const auto& task : json.value("tasks", nlohmann::json::array())) result += task.value("met", false) ? 'y' : '-';
    return result;
}

class WindowedSolutionsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowedSolutionsTest, TheLevelSceneGetsWhatTheHeadlessPlayGets) {
    const fs::path taps = kRoot / "solutions" / GetParam();
    // solutions/Levels/Strong/Episode1/level_13/main.taps plays resources/Levels/Strong/Episode1/level_13.json
    const fs::path level = kRoot / "resources" / (fs::relative(taps.parent_path(), kRoot / "solutions").string() + ".json");
    const std::string args = testsupport::Quote(level.string()) + " --taps " + testsupport::Quote(taps.string()) + " --seed 1";
    const auto headless = testsupport::RunTool("play " + args);
    ASSERT_EQ(headless.status, 0) << headless.err;
    const auto shot = fs::path(::testing::TempDir()) / ("windowed-" + std::to_string(::getpid()) + ".png");
    const auto windowed = testsupport::RunGame("--play " + args + " --size 270x480 --screenshot " +
                                               testsupport::Quote(shot.string()) + " --at 300");
    fs::remove(shot);
    ASSERT_EQ(windowed.status, 0) << windowed.err;
    EXPECT_EQ(Result(windowed.out), Result(headless.out)) << "window player: " << windowed.out;
}

INSTANTIATE_TEST_SUITE_P(Campaign, WindowedSolutionsTest, ::testing::ValuesIn(SubroutineSolutions()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
