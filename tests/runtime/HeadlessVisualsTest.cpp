// A play that nothing draws (no visuals) leaves out eyes, circling parts and particles, and
// still goes exactly as the same play with them: every character at the same place in every
// frame, the same meetings, sounds, random draws and report.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "runtime/BitPart.h"
#include "runtime/EnemyEye.h"
#include "RuntimeTestSupport.h"

namespace {

// Plays each level twice with one seed, with and without visuals, and demands that both runs agree
// frame by frame. The levels are built as text by Crowd and Runner or read from the resource
// folder by Resource. VisualsTest turns each step into text through FrameState and adds the final
// report, so a run can be compared after its engine and play are gone.
std::string Resource(const std::string& path) {
    // A file that cannot be opened raises no error here; the result is then an empty string.
    std::ifstream in(std::filesystem::path(TIBERON_RESOURCE_DIR) / path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Lanes of bits that catch up with each other and merge, a glitch and a battery on the hero's
// way, and bits that the hero collects.
std::string Crowd() {
    // Waves 1 and 2 share the lane from node 4 but have different values of s, 3 and 5, which is
    // what lets bits catch up. That lane joins the hero's way at its end, node 3, while the
    // battery comes from node 2 in the middle of it.
    return runtimetest::OneRoutine(
        R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
        R"({"id":2,"t":"o","x":0,"y":4,"nxt":[{"id":3,"e":"a"}]},)"
        R"({"id":3,"t":"e","x":0,"y":60,"nxt":[]},)"
        R"({"id":4,"t":"o","x":2,"y":0,"nxt":[{"id":5,"e":"a"}]},)"
        R"({"id":5,"t":"o","x":0,"y":30,"nxt":[{"id":3,"e":"a"}]})",
        R"({"id":1,"t":"b","n":4,"d":0,"p":0.3,"s":3},{"id":2,"t":"b","n":4,"d":0.1,"p":0.5,"s":5},)"
        R"({"id":3,"t":"f","n":2,"d":2,"p":0,"s":1},{"id":4,"t":"b","n":2,"d":0.5,"p":0.7,"s":2},)"
        R"({"id":5,"t":"g","n":4,"d":6,"p":0,"s":1.5})");
}

// The runner: a short main routine, then routines whose hero way crosses bit lanes.
std::string Runner() {
    // Only the x of node 2 varies, which moves the point where the hero's way meets the lane from
    // (3, 0) to (-3, 20). With straight links, a bend of 1.5 crosses it at about (1, 6.7), and a
    // bend of -2 at (-1.2, 14).
    auto routine = [](int id, float bend) {
        const std::string b = std::to_string(bend);
        return "{\"id\":" + std::to_string(id) + R"(,"b":1,"nod":[)"
               R"({"id":1,"t":"ub","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
               R"({"id":2,"t":"o","x":)" + b + R"(,"y":10,"nxt":[{"id":3,"e":"a"}]},)"
               R"({"id":3,"t":"ue","x":0,"y":20,"nxt":[]},)"
               R"({"id":4,"t":"o","x":3,"y":0,"nxt":[{"id":5,"e":"a"}]},)"
               R"({"id":5,"t":"o","x":-3,"y":20,"nxt":[{"id":6,"e":"a"}]},)"
               R"({"id":6,"t":"i","x":-3,"y":24,"nxt":[]}],"dtl":[],"enm":[)"
               R"({"id":1,"t":"b","n":4,"d":0.2,"p":0.4,"s":3},{"id":2,"t":"b","n":4,"d":0.5,"p":0.9,"s":4}]})";
    };
    return R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[{"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
           R"({"id":2,"t":"ue","x":0,"y":4,"nxt":[]}],"dtl":[],"enm":[]},)" +
           routine(2, 1.5f) + "," + routine(3, -2.0f) + "]}";
}

struct VisualsCase {
    const char* name;
    std::string level;
    bool runner;
    std::uint32_t seed;
};
// GoogleTest finds this function by its name and argument types and uses it to print a case;
// without it the struct would be dumped as bytes.
void PrintTo(const VisualsCase& c, std::ostream* os) { *os << c.name; }

// Everything a frame leaves behind that the simulation decides, as text.
std::string FrameState(Game& game, const std::string& sounds) {
    CharactersManager& cm = *game.charactersManager;
    // Drawing from game.random itself would advance it and so change the very play that is being
    // recorded.
    GameRandom draws = game.random;  // a copy: the next draw tells the generator's state
    std::string out = std::to_string(game.bits) + " " + std::to_string(game.touches) + " " +
                      std::to_string(cm.heroStats.battery) + " " + std::to_string(cm.heroStats.totalWay) + " " +
                      std::to_string(draws.Value()) + " " + sounds + "|";
    char buffer[160];
    for (auto& ref : cm.enemies)
        if (Enemy* e = ref.get()) {
            const engine::Vector3 p = e->gameObject()->position();
            const engine::Vector3 s = e->all ? e->all->localScale() : engine::Vector3::One();
            // %a prints the exact value in hexadecimal, so two runs that differ only in the last
            // bit of a position or speed still give different text. The serial also catches
            // characters created in another order.
            std::snprintf(buffer, sizeof buffer, "%lld:%a,%a,%a,%a,%a,%d%d;", e->serial, p.x, p.y, e->moveSpeed(), s.x,
                          e->distance, e->isAlive(), e->isShown());
            out += buffer;
        }
    return out;
}

class VisualsTest : public ::testing::TestWithParam<VisualsCase> {};

TEST_P(VisualsTest, APlayNobodyWatchesGoesTheSameWay) {
    const VisualsCase& c = GetParam();
    auto run = [&](bool visuals, int* visualComponents) {
        // Locals are destroyed in reverse, so the play goes before the engine, and link before the
        // string that its handler appends to.
        engine::Engine engine;
        HeadlessPlay::Options options;
        options.runner = c.runner;
        options.seed = c.seed;
        options.maxSeconds = 90.0f;
        options.visuals = visuals;
        HeadlessPlay play(runtimetest::ParseLevel(c.level), options);
        std::string sounds;
        auto link = play.game().OnSoundFX.Add([&](std::string_view s) { sounds += std::string(s) + ","; });
        std::vector<std::string> frames;
        *visualComponents = 0;
        while (play.Step()) {
            frames.push_back(FrameState(play.game(), sounds));
            // Clearing after each frame ties a sound to the frame it was played in, so a sound
            // that comes one frame late is noticed.
            sounds.clear();
            // Every 30th frame is sampled to keep the search cheap. The sum counts a part again in
            // each sample, so only zero or not zero means anything.
            for (auto& ref : play.game().charactersManager->enemies)
                if (Enemy* e = ref.get(); e && play.frames() % 30 == 0)
                    *visualComponents += static_cast<int>(e->gameObject()->GetComponentsInChildren<EnemyEye>(true).size() +
                                                           e->gameObject()->GetComponentsInChildren<BitPart>(true).size() +
                                                           e->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true).size());
        }
        frames.push_back(play.ReportJSON());
        return frames;
    };
    int drawnParts = 0, headlessParts = 0;
    const std::vector<std::string> drawn = run(true, &drawnParts);
    const std::vector<std::string> headless = run(false, &headlessParts);
    // Without this check, a count of zero in the other run would prove nothing.
    EXPECT_GT(drawnParts, 0);
    EXPECT_EQ(headlessParts, 0) << "nothing that only shows is left on the characters";
    ASSERT_EQ(drawn.size(), headless.size());
    // The sizes are already known to match, so the index is valid in both lists. ASSERT stops at
    // the first difference, as the frames after it would mostly differ as a result.
    for (size_t i = 0; i < drawn.size(); ++i) ASSERT_EQ(drawn[i], headless[i]) << "frame " << i;
    // Guards against a level that ends at once and leaves hardly anything to compare.
    EXPECT_GT(drawn.size(), 60u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, VisualsTest,
    ::testing::Values(VisualsCase{"Crowd", Crowd(), false, 1},
                      VisualsCase{"PresetLevel2", Resource("Levels/Preset/Episode1/level_2.json"), false, 3},
                      VisualsCase{"PresetLevel4", Resource("Levels/Preset/Episode1/level_4.json"), false, 5},
                      VisualsCase{"Runner", Runner(), true, 12345}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
