#pragma once
// GameRandom: the one random source of a play. Every draw of the game (enemy looks, runner
// routine picks and mirroring, wave choice of EmitWave actions) comes from here, so a play with
// a fixed seed replays exactly. The draws are computed by hand from the generator's raw output,
// so they are the same with every standard library.
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

class GameRandom {
public:
    explicit GameRandom(std::uint32_t seed = 1) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // A seed for a play without a fixed one: from the system's random device, or, once the
    // run has a seed (`tiberon --seed N`), the next of a sequence drawn from it, so every play
    // of that run repeats.
    static std::uint32_t RandomSeed();
    static void SetRunSeed(std::uint32_t seed);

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
    // The run's own sequence of seeds, when it has one.
    static inline std::optional<std::mt19937> runSeeds_;
};
