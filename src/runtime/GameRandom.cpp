/*
 * Turns raw 32-bit generator output into seeds, integers, floats and picks. A draw uses at most
 * one output, so a seeded play repeats only while its draws keep their order.
 */
#include "runtime/GameRandom.h"

#include <algorithm>

void GameRandom::SetRunSeed(std::uint32_t seed) { runSeeds_.emplace(seed); }

std::uint32_t GameRandom::RandomSeed() {
    if (runSeeds_) return static_cast<std::uint32_t>((*runSeeds_)());
    std::random_device device;
    return device();
}

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales the output down to the span: with span 6, an output of 2147483648 gives 3.
    const std::uint64_t r = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

// Dividing by the largest output makes both 0 and 1 reachable.
float GameRandom::Value() { return static_cast<float>(static_cast<double>(engine_()) / 4294967295.0); }

int GameRandom::PickAvoiding(const std::vector<int>& values, const std::vector<int>& avoid) {
    std::vector<int> allowed;
    allowed.reserve(values.size());
    for (int v : values)
        if (std::find(avoid.begin(), avoid.end(), v) == avoid.end()) allowed.push_back(v);
    const std::vector<int>& from = allowed.empty() ? values : allowed;
    return from[static_cast<size_t>(Range(0, static_cast<int>(from.size())))];
}
