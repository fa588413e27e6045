// Windows share the screen with the banner ad: they are laid out in the space above it, so a
// tall window's bottom row of buttons is never drawn under the banner, on a phone or on a
// tablet (whose banner is taller).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "TraceLines.h"
#include "engine/Preferences.h"

namespace fs = std::filesystem;

namespace {

class WindowsAboveBannerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowsAboveBannerTest, TheLeaderboardsCloseButtonSitsAboveTheBanner) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("above-banner-" + std::to_string(::getpid()) + "-" + GetParam());
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto store = engine::Preferences::Open(dir / "data");
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetString("Profile.Info", R"({"fd":1})"));  // a returning player: the lobby
    }
    std::ofstream(dir / "script.txt") << "10.6 click CloseButton\n+1 click LeaderboardsButton\n+1.5 quit\n";
    const auto run = testsupport::RunGame("--input " + testsupport::Quote((dir / "script.txt").string()) +
                                          " --trace --seed 1 --size " + GetParam() + " --data-dir " +
                                          testsupport::Quote((dir / "data").string()));
    fs::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.err;
    long bannerTop = -1, closeBottom = -1;
    for (const auto& line : testsupport::TraceLines(run.out)) {
        if (line.value("event", "") == "ad" && line.value("format", "") == "banner" && line.value("phase", "") == "shown")
            bannerTop = line["rect"][1].get<long>();
        if (line.value("event", "") == "ready" && line.value("name", "") == "LeaderboardsWindow")
            for (const auto& w : line["widgets"])
                if (w.value("name", "") == "CloseButton") closeBottom = w["rect"][1].get<long>() + w["rect"][3].get<long>();
    }
    ASSERT_GT(bannerTop, 0) << run.out;
    ASSERT_GT(closeBottom, 0) << run.out;
    EXPECT_LE(closeBottom, bannerTop) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsAboveBannerTest, ::testing::Values("1080x1920", "1536x2048"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == '1' && info.param[1] == '0' ? "Phone" : "Tablet");
                         });

}  // namespace
