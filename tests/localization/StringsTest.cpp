/*
 * Checks the lookup of texts by key: the fallback to English and then to an empty text, the
 * joining of two string resources, the clean-up of spaces and the filling of patterns. Text and
 * Format follow the current language, while Get returns the whole entry, from which a language is
 * picked by code. Each fixture test starts in English; the last one builds a LocalizedString
 * straight from JSON and needs no table.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "localization/HindiCorrector.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "LocalizationFixture.h"

class StringsTest : public LocalizationFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first because Init reads the table from the resource root set
        // there.
        LocalizationFixture::SetUp();
        Localizing::Init("");
    }
};

TEST_F(StringsTest, TextsFallBackToEnglishThenEmpty) {
    Localizing::SetCurrentLanguage("ru");
    EXPECT_EQ(Strings::Text("Greeting"), "Привет");
    EXPECT_EQ(Strings::Text("OnlyEnglish"), "Only in English");
    EXPECT_EQ(Strings::Get("Greeting").Get("fr"), "Bonjour");
    // The entry has no Russian text, so the English Ki is returned.
    EXPECT_EQ(Strings::Get("Devanagari").Get("ru"), "Ki");
    EXPECT_TRUE(Strings::Has("NoTexts"));
    EXPECT_EQ(Strings::Text("NoTexts"), "");
}

TEST_F(StringsTest, MissingKeyGivesEmptyTextLoggedOnce) {
    int warnings = 0;
    // Only messages tagged Strings are counted; the comparison adds 1 or 0, so other log output
    // does not disturb the count.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view tag, std::string_view) { warnings += tag == "Strings"; });
    EXPECT_FALSE(Strings::Has("NoSuchKey"));
    EXPECT_EQ(Strings::Text("NoSuchKey"), "");
    EXPECT_EQ(Strings::Get("NoSuchKey").key, "");
    EXPECT_EQ(Strings::Format("NoSuchKey", 1, 2), "");
    // The sink refers to the local counter, so it must be taken out before the test returns.
    engine::Log::SetSink(nullptr);
    // Has, Text, Get and Format all asked for the same missing key, yet only one message is
    // logged.
    EXPECT_EQ(warnings, 1);
}

TEST_F(StringsTest, TableJoinsBothResourcesAndKeepsTheFirstOfADuplicate) {
    EXPECT_EQ(Strings::Get("GDPR_Question").Get("en"), "May we show personal ads?");
    EXPECT_EQ(Strings::Text("Greeting"), "Hello");
    // "strings-gdpr" brings texts, never languages.
    EXPECT_FALSE(Localizing::IsAvailable("de"));
    // An entry without a key is not in the table.
    for (const auto& [key, s] : Strings::All()) EXPECT_FALSE(key.empty());
}

TEST_F(StringsTest, NoBreakSpacesBecomePlainSpaces) {
    EXPECT_EQ(Strings::Text("Spaced"), "10 km");
    EXPECT_EQ(Strings::Get("Spaced").Get("fr"), "Oui !");
}

TEST_F(StringsTest, FormatsInTheCurrentLanguage) {
    Localizing::SetCurrentLanguage("ru");
    EXPECT_EQ(Strings::Format("Counted", 3, "пропуска"), "Осталось 3 пропуска");
    Localizing::SetCurrentLanguage("fr");  // no French text: English pattern
    EXPECT_EQ(Strings::Format("Counted", 3, "skips"), "3 skips left");
}

TEST_F(StringsTest, HindiIsKeptForTheShaper) {
    EXPECT_EQ(HindiCorrector::Correct("कि"), "कि");
    EXPECT_EQ(Strings::Get("Devanagari").Get("hi"), "कि");
}

TEST(LocalizedStringTest, ReadsAnyMultilingualObject) {
    auto parsed = engine::Json::Parse(R"({"en": "Track", "ru": "Трек", "de": 5, "fr": null, "es": {"x": 1}})");
    ASSERT_TRUE(parsed.ok);
    LocalizedString s(parsed.value);
    // The object holds only languages and texts, so the key stays empty.
    EXPECT_EQ(s.key, "");
    // A number counts as a text and becomes "5", while null and a nested object do not and give
    // the English one.
    EXPECT_EQ(s.Get("de"), "5");
    EXPECT_EQ(s.Get("fr"), "Track");  // not a text: falls back to English
    EXPECT_EQ(s.Get("es"), "Track");
    EXPECT_EQ(LocalizedString().ToString(), "");
    // A JSON value that is not an object gives an empty string table entry and no error.
    EXPECT_EQ(LocalizedString(engine::Json::Value("not an object")).values.size(), 0u);
}
