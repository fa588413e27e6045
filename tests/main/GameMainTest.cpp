// The game binary from the outside: screenshots from start-up and its answers to bad arguments.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ProgramRun.h"
#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

using GameRun = testsupport::ProgramRun;

// Each test gets a scratch folder of its own, removed with everything in it when the fixture goes,
// so a picture or data folder left by one run can't satisfy or disturb another.
class GameMainTest : public ::testing::Test {
protected:
    GameMainTest() {
        // The counter is static because gtest builds a new fixture object for each test; with the
        // process id it keeps names apart inside one process and between parallel ones, as in
        // game-<pid>-0 and then game-<pid>-1.
        static int counter = 0;
        dir = fs::path(::testing::TempDir()) / ("game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir);
    }
    ~GameMainTest() override { fs::remove_all(dir); }

    GameRun Run(const std::string& args) { return testsupport::RunGame(args); }
    static std::string Head(const fs::path& file, size_t n) {
        std::ifstream in(file, std::ios::binary);
        std::string s(n, '\0');
        in.read(s.data(), static_cast<std::streamsize>(n));
        // A short file gives a shorter string and one that can't be opened gives an empty string,
        // so callers must check the size before they index into it.
        return s.substr(0, static_cast<size_t>(in.gcount()));
    }

    fs::path dir;
};

TEST_F(GameMainTest, ScreenshotOfTheSplashIsAPngOfTheAskedSize) {
    const fs::path png = dir / "splash.png";
    GameRun r = Run("--screenshot " + png.string() + " --at 2 --lang hi --size 540x960");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string head = Head(png, 24);
    ASSERT_EQ(head.size(), 24u);
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // PNG stores numbers with the high byte first, and the header chunk has its width at byte 16
    // and its height at 20. 960 is stored as 00 00 03 C0, that is 3 * 256 + 192. Without the
    // unsigned cast, C0 would turn negative where char is signed and spoil the sum.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    EXPECT_EQ(be32(16), 540u);
    EXPECT_EQ(be32(20), 960u);
}

TEST_F(GameMainTest, TheIntrosBandStaysInsideItsThreeByFourViewport) {
    // On 1080 x 1920 the intro draws into a 3:4 band of 1440 rows; the letterbox above and below
    // stays black, however far its backdrop reaches.
    const fs::path png = dir / "intro.png";
    GameRun r = Run("--screenshot " + png.string() + " --at 6 --size 1080x1920");
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A fixed 32-bit format lets the scan below read one integer per pixel, whatever layout the
    // PNG was loaded in.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->h, 1920);
    int drawnRows = 0, firstRow = -1;
    for (int y = 0; y < shot->h; ++y) {
        // The pitch counts bytes and may include padding, so the row offset is added to a char
        // pointer before the cast to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(shot->pixels) + y * shot->pitch);
        bool drawn = false;
        // One lit sample makes a row drawn. Every eighth pixel is sampled, and the mask drops
        // alpha, since opaque black is 0xFF000000 and would otherwise count as lit.
        for (int x = 0; x < shot->w && !drawn; x += 8) drawn = (row[x] & 0xFFFFFFu) != 0;
        if (drawn && firstRow < 0) firstRow = y;
        drawnRows += drawn ? 1 : 0;
    }
    SDL_FreeSurface(shot);
    // A width of 1080 at 3:4 gives 1080 * 4 / 3 = 1440 rows, which leaves (1920 - 1440) / 2 = 240
    // black rows above. The count alone would accept a band that is shifted up or down.
    EXPECT_EQ(drawnRows, 1440);
    EXPECT_EQ(firstRow, 240);
}

TEST_F(GameMainTest, BadArgumentsGiveOneLineAndExitTwo) {
    for (const char* args : {"--at 3", "--screenshot x.png", "--screenshot x.png --at -1", "--size 10", "--bogus",
                             "--screenshot x.png --at soon"}) {
        GameRun r = Run(args);
        EXPECT_EQ(r.status, 2) << args;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(r.err.rfind("tiberon: ", 0), 0u) << args << ": " << r.err;
    }
}

TEST_F(GameMainTest, WithoutItsResourcesTheGameAndTheToolsSaySoAndExitTwo) {
    const fs::path empty = dir / "resources";
    fs::create_directories(empty);
    struct Case {
        const char* program;
        std::string args;
    };
    const std::string level = std::string(TIBERON_TEST_DATA_DIR) + "/levels/runtime/taps-level.json";
    const Case cases[] = {{TIBERON_GAME_PATH, "--screenshot " + (dir / "x.png").string() + " --at 1"},
                          {TIBERON_GAME_PATH, "--play " + level + " --screenshot " + (dir / "x.png").string() + " --at 1"},
                          {TIBERON_TOOL_PATH, "play " + level},
                          {TIBERON_TOOL_PATH, "runner-level"},
                          {TIBERON_TOOL_PATH, "profile --data-dir " + (dir / "data").string() + " init"}};
    // An empty folder and a path that doesn't exist must fail alike, which makes ten runs with the
    // five cases.
    for (const fs::path& root : {empty, dir / "no-such-folder"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.program) + " " + c.args + " with " + root.string());
            const GameRun r = testsupport::RunProgram(c.program, c.args, "TIBERON_RESOURCES=" + testsupport::Quote(root.string()));
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_NE(r.err.find("resources folder"), std::string::npos) << r.err;
            // The cases share this path and nothing deletes it in between, so a picture written by
            // one run would fail the later ones as well.
            EXPECT_FALSE(fs::exists(dir / "x.png"));
        }
    }
}

TEST_F(GameMainTest, ASecondGameOnTheSameDataFolderSaysSoAndExits) {
    // The test process itself plays the first game: as long as it holds this store, the folder
    // counts as taken.
    auto first = engine::Preferences::OpenFolder(dir / "data");
    ASSERT_TRUE(first.store);
    GameRun r = Run("--data-dir " + (dir / "data").string() + " --screenshot " + (dir / "x.png").string() + " --at 0.1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("in use by another process"), std::string::npos) << r.err;
    // Letting go of the store frees the folder. The same command then succeeds, which shows that
    // the refusal came from the held store and not from the arguments.
    first.store.reset();
    r = Run("--data-dir " + (dir / "data").string() + " --screenshot " + (dir / "x.png").string() + " --at 0.1");
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
