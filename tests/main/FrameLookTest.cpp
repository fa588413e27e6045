// The look of a frame of play holds while the drawing gets cheaper: a level frame and a runner
// frame (its camera on the move) rendered now are compared with references rendered before. Caches
// may draw a picture at a slightly finer or coarser size, so a few pixels may differ a little;
// nothing may move, appear or vanish.
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Difference {
    bool sameSize = false;
    double mean = 0.0;           // mean of the largest channel difference per pixel, 0..255
    double over16 = 0.0;         // share of pixels that differ by more than 16 in a channel
    int largest = 0;
};

Difference Compare(const std::string& a, const std::string& b) {
    Difference d;
    SDL_Surface* sa = IMG_Load(a.c_str());
    SDL_Surface* sb = IMG_Load(b.c_str());
    SDL_Surface* ca = sa ? SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* cb = sb ? SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (ca && cb && ca->w == cb->w && ca->h == cb->h) {
        d.sameSize = true;
        long long sum = 0, over = 0;
        for (int y = 0; y < ca->h; ++y) {
            const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ca->pixels) + y * ca->pitch);
            const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(cb->pixels) + y * cb->pitch);
            for (int x = 0; x < ca->w; ++x) {
                int most = 0;
                for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((ra[x] >> shift) & 255) - int((rb[x] >> shift) & 255)));
                sum += most;
                over += most > 16;
                d.largest = std::max(d.largest, most);
            }
        }
        const double n = static_cast<double>(ca->w) * ca->h;
        d.mean = sum / n;
        d.over16 = over / n;
    }
    for (SDL_Surface* s : {sa, sb, ca, cb})
        if (s) SDL_FreeSurface(s);
    return d;
}

// A level of its own and a runner chain of its own, so reshaping the campaign's levels leaves
// the reference pictures right.
struct FrameCase {
    const char* name;
    const char* level;
    const char* options;  // the play's mode and seed
    const char* at;
    const char* reference;
};

class FrameLookTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameLookTest, FrameLooksAsBefore) {
    const FrameCase& c = GetParam();
    const fs::path dir = fs::path(::testing::TempDir()) / ("frame-look-" + std::to_string(::getpid()) + c.name);
    fs::create_directories(dir);
    const std::string shot = (dir / "frame.png").string();
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(TIBERON_GAME_PATH) + "' --play '" +
                                std::string(TIBERON_TEST_DATA_DIR) + "/render/" + c.level + "' " + c.options +
                                " --size 360x640 --screenshot '" +
                                shot + "' --at " + c.at + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Difference d = Compare(shot, std::string(TIBERON_TEST_DATA_DIR) + "/render/" + c.reference);
    fs::remove_all(dir);
    ASSERT_TRUE(d.sameSize);
    EXPECT_LT(d.mean, 1.0) << "largest " << d.largest << ", over 16: " << d.over16;
    EXPECT_LT(d.over16, 0.005) << "mean " << d.mean << ", largest " << d.largest;
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameLookTest,
                         ::testing::Values(FrameCase{"Level", "frame_level.json", "--seed 7", "1.5", "level_4_at_1.5s_360x640.png"},
                                           // The camera runs and zooms: the backdrop's layers slide.
                                           FrameCase{"Runner", "frame_runner.json", "--runner --seed 6", "5", "runner_at_5s_360x640.png"}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
