// Segment intersection of the editor's hit tests, and the game's random draws.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "runtime/GameRandom.h"
#include "runtime/Geom.h"
#include "runtime/ValueParsing.h"

namespace {
using engine::Vector3;

// Checks three helpers without any level: the intersection of two segments, the seeded draws of
// GameRandom and the text parsing of ValueParsing. The segment cases are rows of a table, run one
// by one through the parameterised GeomCrossing test; the other two helpers have a plain test
// each.
struct CrossCase {
    const char* name;
    Vector3 p1, p2, p3, p4;
    bool hit;
    Vector3 point;
};

class GeomCrossing : public ::testing::TestWithParam<CrossCase> {};

TEST_P(GeomCrossing, FindsThePointOrReportsNone) {
    const CrossCase& c = GetParam();
    // A miss is expected to give 0, 0, so starting at 9, 9, 9 shows that the function writes the
    // point even when it finds none.
    Vector3 point(9, 9, 9);
    EXPECT_EQ(Geom::GetIntersection(c.p1, c.p2, c.p3, c.p4, point), c.hit);
    EXPECT_NEAR(point.x, c.point.x, 1e-5f);
    EXPECT_NEAR(point.y, c.point.y, 1e-5f);
}

// In the last row the lines y = x and y = 3 - 0.933x meet at about x = 1.55, just past the ends at
// x = 1 and x = 1.5, so the segments themselves do not touch.
INSTANTIATE_TEST_SUITE_P(
    Segments, GeomCrossing,
    ::testing::Values(CrossCase{"Cross", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true, {1, 1, 0}},
                      CrossCase{"TouchingEnds", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, true, {1, 0, 0}},
                      CrossCase{"Parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false, {0, 0, 0}},
                      CrossCase{"Apart", {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {4, 1, 0}, false, {0, 0, 0}},
                      CrossCase{"LinesCrossOutsideTheSegments", {0, 0, 0}, {1, 1, 0}, {0, 3, 0}, {1.5f, 1.6f, 0}, false, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameRandom, DrawsStayInRangeAndRepeatForASeed) {
    GameRandom a(9), b(9);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int v = a.Range(1, 6);
        // Both generators must be drawn from in the same order; one unpaired draw would shift all
        // later comparisons.
        EXPECT_EQ(v, b.Range(1, 6));
        EXPECT_GE(v, 1);
        EXPECT_LT(v, 6);
        seen.insert(v);
        const float f = a.Value();
        EXPECT_EQ(f, b.Value());
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    // The upper bound is left out, so Range(1, 6) can give only 1 to 5.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(a.Range(3, 3), 3) << "an empty range gives its start";
    // Every value avoided: the pick still ends, among all of them.
    const int v = a.PickAvoiding({4, 4}, {4});
    EXPECT_EQ(v, 4);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.PickAvoiding({1, 2, 3}, {1, 3}), 2);
}

TEST(ValueParsing, ReadsWholeTextsOnly) {
    EXPECT_EQ(ValueParsing::ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(ValueParsing::ParseFloat(" 3 "), 3.0f);
    EXPECT_FALSE(ValueParsing::ParseFloat("2,5"));
    EXPECT_FALSE(ValueParsing::ParseFloat("fast"));
    EXPECT_FALSE(ValueParsing::ParseFloat(""));
    EXPECT_FALSE(ValueParsing::ParseFloat("inf"));
    EXPECT_EQ(ValueParsing::ParseInt("-4"), -4);
    EXPECT_FALSE(ValueParsing::ParseInt("4.0"));
    // Entries that do not parse, here "x" and the empty one, are dropped without spoiling the rest
    // of the list.
    EXPECT_EQ(ValueParsing::ParseIds("1, 2,x,,3"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ValueParsing::ParseIds("").empty());
}
}  // namespace
