#pragma once
// GameRandom: the one random source of a play. Every draw of the game (enemy looks, runner
// routine picks and mirroring, wave choice of EmitWave actions) comes from here, so a play with
// a fixed seed replays exactly. The draws are computed by hand from the generator's raw output,
// so they are the same with every standard library.
#include <cstdint>
#include <random>
#include <vector>

class GameRandom {
public:
    explicit GameRandom(std::uint32_t seed = 1) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // A seed from the system's random device (plays without a fixed seed).
    static std::uint32_t RandomSeed();

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1].
    float Value();
    // Uniform pick among `values` that are not in `avoid`; when every value is avoided, among
    // all of them. Same distribution as drawing again until a value is not avoided, but it
    // always ends. `values` must not be empty.
    int PickAvoiding(const std::vector<int>& values, const std::vector<int>& avoid);

private:
    std::mt19937 engine_;
};
