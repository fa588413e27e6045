// Catalogues: the records, their lookups, and the shipped resources.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "level/Info.h"
#include "level/LevelsListInfo.h"
#include "level/MyUtils.h"

namespace {
// The skin's colours as one text, to compare skins.
std::string MyUtilsHex(const SkinInfo& s) {
    // Six colours are joined in a fixed order with no separator. The ids and the remaining
    // colours, menuStarsColor for one, are left out, so two skins that differ only there still
    // give equal texts.
    std::string out;
    for (const engine::Color* c : {&s.backgroundColor, &s.menuBackColor, &s.menuFrameColor, &s.windowBackColor,
                                   &s.previewBackColor, &s.previewFrameColor})
        out += MyUtils::ColorToHex(*c);
    return out;
}

// Parses JSON that the test expects to be valid. A parse error is recorded with EXPECT, because
// ASSERT returns void and cannot be used in a function that returns a value; the test then goes on
// with whatever value the result holds.
engine::Json::Value Parsed(std::string_view text) {
    auto r = engine::Json::Parse(text);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

// Level id "2" stands in both of the first two episodes, which the lookup test relies on. Episodes
// "3" to "5" carry only an id and a "u" of 0, 2 and the text "1", so they also show what absent
// keys read as.
const char* kList = R"({"eps":[
  {"id":"1","s":"1","p":"Levels/A","t":"Title_A","lvs":[{"id":"1","p":"level_1"},{"id":"2","p":"level_2"}]},
  {"id":"2","s":"2","p":"Levels/B","t":"Title_B","u":1,"lvs":[{"id":"3","p":"l3"},{"id":"2","p":"again"}]},
  {"id":"3","u":0},{"id":"4","u":2},{"id":"5","u":"1"}]})";
}  // namespace

TEST(CatalogueTest, EpisodesAndLevelsReadTheirKeys) {
    LevelsListInfo list = LevelsListInfo::FromJSON(Parsed(kList));
    // Stops the test here on a wrong count, because the lines below index the episodes directly.
    ASSERT_EQ(list.episodes.size(), 5u);
    const EpisodeInfo& a = list.episodes[0];
    EXPECT_EQ(a.id, "1");
    EXPECT_EQ(a.skinId, "1");
    EXPECT_EQ(a.path, "Levels/A");
    EXPECT_EQ(a.title, "Title_A");
    ASSERT_EQ(a.levels.size(), 2u);
    EXPECT_EQ(a.levels[1].id, "2");
    EXPECT_EQ(a.levels[1].path, "level_2");
    EXPECT_FALSE(a.isUnderConstruction);
    // "u" is true exactly for the integer 1.
    EXPECT_TRUE(list.episodes[1].isUnderConstruction);
    // The three rejected values in turn: the integer 0, the integer 2, and the text "1", which is
    // not converted to a number for this key.
    EXPECT_FALSE(list.episodes[2].isUnderConstruction);
    EXPECT_FALSE(list.episodes[3].isUnderConstruction);
    EXPECT_FALSE(list.episodes[4].isUnderConstruction);
    // An episode without "lvs" or "t" is kept, with no levels and an empty title.
    EXPECT_TRUE(list.episodes[2].levels.empty());
    EXPECT_EQ(list.episodes[2].title, "");
}

