// The credits' resource reader, the languages' own names and the web-page check of links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "screens/About.h"
#include "screens/LanguagesWindowButton.h"

namespace {

TEST(AboutTest, ReadsTheLinesAndRefusesWhatIsNoList) {
    struct Case {
        const char* text;
        std::vector<std::string> types;
    };
    // An object without a type is kept with an empty one, while numbers, strings and null in the
    // list are dropped. A missing list, a value that is no list, broken JSON and empty text all
    // give no lines instead of an error.
    const Case cases[] = {
        {R"J({"strings":[{"type":"role","value":{"en":"Code"}},{"value":{"en":"Ann"}},{"type":"copy","value":{"en":"(c)"}}]})J",
         {"role", "", "copy"}},
        {R"({"strings":[1,"x",{"type":"other","value":{"en":"Bo"}},null]})", {"other"}},
        {R"({"strings":{}})", {}},
        {R"({"lines":[]})", {}},
        {"[1,2]", {}},
        {"{not json", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> types;
        for (const auto& line : About::Parse(c.text)) types.push_back(line.type);
        EXPECT_EQ(types, c.types) << c.text;
    }
    const auto lines = About::Parse(R"({"strings":[{"type":"role","value":{"en":"Code","ru":"Код"}}]})");
    // An ASSERT, because the checks below index the first line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value.Get("ru"), "Код");
    EXPECT_EQ(lines[0].value.Get("de"), "Code");  // English where the line has no German
}

TEST(AboutTest, ALanguageWithoutItsOwnNameShowsItsCode) {
    // The table lists "xx" as a language but has no name for it, which is the case under test.
    Strings::Load(R"({"languages":["en","ru","xx"],"strings":[{"key":"LanguageName","en":"English","ru":"Русский"}]})",
                  std::nullopt);
    EXPECT_EQ(LanguagesWindowButton::NameOf("ru"), "Русский");
    EXPECT_EQ(LanguagesWindowButton::NameOf("xx"), "xx");  // not "English"
    // The strings are static state, so the small table above must not stay behind for later tests.
    Strings::Init();
}

TEST(AboutTest, OnlyWebAddressesAreOpened) {
    using engine::platform::UrlOpener;
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme matches in either case, but something must follow it. Other schemes are refused,
    // and so is a space or line break within the address. Only the check is called, so the test
    // opens nothing.
    const Case cases[] = {{"https://store.tiberon.example/a", true}, {"HTTP://www.tiberon.example/", true},
                          {"", false},          {"https://", false},          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false}, {"market://details?id=x", false},
                          {"https://a.example/x y", false}, {"https://a.example/\n", false}, {"ftp://a.example/", false}};
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsWebAddress(c.url), c.web) << c.url;
}

}  // namespace
