/*
 * Checks the choice of plural form from the bare rule up to the call that uses it. SlavicForm
 * works on a number alone, FormFor picks the rule by language code, and GetUnits applies it for
 * the current language to return one of three given texts. The first tests need no set-up; the
 * GetUnits test runs on the fixture because it depends on the loaded table and the language chosen
 * from it.
 */
#include <string>

#include <gtest/gtest.h>

#include "localization/Localizing.h"
#include "localization/Plural.h"
#include "LocalizationFixture.h"

using Form = Plural::Form;

TEST(PluralTest, TableRuleFollowsTensAndUnits) {
    struct Case { long long n; Form form; };
    // The last two digits are decisive before the last one: 112 ends in 12 and gives Five, while
    // 22 gives Two. Zero and negative numbers give Five.
    const Case cases[] = {
        {1, Form::One},    {21, Form::One},   {101, Form::One},  {2, Form::Two},    {4, Form::Two},
        {22, Form::Two},   {24, Form::Two},   {0, Form::Five},   {5, Form::Five},   {11, Form::Five},
        {12, Form::Five},  {14, Form::Five},  {19, Form::Five},  {20, Form::Five},  {25, Form::Five},
        {111, Form::Five}, {112, Form::Five}, {114, Form::Five}, {-1, Form::Five},  {-22, Form::Five},
    };
    for (const auto& c : cases) EXPECT_EQ(Plural::SlavicForm(c.n), c.form) << c.n;
}

TEST(PluralTest, EachLanguageUsesItsOwnGrammar) {
    struct Case { const char* language; long long n; Form form; };
    // The same number can differ by language: 21 is One in ru but Five in pl and en, and 23 is
    // Five in cs although 3 is Two. Zero is One in fr, pt and hi but Five in en and es. An unknown
    // code still gives One for 1.
    const Case cases[] = {
        {"ru", 1, Form::One},  {"ru", 21, Form::One},  {"ru", 3, Form::Two},  {"ru", 13, Form::Five},
        {"uk", 22, Form::Two}, {"en", 1, Form::One},   {"en", 21, Form::Five}, {"en", 0, Form::Five},
        {"en", 2, Form::Five}, {"de", 1, Form::One},   {"de", 31, Form::Five}, {"es", 1, Form::One},
        {"es", 0, Form::Five}, {"fr", 0, Form::One},   {"fr", 1, Form::One},  {"fr", 2, Form::Five},
        {"pt", 0, Form::One},  {"pt", 21, Form::Five}, {"hi", 0, Form::One},  {"hi", 1, Form::One},
        {"hi", 5, Form::Five}, {"pl", 1, Form::One},   {"pl", 22, Form::Two}, {"pl", 12, Form::Five},
        {"pl", 21, Form::Five}, {"cs", 3, Form::Two},  {"cs", 23, Form::Five}, {"xx", 1, Form::One},
        {"en", -1, Form::Five}, {"fr", -1, Form::Five},
    };
    for (const auto& c : cases) EXPECT_EQ(Plural::FormFor(c.n, c.language), c.form) << c.language << " " << c.n;
}

TEST(PluralTest, SuffixesNameTheKeys) {
    EXPECT_EQ(Plural::Suffix(Form::One), "_One");
    EXPECT_EQ(Plural::Suffix(Form::Two), "_Two");
    EXPECT_EQ(Plural::Suffix(Form::Five), "_Five");
}

class PluralUnitsTest : public LocalizationFixture {};

TEST_F(PluralUnitsTest, GetUnitsFollowsTheCurrentLanguage) {
    const std::string one = "one", two = "two", five = "five";
    // The preferences are empty here, so the device language ru becomes the current one.
    Localizing::Init("ru");
    EXPECT_EQ(Plural::GetUnits(21, one, two, five), "one");
    EXPECT_EQ(Plural::GetUnits(22, one, two, five), "two");
    EXPECT_EQ(Plural::GetUnits(112, one, two, five), "five");
    Localizing::SetCurrentLanguage("en");
    // The same call with 21 gave one under ru, so the language is read on each call and not fixed
    // at Init.
    EXPECT_EQ(Plural::GetUnits(21, one, two, five), "five");
    EXPECT_EQ(Plural::GetUnits(1, one, two, five), "one");
    Localizing::SetCurrentLanguage("fr");
    EXPECT_EQ(Plural::GetUnits(0, one, two, five), "one");
}
