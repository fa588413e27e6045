// Colour text, rounding and plural helpers (and the plural rule).
#include <gtest/gtest.h>

#include "level/MyUtils.h"

// HexToColor returns an optional-like result, so it is tested with ASSERT before it is read; a bad
// text would otherwise be dereferenced.
TEST(MyUtilsTest, HexToColorReadsSixDigits) {
    auto c = MyUtils::HexToColor("eb4747");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->r, 235 / 255.0f);
    EXPECT_FLOAT_EQ(c->g, 71 / 255.0f);
    EXPECT_FLOAT_EQ(c->b, 71 / 255.0f);
    EXPECT_FLOAT_EQ(c->a, 1.0f);
    EXPECT_EQ(MyUtils::HexToColor("EB4747"), c);  // case-insensitive
    EXPECT_EQ(MyUtils::HexToColor("eb4747zz"), c);  // after the sixth ignored
    // An empty text, five digits, a leading '#' or space, and a g as the fifth character each give
    // no colour, so the first six characters must all be hex digits.
    for (const char* bad : {"", "eb474", "#eb4747", "eb47g7", " eb4747"}) EXPECT_FALSE(MyUtils::HexToColor(bad)) << bad;
    auto b = MyUtils::HexToColor32("34cd37");
    ASSERT_TRUE(b);
    EXPECT_EQ(*b, (engine::Color32{0x34, 0xcd, 0x37, 255}));
}

TEST(MyUtilsTest, ColorToHexWritesUpperCaseOfFlooredChannels) {
    EXPECT_EQ(MyUtils::ColorToHex(*MyUtils::HexToColor("eb4747")), "EB4747");
    EXPECT_EQ(MyUtils::ColorToHex(engine::Color(0.5f, 1.0f, 0.0f, 0.3f)), "7FFF00");  // floor(127.5)
    // Channels are clamped before they are scaled: 2.0 gives FF and -1.0 gives 00, while 0.999 *
    // 255 = 254.745 is floored to 254, FE.
    EXPECT_EQ(MyUtils::ColorToHex(engine::Color(2.0f, -1.0f, 0.999f)), "FF00FE");
    EXPECT_EQ(MyUtils::ColorToHex(engine::Color32{1, 2, 255, 0}), "0102FF");
    // Going through floats must not lose a step: a channel n / 255 that came back slightly below n
    // would be floored to n - 1.
    for (const char* hex : {"000000", "FFFFFF", "0F2A1E", "D18100"})
        EXPECT_EQ(MyUtils::ColorToHex(*MyUtils::HexToColor(hex)), hex);
}

TEST(MyUtilsTest, GetUnitsFollowsThePluralRule) {
    const std::string one = "one", two = "two", five = "five";
    struct Case { long long n; const std::string* expected; };
    // 111 ends in 11 and so takes five despite its last digit 1; numbers below zero take five even
    // where 21 takes one.
    const Case cases[] = {{1, &one},    {21, &one},   {101, &one},  {2, &two},    {4, &two},    {22, &two},
                          {24, &two},   {0, &five},   {5, &five},   {11, &five},  {12, &five},  {19, &five},
                          {20, &five},  {25, &five},  {30, &five},  {111, &five}, {114, &five}, {-1, &five},
                          {-2, &five},  {-21, &five}, {1001, &one}, {1012, &five}};
    for (const auto& c : cases) EXPECT_EQ(MyUtils::GetUnits(c.n, one, two, five), *c.expected) << c.n;
}

TEST(MyUtilsTest, RoundToRoundsHalvesToEven) {
    EXPECT_DOUBLE_EQ(MyUtils::RoundTo(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(MyUtils::RoundTo(3.5, 0), 4.0);
    // 0.125 is exact in binary, so 12.5 is a true tie and goes to the even 12.
    EXPECT_DOUBLE_EQ(MyUtils::RoundTo(0.125, 2), 0.12);
    EXPECT_FLOAT_EQ(MyUtils::RoundTo(1.26f, 1), 1.3f);
    engine::Vector3 v = MyUtils::RoundTo(engine::Vector3(0.5f, 1.5f, -2.25f), 0);
    EXPECT_EQ(v, engine::Vector3(0, 2, -2));
}
