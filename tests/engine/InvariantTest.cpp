/*
 * Checks number formatting, rounding and parsing with fixed rules, and the lenient reading of JSON
 * values. Most tests run tables of inputs with their exact expected results, so a change in any
 * rule shows up as a single failing case.
 */
#include <gtest/gtest.h>

#include "engine/Invariant.h"
#include "engine/Json.h"

using engine::Invariant;
using engine::Json;

TEST(InvariantTest, FloatsWriteInSevenDigitGeneralForm) {
    struct Case { float value; const char* text; };
    // Eight digits are rounded to seven, so 12345678 becomes 1.234568E+07. The exponent form is
    // used for 1e7 and 1e-5, but not yet for 1234567 or 0.0001. Negative zero loses its sign.
    const Case cases[] = {
        {2.5f, "2.5"},     {-1.25f, "-1.25"}, {0.1f, "0.1"},       {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},   {1e-5f, "1E-05"},  {0.0001f, "0.0001"}, {0.0f, "0"},
        {-0.0f, "0"},      {3.0f, "3"},       {1234567.0f, "1234567"}, {0.3333333f, "0.3333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(Invariant::FormatFloat(c.value), c.text) << c.value;
}

TEST(InvariantTest, RoundsHalvesToEven) {
    struct Case { double value; int digits; double expected; };
    // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit: 0.12
    // and 0.38. 1.26 is no tie and rounds as usual.
    const Case cases[] = {{2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.26, 1, 1.3}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Invariant::RoundHalfEven(c.value, c.digits), c.expected) << c.value;
    EXPECT_EQ(Invariant::RoundToInt(4.5), 4);
}

TEST(InvariantTest, ParsesWholeTextOnly) {
    EXPECT_EQ(Invariant::ParseDouble("1.5"), 1.5);
    // Spaces around the number are accepted, but other leftover characters are not.
    EXPECT_EQ(Invariant::ParseDouble(" -2E+03 "), -2000.0);
    EXPECT_FALSE(Invariant::ParseDouble("1,5"));
    EXPECT_FALSE(Invariant::ParseDouble("1.5x"));
    EXPECT_FALSE(Invariant::ParseInt(""));
    EXPECT_EQ(Invariant::ParseInt("+42"), 42);
}

TEST(JsonTest, ReadingRulesToleratesShapes) {
    // Numbers and strings are read as each other where asked, while a value of the wrong shape for
    // an array or object reads as empty.
    auto r = Json::Parse(R"({"i":"12","f":2.5,"s":7,"a":5,"o":[1],"b":"true"})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Json::GetInt(r.value, "i"), 12);
    EXPECT_EQ(Json::GetString(r.value, "f"), "2.5");
    EXPECT_EQ(Json::GetString(r.value, "s"), "7");
    EXPECT_TRUE(Json::GetArray(r.value, "a").empty());
    EXPECT_TRUE(Json::GetObject(r.value, "o").empty());
    EXPECT_TRUE(Json::GetBool(r.value, "b"));
    EXPECT_EQ(Json::GetInt(r.value, "missing", -1), -1);
    EXPECT_EQ(Json::GetInt(Json::Value(3), "i", 9), 9);  // not an object
}

TEST(JsonTest, BadTextFailsWithMessage) {
    // The last text is a byte that is not valid UTF-8.
    for (const char* text : {"", "{", "{\"a\":}", "[1,2", "{} trailing", "\xff"}) {
        auto r = Json::Parse(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
}

TEST(JsonTest, QuoteEscapesAndRoundTrips) {
    EXPECT_EQ(Json::Quote("plain text"), "\"plain text\"");
    EXPECT_EQ(Json::Quote("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\u000a\\u0001\"");
    std::string tricky = "q\"uote \\ back \t tab \xd0\x96";
    auto r = Json::Parse(Json::Quote(tricky));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value.get<std::string>(), tricky);
}
