// The touch search of a routine's characters finds exactly the characters an all-pairs check
// finds, in creation order, however the characters are spread, sized, moved and removed.
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/BitEnemy.h"
#include "runtime/RoutineCharacters.h"

namespace {

// The all-pairs check: every filed character whose centre is within the two radii, in list
// order.
std::vector<Enemy*> AllPairs(const RoutineCharacters& list, const engine::Vector3& p, float radius) {
    std::vector<Enemy*> out;
    for (const RoutineCharacters::Entry& e : list.entries()) {
        const float dx = e.x - p.x, dy = e.y - p.y, dz = e.z - p.z;
        const float reach = radius + e.radius;
        if (dx * dx + dy * dy + dz * dz <= reach * reach) out.push_back(e.enemy);
    }
    return out;
}

struct SpreadCase {
    const char* name;
    int characters;
    float extent;     // positions within ±extent of the centre
    float centre;     // where the crowd stands
    float radiusMin;  // touch radii drawn in [radiusMin, radiusMax]
    float radiusMax;
    bool lanes;       // on a few vertical lanes (x snapped), like waves on paths
};

class RoutineCharactersSearch : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(RoutineCharactersSearch, FindsWhatAllPairsFindInCreationOrder) {
    const SpreadCase& c = GetParam();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coord(-c.extent, c.extent);
    std::uniform_real_distribution<float> size(c.radiusMin, c.radiusMax);
    auto position = [&] {
        float x = c.centre + coord(random);
        if (c.lanes) x = c.centre + std::round((x - c.centre) / 3.0f) * 3.0f;
        return engine::Vector3(x, c.centre + coord(random), 0.0f);
    };

    std::vector<std::unique_ptr<BitEnemy>> characters;
    RoutineCharacters list(nullptr);
    // Filed out of creation order: the list keeps creation order all the same.
    for (int i = 0; i < c.characters; ++i) {
        auto e = std::make_unique<BitEnemy>();
        e->serial = (i * 7919) % (c.characters + 1);
        e->radius = size(random);
        list.Insert(*e);
        characters.push_back(std::move(e));
    }
    for (size_t i = 1; i < list.size(); ++i) ASSERT_LT(list.entries()[i - 1].enemy->serial, list.entries()[i].enemy->serial);

    auto checkAll = [&](const char* when) {
        std::vector<Enemy*> found;
        for (size_t i = 0; i < list.size(); ++i) {
            const RoutineCharacters::Entry& e = list.entries()[i];
            ASSERT_EQ(e.enemy->filedIndex, i) << when;
            const engine::Vector3 p(e.x, e.y, e.z);
            const std::vector<Enemy*> expected = AllPairs(list, p, e.enemy->radius);
            list.FindTouching(p, e.enemy->radius, found);
            ASSERT_EQ(found, expected) << when << ", character " << i;
            // The mover's own search finds the same others, or hands a crowd or an unusual
            // search back (never a wrong or cut-short list).
            Enemy* few[4];
            std::vector<Enemy*> others = expected;
            std::erase(others, e.enemy);
            const int n = list.FindOthersTouching(i, e.enemy, e.enemy->radius, few, 4);
            if (n >= 0)
                ASSERT_EQ(std::vector<Enemy*>(few, few + n), others) << when << ", own search of " << i;
            else  // only a crowd, or a place so far out that rounding needs the wide search
                ASSERT_TRUE(others.size() > 4 || std::abs(e.x) + std::abs(e.y) > 1.0e3f)
                    << when << ", own search of " << i << " gave up on " << expected.size();
            // A point between characters, and a wider search.
            const engine::Vector3 q(e.x + 0.3f, e.y - 0.2f, 0.0f);
            list.FindTouching(q, 0.7f, found);
            ASSERT_EQ(found, AllPairs(list, q, 0.7f)) << when << ", near character " << i;
        }
    };

    for (size_t i = 0; i < list.size(); ++i) list.SetPosition(i, position());
    checkAll("placed");
    // Small steps along the lanes (most stay in their cell) and a few jumps.
    for (int step = 0; step < 20; ++step)
        for (size_t i = 0; i < list.size(); ++i) {
            const RoutineCharacters::Entry& e = list.entries()[i];
            list.SetPosition(i, i % 5 == 0 ? position() : engine::Vector3(e.x, e.y - 0.05f * c.extent / 10.0f, 0.0f));
        }
    checkAll("moved");
    // Removals and late arrivals renumber the list.
    for (size_t i = 0; i < list.size(); i += 3) list.Erase(i);
    for (int i = 0; i < 5; ++i) {
        auto e = std::make_unique<BitEnemy>();
        e->serial = 100000 + i;
        e->radius = size(random);
        list.Insert(*e);
        list.SetPosition(e->filedIndex, position());
        characters.push_back(std::move(e));
    }
    checkAll("after removals");
}

INSTANTIATE_TEST_SUITE_P(
    Spreads, RoutineCharactersSearch,
    ::testing::Values(SpreadCase{"CrowdedLanes", 150, 10.0f, 0.0f, 0.25f, 0.35f, true},
                      SpreadCase{"SparseField", 80, 60.0f, 0.0f, 0.25f, 0.3f, false},
                      SpreadCase{"PiledUp", 60, 0.4f, 0.0f, 0.25f, 0.3f, false},
                      SpreadCase{"FarFromTheOrigin", 100, 10.0f, 3.0e6f, 0.25f, 0.35f, true},
                      SpreadCase{"ZeroRadii", 60, 1.0f, 0.0f, 0.0f, 0.0f, true},
                      SpreadCase{"MixedAndNegativeRadii", 100, 8.0f, -5.0f, -0.5f, 2.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoutineCharacters, PositionsAndRadiiThatAreNotNumbersMeetNobody) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<std::unique_ptr<BitEnemy>> characters;
    RoutineCharacters list(nullptr);
    const std::vector<std::pair<engine::Vector3, float>> placed = {
        {{0.0f, 0.0f, 0.0f}, 0.3f}, {{0.2f, 0.0f, 0.0f}, 0.3f}, {{nan, 0.0f, 0.0f}, 0.3f},
        {{0.0f, inf, 0.0f}, 0.3f},  {{5.0f, 5.0f, 0.0f}, nan},  {{9.0f, 9.0f, 0.0f}, inf}};
    for (size_t i = 0; i < placed.size(); ++i) {
        auto e = std::make_unique<BitEnemy>();
        e->serial = static_cast<long long>(i);
        e->radius = placed[i].second;
        list.Insert(*e);
        list.SetPosition(i, placed[i].first);
        characters.push_back(std::move(e));
    }
    std::vector<Enemy*> found;
    for (const auto& [p, r] : std::vector<std::pair<engine::Vector3, float>>{
             {{0.0f, 0.0f, 0.0f}, 0.3f}, {{nan, 0.0f, 0.0f}, 0.3f}, {{0.1f, 0.0f, 0.0f}, nan}, {{1.0f, 1.0f, 0.0f}, inf}}) {
        list.FindTouching(p, r, found);
        EXPECT_EQ(found, AllPairs(list, p, r)) << p.x << "," << p.y << " r " << r;
    }
    list.FindTouching({0.0f, 0.0f, 0.0f}, 0.3f, found);
    ASSERT_EQ(found.size(), 3u);  // itself, its neighbour and the one whose radius is infinite
    EXPECT_EQ(found[0], characters[0].get());
    EXPECT_EQ(found[1], characters[1].get());
    EXPECT_EQ(found[2], characters[5].get());
}

}  // namespace
