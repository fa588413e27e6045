// The look of a frame of play holds while the drawing gets cheaper: a level frame rendered now is
// compared with a reference rendered before the caches of the background and the read-out came
// in. Caches may draw a picture at a slightly finer or coarser size, so a few pixels may differ
// a little; nothing may move, appear or vanish.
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

TEST(FrameLookTest, LevelFrameLooksAsBefore) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("frame-look-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string shot = (dir / "level_4.png").string();
    // A level of its own, so reshaping the campaign's levels leaves the reference picture right.
    const std::string level = std::string(TIBERON_TEST_DATA_DIR) + "/render/frame_level.json";
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(TIBERON_GAME_PATH) +
                                "' --play '" + level + "' --seed 7 --size 360x640 --screenshot '" + shot +
                                "' --at 1.5 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Difference d = Compare(shot, std::string(TIBERON_TEST_DATA_DIR) + "/render/level_4_at_1.5s_360x640.png");
    fs::remove_all(dir);
    ASSERT_TRUE(d.sameSize);
    EXPECT_LT(d.mean, 1.0) << "largest " << d.largest << ", over 16: " << d.over16;
    EXPECT_LT(d.over16, 0.005) << "mean " << d.mean << ", largest " << d.largest;
}

}  // namespace