TEST(CatalogueTest, ListLookupsScanInFileOrder) {
    LevelsListInfo list = LevelsListInfo::FromJSON(Parsed(kList));
    // The result is a position and not an id: the episode with id "2" is the second element, so
    // its index is 1. An id that matches no episode, the empty one included, gives -1.
    EXPECT_EQ(list.GetEpisodeIndex("2"), 1);
    EXPECT_EQ(list.GetEpisodeIndex("9"), -1);
    EXPECT_EQ(list.GetEpisodeIndex(""), -1);
    // A level id that occurs in two episodes is found in the first.
    EXPECT_EQ(list.GetEpisodeByLevel("2"), &list.episodes[0]);
    EXPECT_EQ(list.GetLevel("2")->path, "level_2");
    // The path is the episode's path, a slash and the level's path, so "Levels/A" and "level_2"
    // give "Levels/A/level_2". The episode is again the first that holds the id, not the one whose
    // level path is "again".
    EXPECT_EQ(list.GetLevelPath("2"), "Levels/A/level_2");
    EXPECT_EQ(list.GetLevelPath("3"), "Levels/B/l3");
    // The index counts within the level's own episode: level "3" opens the second episode and gets
    // 0, although two levels stand before it in the list.
    EXPECT_EQ(list.GetLevelIndexInEpisode("3"), 0);
    EXPECT_EQ(list.GetLevelIndexInEpisode("2"), 1);
    EXPECT_EQ(list.GetLevelIndexInEpisode("x"), -1);
    // An unknown level id gives null from the pointer lookups and an empty text from the path
    // lookup, so a caller has to check before it uses the result.
    EXPECT_EQ(list.GetEpisodeByLevel("x"), nullptr);
    EXPECT_EQ(list.GetLevel("x"), nullptr);
    EXPECT_EQ(list.GetLevelPath("x"), "");
    // Levels are counted per episode, 2 + 2, so the id that occurs twice counts twice.
    EXPECT_EQ(list.GetLevelsCount(), 4);
    // Comparison is exact and case-sensitive.
    EXPECT_EQ(list.GetEpisodeIndex(" 1"), -1);
    // A root that is an array and not an object gives a list with no episodes.
    EXPECT_TRUE(LevelsListInfo::FromJSON(Parsed("[1]")).episodes.empty());
}

TEST(CatalogueTest, SkinReadsIdsAndColours) {
    std::string error;
    SkinInfo skin(Parsed(R"({"id":"2","openLevelId":"17","backgroundSkinId":"3","nodesSkinId":"4","iconsSkinId":"5",
        "detailsSkinId":"6","charactersSkinId":"7","menuTonedImageBrightness":0.5,
        "backgroundColor":"eb4747","menuBackColor":"FF0080","menuFrameColor":"000000ff","menuStarsColor":"ffffff",
        "menuTextColor":"010203","windowBackColor":"102030","previewBackColor":"aaaaaa","previewFrameColor":"bbbbbb",
        "previewManualBackColor":"cccccc","previewManualFrameColor":"dddddd","heroLeafsWinColor":"34cd37",
        "heroLeafsLoseColor":"eb4747","heroStrokeColor":"0f2a1e"})"), &error);
    // Every colour key is present and readable in this record, so the error text stays empty. The
    // second record below shows what fills it.
    EXPECT_EQ(error, "");
    EXPECT_EQ(skin.id, "2");
    EXPECT_EQ(skin.openLevelId, "17");
    EXPECT_EQ(skin.backgroundSkinId, "3");
    EXPECT_EQ(skin.nodesSkinId, "4");
    EXPECT_EQ(skin.iconsSkinId, "5");
    EXPECT_EQ(skin.detailsSkinId, "6");
    EXPECT_EQ(skin.charactersSkinId, "7");
    EXPECT_FLOAT_EQ(skin.menuTonedImageBrightness, 0.5f);
    // Each pair of hex digits is one channel divided by 255: "eb" is 235, which gives about 0.92.
    // Six digits carry no alpha, so alpha is 1.
    EXPECT_FLOAT_EQ(skin.backgroundColor.r, 0xeb / 255.0f);
    EXPECT_FLOAT_EQ(skin.backgroundColor.g, 0x47 / 255.0f);
    EXPECT_FLOAT_EQ(skin.backgroundColor.a, 1.0f);
    // Upper-case digits are read as well: the last pair of "FF0080" is 128, about 0.5.
    EXPECT_FLOAT_EQ(skin.menuBackColor.b, 0x80 / 255.0f);
    EXPECT_EQ(skin.menuFrameColor, engine::Color(0, 0, 0, 1));  // characters after the sixth ignored
    EXPECT_EQ(skin.menuStarsColor, engine::Color::White());

    // Two colours are present but unreadable: "12345" is one digit short and "zz0000" has
    // characters that are not hex digits. The other colour keys are absent.
    SkinInfo bad(Parsed(R"({"id":"9","backgroundColor":"12345","menuBackColor":"zz0000"})"), &error);
    // One error text names several keys, so reading goes on after the first bad colour and
    // collects the rest. A bad colour gets kBadColor instead of stopping the record.
    EXPECT_NE(error.find("backgroundColor"), std::string::npos) << error;
    EXPECT_NE(error.find("menuBackColor"), std::string::npos) << error;
    EXPECT_NE(error.find("heroStrokeColor"), std::string::npos) << error;  // missing
    EXPECT_EQ(bad.backgroundColor, SkinInfo::kBadColor);
    // An absent id reads as an empty text and an absent brightness as 0.
    EXPECT_EQ(bad.openLevelId, "");
    EXPECT_FLOAT_EQ(bad.menuTonedImageBrightness, 0);
}

