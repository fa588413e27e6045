#include <gtest/gtest.h>

#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "LocalizationFixture.h"

class LocalizingTest : public LocalizationFixture {};

TEST_F(LocalizingTest, LanguagesComeFromTheTableInOrder) {
    Localizing::Init("");
    EXPECT_EQ(Localizing::availableLanguages(), (std::vector<std::string>{"en", "ru", "fr"}));
    EXPECT_EQ(Localizing::currentLanguage(), "en");
}

TEST_F(LocalizingTest, PicksTheLanguageByChoiceThenDeviceThenEnglish) {
    struct Case { const char* saved; const char* device; const char* expected; };
    const Case cases[] = {
        {nullptr, "ru", "ru"},  // device language the table offers
        {nullptr, "de", "en"},  // device language it does not offer
        {nullptr, "", "en"},    // device language unknown
        {"fr", "ru", "fr"},     // the player's choice wins over the device
        {"it", "ru", "en"},     // a saved choice the table does not offer is ignored
        {"", "ru", "ru"},       // an empty saved value counts as no choice
    };
    for (const auto& c : cases) {
        Prefs().DeleteAll();
        if (c.saved) Prefs().SetString("Language", c.saved);
        Localizing::Init(c.device);
        EXPECT_EQ(Localizing::currentLanguage(), c.expected) << (c.saved ? c.saved : "-") << "/" << c.device;
    }
}

TEST_F(LocalizingTest, DeviceLanguageIsNeverStored) {
    Localizing::Init("ru");
    EXPECT_EQ(Localizing::currentLanguage(), "ru");
    EXPECT_FALSE(Prefs().HasKey("Language"));
    // A later change of the device setting is followed until the player picks a language.
    Localizing::Init("fr");
    EXPECT_EQ(Localizing::currentLanguage(), "fr");
}

TEST_F(LocalizingTest, ChangingTheLanguageStoresItAndAnnouncesOnce) {
    Localizing::Init("");
    int changes = 0;
    std::string seen;
    engine::ScopedConnection c = Localizing::OnLanguageChange().Add([&] {
        ++changes;
        seen = Strings::Text("Greeting");
    });

    Localizing::SetCurrentLanguage("en");  // already current
    Localizing::SetCurrentLanguage("de");  // not in the table
    Localizing::SetCurrentLanguage("");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Prefs().HasKey("Language"));

    Localizing::SetCurrentLanguage("ru");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, "Привет");  // handlers already read the new language
    EXPECT_EQ(Prefs().GetString("Language"), "ru");

    // The choice survives a restart even on a device set to another language.
    Localizing::Init("fr");
    EXPECT_EQ(Localizing::currentLanguage(), "ru");
}

TEST_F(LocalizingTest, BrokenTableLeavesEnglishAndEmptyTexts) {
    engine::Resources::SetRoot(std::filesystem::path(TIBERON_TEST_DATA_DIR) / "localization" / "broken");
    Prefs().SetString("Language", "ru");
    Localizing::Init("ru");
    EXPECT_TRUE(Localizing::availableLanguages().empty());
    EXPECT_EQ(Localizing::currentLanguage(), "en");
    EXPECT_EQ(Strings::Text("Greeting"), "");
    Localizing::SetCurrentLanguage("ru");  // nothing to switch to
    EXPECT_EQ(Localizing::currentLanguage(), "en");
    EXPECT_EQ(Prefs().GetString("Language"), "ru");  // the player's choice is kept for a good table
}
