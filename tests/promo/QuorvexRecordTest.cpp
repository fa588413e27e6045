// The catalogue of our other games without a network: its record, its reading, where the
// pop-up goes, the addresses of its pictures and the pop-up's one-line title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "promo/CrossPromoWindow.h"
#include "promo/Quorvex.h"

namespace {

TEST(QuorvexRecordTest, ReadsAndWritesTheRecord) {
    struct Case {
        const char* text;
        bool ok;
        int r;
        std::vector<std::string> cp;
    };
    const Case cases[] = {
        {"", true, 0, {}},
        {"{}", true, 0, {}},
        {R"({"r":3})", true, 3, {}},
        {R"({"cp":"a,b"})", true, 0, {"a", "b"}},
        {R"({"r":7,"cp":"a,,b,"})", true, 7, {"a", "b"}},
        {R"({"r":"x","cp":5})", true, 0, {}},  // wrong types read as their defaults
        {R"({"r":-4})", true, 0, {}},
        {"garbage", false, 0, {}},
        {"[1]", false, 0, {}},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        const auto record = Quorvex::ReadRecord(c.text, &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(record.r, c.r) << c.text;
        EXPECT_EQ(record.cp, c.cp) << c.text;
    }
    EXPECT_EQ(Quorvex::WriteRecord({3, {"a", "b"}}), R"({"r":3,"cp":"a,b"})");
    EXPECT_EQ(Quorvex::WriteRecord({0, {}}), R"({"r":0,"cp":""})");
    // Ids with a quote or a backslash come back as they went.
    const Quorvex::Record odd{5, {"say \"hi\"", R"(back\slash)", "ünï"}};
    const auto back = Quorvex::ReadRecord(Quorvex::WriteRecord(odd));
    EXPECT_EQ(back.r, 5);
    EXPECT_EQ(back.cp, odd.cp);
}

const char* kCatalogue = R"({"revision":4,"games":[
  {"id":"tiberon","crossPromo":"b","title":{"en":"Us"}},
  {"id":"a","title":{"en":"A","ru":"А"},"image":{"url":{"en":"a.png"},"width":"wide","height":40}},
  7,
  {"id":"b","title":{"ru":"Б"},"link":{"en":"https://store.tiberon.example/b"}},
  "x"
]})";