// Loads the shipped catalogues anew for each test and clears them afterwards. Info is reached
// through static calls, so without the Clear in TearDown one test's catalogues would still be
// there for the next. The result of Init is kept in ok_ and not asserted in SetUp, which lets the
// first test report the separate load errors.
class ShippedCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before Init, so that the catalogues come from the shipped
        // resource directory.
        engine::Resources::SetRoot(TIBERON_RESOURCE_DIR);
        ok_ = Info::Init();
    }
    void TearDown() override { Info::Clear(); }
    bool ok_ = false;
};

TEST_F(ShippedCatalogueTest, LoadsWithoutErrors) {
    EXPECT_TRUE(ok_);
    // Each load error becomes a failure of its own, so one run lists them all.
    for (const auto& e : Info::LoadErrors()) ADD_FAILURE() << e;
    EXPECT_TRUE(Info::IsInited());
}

TEST_F(ShippedCatalogueTest, CampaignShape) {
    const LevelsListInfo& preset = Info::preset();
    const LevelsListInfo& strong = Info::strong();
    ASSERT_GE(preset.episodes.size(), 4u);
    ASSERT_GE(strong.episodes.size(), 2u);
    for (const LevelsListInfo* list : {&preset, &strong}) {
        // The sets are made anew for each list: ids must be unique within the preset set and
        // within the strong set, but the same id may occur in both.
        std::set<std::string> levelIds, episodeIds;
        for (size_t i = 0; i < list->episodes.size(); ++i) {
            const EpisodeInfo& e = list->episodes[i];
            EXPECT_EQ(e.levels.size(), 16u) << e.id;
            EXPECT_TRUE(episodeIds.insert(e.id).second) << "episode id twice: " << e.id;
            EXPECT_NE(Info::GetSkin(e.skinId), nullptr) << "episode " << e.id << " skin " << e.skinId;
            EXPECT_FALSE(e.title.empty());
            EXPECT_FALSE(e.path.empty());
            // Only the last preset episode may be under construction.
            if (e.isUnderConstruction) {
                // The lists are told apart by address, which works because preset is a reference
                // to the very object the loop points to.
                EXPECT_TRUE(list == &preset && i + 1 == list->episodes.size()) << e.id;
            }
            // insert gives false in its second part when the id is already in the set. The set
            // spans all episodes of the list, because a lookup by level id would find only the
            // first of two equal ids.
            for (const auto& l : e.levels) EXPECT_TRUE(levelIds.insert(l.id).second) << "level id twice: " << l.id;
        }
    }
    // The strong set and the runner open with preset episode "2", which must exist and be playable.
    ASSERT_GE(preset.GetEpisodeIndex("2"), 0);
    // The cast relies on the assertion above: an index of -1 would turn into a huge unsigned
    // number.
    EXPECT_FALSE(preset.episodes[static_cast<size_t>(preset.GetEpisodeIndex("2"))].isUnderConstruction);
    // The levels screens give preset page k the skin k + 1.
    for (size_t i = 0; i < preset.episodes.size(); ++i) EXPECT_EQ(preset.episodes[i].skinId, std::to_string(i + 1));
    EXPECT_FALSE(Info::runnerEpisode().levels.empty());
    EXPECT_FALSE(Info::runnerEpisode().path.empty());
}

