/*
 * Checks that patterns are filled by argument number, that numbers are written the same way in any
 * locale, and that the numbers used in a pattern can be listed.
 */
#include <gtest/gtest.h>

#include "localization/TextFormat.h"

TEST(TextFormatTest, FillsNumberedPlaceholdersAndKeepsTheRest) {
    struct Case { const char* pattern; const char* expected; };
    const Case cases[] = {
        {"{0} {1}", "7 bits"},
        {"{1}: {0}", "bits: 7"},
        {"{0}{0}", "77"},
        {"{{0}} is literal", "{0} is literal"},
        {"{2} has no argument", "{2} has no argument"},
        {"unclosed {0", "unclosed {0"},
        {"{0:F1} has a suffix", "{0:F1} has a suffix"},
        {"{} {x} }{", "{} {x} }{"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, 7, "bits"), c.expected) << c.pattern;
}

TEST(TextFormatTest, NumbersUseTheInvariantForm) {
    EXPECT_EQ(TextFormat::Format("{0}|{1}|{2}", 2.5f, -3, 1e7f), "2.5|-3|1E+07");
}

TEST(TextFormatTest, ListsPlaceholdersOnce) {
    // The result is in ascending order, not order of appearance; the escaped {{2}} and the
    // non-numeric {x} are left out.
    EXPECT_EQ(TextFormat::Placeholders("{1} and {0}, {1} {{2}} {x}"), (std::vector<int>{0, 1}));
    EXPECT_TRUE(TextFormat::Placeholders("none").empty());
}