TEST(QuorvexRecordTest, ParsesTheCatalogue) {
    std::string error;
    auto c = Quorvex::Parse(kCatalogue, "tiberon", &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->revision, 4);
    ASSERT_EQ(c->descriptions.size(), 2u);  // our own entry and the non-objects left out
    EXPECT_EQ(c->descriptions[0].id, "a");
    EXPECT_EQ(c->descriptions[0].image.width, 0);  // wrong type: 0
    EXPECT_EQ(c->descriptions[0].image.height, 40);
    EXPECT_EQ(c->descriptions[1].title.Get("en"), "");  // no English: empty
    ASSERT_TRUE(c->current);
    ASSERT_TRUE(c->crossPromo);
    EXPECT_EQ(c->crossPromo->id, "b");

    // A promoted id that is not listed, or holds a comma, promotes nothing.
    for (const char* promoted : {"nobody", "a,b", ""}) {
        std::string text = kCatalogue;
        text.replace(text.find("\"crossPromo\":\"b\""), 16, std::string("\"crossPromo\":\"") + promoted + "\"");
        auto other = Quorvex::Parse(text, "tiberon", &error);
        ASSERT_TRUE(other);
        EXPECT_FALSE(other->crossPromo) << promoted;
    }
    // Without our own entry nothing is promoted and every game is listed.
    auto foreign = Quorvex::Parse(kCatalogue, "elsewhere", &error);
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->descriptions.size(), 3u);
    EXPECT_FALSE(foreign->current);
    EXPECT_FALSE(foreign->crossPromo);

    // What is no catalogue is refused whole.
    for (const char* bad : {"", "null", "[]", R"({"revision":1})", R"({"games":{}})", "{\"games\":[", "<html>"}) {
        error.clear();
        EXPECT_FALSE(Quorvex::Parse(bad, "tiberon", &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // At most fifty games are read.
    std::string many = R"({"games":[)";
    for (int i = 0; i < 80; ++i) many += (i ? "," : "") + std::string(R"({"id":"g)") + std::to_string(i) + "\"}";
    many += "]}";
    auto capped = Quorvex::Parse(many, "tiberon", &error);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->descriptions.size(), Quorvex::kMaxGames);
}

TEST(QuorvexRecordTest, DecidesWhereThePopUpGoes) {
    using P = Quorvex::PopUp;
    struct Case {
        bool promoted, visited, shown;
        const char* scene;
        bool loading;
        P want;
    };
    const Case cases[] = {
        {true, false, false, "Lobby", false, P::Now},
        {true, false, false, "Lobby", true, P::AtLobbyLoad},  // the lobby is still loading
        {true, false, false, "Intro", false, P::AtLobbyLoad},
        {true, false, false, "Level", true, P::AtLobbyLoad},
        {true, true, false, "Lobby", false, P::Never},   // followed once: never again
        {true, false, true, "Lobby", false, P::Never},   // once a run
        {false, false, false, "Lobby", false, P::Never},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Quorvex::DecidePopUp(c.promoted, c.visited, c.shown, c.scene, c.loading), c.want)
            << c.scene << " loading " << c.loading << " visited " << c.visited << " shown " << c.shown;
}

TEST(QuorvexRecordTest, ResolvesPictureAddressesSafely) {
    const std::string https = "https://games.tiberon.example/gamesdata/quorvex/quorvexandroid.json";
    const std::string http = "http://127.0.0.1:8080/gamesdata/quorvex/quorvexandroid.json";
    const std::string file = "file:Promo/gamesdata/quorvex/quorvexandroid.json";
    struct Case {
        const std::string* base;
        const char* address;
        const char* want;
    };
    const Case cases[] = {
        {&https, "pictures/a.png", "https://games.tiberon.example/gamesdata/quorvex/pictures/a.png"},
        {&https, "/img/a.png", "https://games.tiberon.example/img/a.png"},
        {&https, "https://cdn.tiberon.example/a.png", "https://cdn.tiberon.example/a.png"},
        {&https, "http://cdn.tiberon.example/a.png", ""},   // no stepping down from HTTPS
        {&https, "file:///etc/passwd", ""},
        {&https, "javascript:alert(1)", ""},
        {&https, "../../secret.png", ""},
        {&https, "", ""},
        {&http, "http://127.0.0.1:8080/a.png", "http://127.0.0.1:8080/a.png"},  // the catalogue's own scheme
        {&http, "a.png", "http://127.0.0.1:8080/gamesdata/quorvex/a.png"},
        {&file, "pictures/a.png", "file:Promo/gamesdata/quorvex/pictures/a.png"},
        {&file, "file:/etc/x.png", "file:/etc/x.png"},  // still checked by the file reader
    };
    for (const Case& c : cases) EXPECT_EQ(Quorvex::ResolveAddress(*c.base, c.address), c.want) << c.address;
    EXPECT_EQ(Quorvex::CatalogueUrl(""), "");
    EXPECT_EQ(Quorvex::CatalogueUrl("https://h.example"), "https://h.example/gamesdata/quorvex/quorvexandroid.json");
    EXPECT_EQ(Quorvex::CatalogueUrl("file:Promo/"), "file:Promo/gamesdata/quorvex/quorvexandroid.json");
}

TEST(QuorvexRecordTest, ThePopUpTitleIsOneLine) {
    EXPECT_EQ(CrossPromoWindow::OneLine("Orbit\nCartographer"), "Orbit Cartographer");
    EXPECT_EQ(CrossPromoWindow::OneLine("a\r\nb\rc"), "a b c");
    EXPECT_EQ(CrossPromoWindow::OneLine("plain"), "plain");
}

}  // namespace