TEST_F(ShippedCatalogueTest, SkinsAreDistinctAndOpenedByTheirOwnEpisodes) {
    const auto& skins = Info::skins();
    ASSERT_GE(skins.size(), 4u);
    ASSERT_NE(Info::GetSkin("1"), nullptr);
    EXPECT_EQ(Info::GetSkin("nope"), nullptr);
    std::set<std::string> backgrounds;
    for (const auto& s : skins) {
        // A skin whose six compared colours equal those of an earlier one fails here.
        EXPECT_TRUE(backgrounds.insert(MyUtilsHex(s)).second) << "two skins with the same colours: " << s.id;
        for (const std::string* sub : {&s.backgroundSkinId, &s.nodesSkinId, &s.iconsSkinId, &s.detailsSkinId, &s.charactersSkinId})
            EXPECT_FALSE(sub->empty()) << s.id;
        // The level that opens the skin belongs to an episode that uses the skin.
        const EpisodeInfo* e = Info::preset().GetEpisodeByLevel(s.openLevelId);
        // The opening level may stand in either set. Each pointer is tested before its skinId is
        // read, since the lookup gives null for a set that lacks the level.
        const EpisodeInfo* es = Info::strong().GetEpisodeByLevel(s.openLevelId);
        EXPECT_TRUE((e && e->skinId == s.id) || (es && es->skinId == s.id)) << "skin " << s.id;
    }
}

TEST_F(ShippedCatalogueTest, EveryShippedLevelFileIsListedAndParses) {
    namespace fs = std::filesystem;
    // Holds the paths of all listed levels without extension, built the same way as GetLevelPath
    // builds them, to be matched against the files on disk.
    std::set<std::string> listed;
    auto add = [&](const EpisodeInfo& e) {
        for (const auto& l : e.levels) listed.insert(e.path + "/" + l.path);
    };
    for (const auto& e : Info::preset().episodes) add(e);
    for (const auto& e : Info::strong().episodes) add(e);
    add(Info::runnerEpisode());
    EXPECT_EQ(Info::GetRunnerLevelPath(Info::runnerEpisode().levels[0].id),
              Info::runnerEpisode().path + "/" + Info::runnerEpisode().levels[0].path);
    EXPECT_EQ(Info::GetRunnerLevel("nope"), nullptr);
    EXPECT_EQ(Info::GetRunnerLevelPath("nope"), "");

    fs::path root = fs::path(TIBERON_RESOURCE_DIR);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "Levels")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Brings a file name into the catalogue's form: relative to the root, no extension,
        // forward slashes on every platform. A file Levels/A/level_1.json under the root becomes
        // "Levels/A/level_1", which also serves as the name for LoadText.
        std::string rel = fs::relative(entry.path(), root).replace_extension().generic_string();
        // These three are the catalogues themselves and do not hold a level.
        if (rel == "Levels/preset" || rel == "Levels/strong" || rel == "Levels/runner") continue;
        if (rel.rfind("Levels/Manual/", 0) == 0) continue;  // manual pages are addressed by number
        ++files;
        EXPECT_TRUE(listed.count(rel)) << rel << " is in no catalogue";
        auto text = engine::Resources::LoadText(rel);
        ASSERT_TRUE(text) << rel;
        std::string error;
        auto level = LevelInfo::Parse(*text, &error);
        // Stops at the first file that does not parse, because the checks below dereference the
        // level.
        ASSERT_TRUE(level) << rel << ": " << error;
        ASSERT_NE(level->mainRoutine, nullptr) << rel;
        EXPECT_NE(level->mainRoutine->beginNode, nullptr) << rel;
        // Stricter than the parser, which accepts a link to 0 or to an unknown id and leaves its
        // info null. In a shipped level each link must reach a node of its routine.
        for (const auto& r : level->routines)
            for (const auto& n : r->nodes)
                for (const auto& link : n->nextNodes) EXPECT_NE(link.info, nullptr) << rel << " node " << n->id;
    }
    // Guards against a walk that finds nothing and so checks nothing. Only files that pass the
    // filters above are counted.
    EXPECT_GE(files, 4);
}
