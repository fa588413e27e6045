// Bad level text: a failed parse with a message, or the field's default; never a crash.
#include <gtest/gtest.h>

#include "LevelTestUtil.h"
#include "level/LevelInfo.h"
#include "level/LevelLimits.h"

using leveltest::MustParse;

// Feeds broken, mis-shaped, extreme and oversized level text to LevelInfo and checks the outcome:
// a refusal with a one-line message, or a record whose unusable fields hold defaults. Text goes
// through LevelInfo::Parse, directly or by MustParse, and several tests write the result with
// GetJSON and parse it again to show that it is stable. String builders make the large texts for
// the limit and link tests. The tests share no state.
TEST(LevelBadInputTest, TextThatIsNotALevelObjectFailsWithAMessage) {
    struct Case { std::string text; const char* mentions; };
    // Columns count from 1 and point at the offending character: in {"a":1}} the surplus brace is
    // the 8th. The last text is built with an explicit length of 9, because a plain C string would
    // end at the zero byte and leave 8 valid characters.
    const Case cases[] = {
        {"", "line 1, column 1"},
        {"not a level", "not valid JSON"},
        {"{\"tsk\":[", "unexpected end of input"},
        {"{\"a\":1}}", "line 1, column 8"},
        {"{\"a\":1,\n\"b\":}", "line 2, column 5"},
        {"[{\"id\":1}]", "not a JSON object (found array)"},
        {"42", "found number"},
        {"\"text\"", "found string"},
        {"null", "found null"},
        {"{\"id\":\"\xff\"}", "not valid JSON"},
        {std::string("{\"id\":1}\0", 9), "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto level = LevelInfo::Parse(c.text, &error);
        EXPECT_FALSE(level) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << "text: " << c.text << "\nerror: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;  // one line
        EXPECT_FALSE(LevelInfo::Parse(c.text));                    // the error is optional
    }
    // The 3 set by hand would show a reset made before the text was found to be bad.
    LevelInfo kept("5");
    kept.mainRoutineId = 3;
    EXPECT_FALSE(kept.ParseText("[1]"));
    EXPECT_EQ(kept.mainRoutineId, 3);  // a failed parse leaves the record as it was
    EXPECT_FALSE(kept.loaded);
}

TEST(LevelBadInputTest, WrongShapesReadAsDefaults) {
    auto level = MustParse(leveltest::ReadFixture("wrong-shapes.json"));
    EXPECT_EQ(level->id, "");         // an object where a text is expected
    EXPECT_TRUE(level->tasks.empty());  // a number where an array is expected
    EXPECT_EQ(level->manualLevelId, 0);
    EXPECT_EQ(level->mainRoutineId, 0);  // an object where a number is expected
    ASSERT_EQ(level->routines.size(), 4u);  // one record per element, whatever its shape
    EXPECT_EQ(level->routines[0]->id, 0);
    EXPECT_TRUE(level->routines[0]->nodes.empty());
    const RoutineInfo& r = *level->routines[2];
    EXPECT_EQ(r.id, 2);  // "2" reads as 2
    EXPECT_EQ(r.beginNodeId, 0);
    EXPECT_FLOAT_EQ(r.x, 1.5f);
    EXPECT_TRUE(r.nodes.empty());  // an object where the node array is expected
    ASSERT_EQ(r.enemyWaves.size(), 1u);
    const EnemyWaveInfo& w = *r.enemyWaves[0];
    EXPECT_EQ(w.id, 3);
    EXPECT_EQ(w.type, EnemyType::None);
    EXPECT_EQ(w.startNodeId, 0);
    EXPECT_FLOAT_EQ(w.startDelay, 0);
    EXPECT_FLOAT_EQ(w.period, 0);
    EXPECT_FLOAT_EQ(w.speed, 0);
    EXPECT_TRUE(w.immortal);  // "1" reads as the integer 1
    EXPECT_FALSE(r.details[0]->showHand);
    EXPECT_FLOAT_EQ(r.details[0]->height, 2.5f);

    const NodeInfo& n = *level->routines[3]->nodes[0];
    EXPECT_EQ(n.type, NodeType::None);
    EXPECT_FLOAT_EQ(n.x, 1.0f);  // true reads as 1
    ASSERT_EQ(n.nextNodes.size(), 3u);
    EXPECT_EQ(n.nextNodes[0].id, 0);  // a number where a link object is expected
    EXPECT_EQ(n.nextNodes[1].id, 0);
    EXPECT_EQ(n.nextNodes[1].pathEndType, PathEndType::None);
    // A link back to its own node: info points at the very record in the list, not at a copy.
    EXPECT_EQ(n.nextNodes[2].info, &n);
    EXPECT_EQ(n.kind, "");
    EXPECT_EQ(n.value, "3");
    EXPECT_EQ(n.flip, NodeFlip::Default);  // codes are case-sensitive
    EXPECT_FLOAT_EQ(n.rotation, 90);
    EXPECT_EQ(n.skinId, 4);
    // Whatever was read writes valid level text that reads back the same.
    auto again = MustParse(level->GetJSON());
    // Compares two writings with each other and not with the fixture, whose wrong-shaped fields
    // already became defaults in the first.
    EXPECT_EQ(again->GetJSON(), level->GetJSON());
}

TEST(LevelBadInputTest, NonObjectJsonThroughFromJsonGivesAnEmptyLoadedLevel) {
    for (const char* text : {"[1,2]", "3", "null", "\"x\""}) {
        // Parse refuses such texts, but FromJSON takes a value that is already parsed and gives a
        // level that counts as loaded, with empty lists.
        auto value = engine::Json::Parse(text).value;
        auto level = LevelInfo::FromJSON(value);
        ASSERT_TRUE(level);
        EXPECT_TRUE(level->loaded);
        EXPECT_TRUE(level->routines.empty());
        EXPECT_TRUE(level->tasks.empty());
    }
}

// An integer outside the range of int gives the field's default instead of wrapping: b 2147483648
// is one past the largest int and reads as 0, while id -2147483648 is the lowest int and is kept.
// A skin of 1e20 falls back to 1, not 0.
TEST(LevelBadInputTest, ExtremeNumbersNeverOverflow) {
    auto level = MustParse(R"({"mr":99999999999,"rtn":[{"id":-2147483648,"b":2147483648,"nod":[
        {"id":1e300,"x":-1e300,"y":1e-300,"s":1e20,"nxt":[{"id":-1e20}]}],
        "enm":[{"id":2147483647,"i":1.9}]}]})");
    EXPECT_EQ(level->mainRoutineId, 0);
    const RoutineInfo& r = *level->routines[0];
    EXPECT_EQ(r.id, -2147483648);
    EXPECT_EQ(r.beginNodeId, 0);
    EXPECT_EQ(r.nodes[0]->id, 0);
    // 1e300 is beyond the range of a float and 1e-300 is below its smallest step, so both end as
    // 0.
    EXPECT_FLOAT_EQ(r.nodes[0]->x, 0);
    EXPECT_FLOAT_EQ(r.nodes[0]->y, 0);
    EXPECT_EQ(r.nodes[0]->skinId, 1);
    EXPECT_EQ(r.lastEnemyWaveId, 2147483647);
    EXPECT_TRUE(r.enemyWaves[0]->immortal);  // 1.9 read as an integer is 1
    auto again = MustParse(level->GetJSON());
    EXPECT_EQ(again->GetJSON(), level->GetJSON());
}

// A reader that calls itself for each bracket would need 20000 frames here, so this checks that
// such text does not exhaust the stack.
TEST(LevelBadInputTest, DeepNestingIsHarmless) {
    std::string deep(20000, '[');
    deep += std::string(20000, ']');
    std::string text = "{\"tsk\":" + deep + ",\"rtn\":[{\"nod\":[{\"nxt\":" + deep + "}]}]}";
    auto level = LevelInfo::Parse(text);
    ASSERT_TRUE(level);
    // The outer bracket pair is the task list; its one element is the remaining 19999 pairs, which
    // is no object but still gives a record. The links work the same way.
    EXPECT_EQ(level->tasks.size(), 1u);
    EXPECT_EQ(level->routines[0]->nodes[0]->nextNodes.size(), 1u);
}

namespace {
// `n` copies of `item`, comma separated (each "#" replaced by its number, from 1).
std::string Repeat(size_t n, const std::string& item) {
    std::string out;
    for (size_t i = 1; i <= n; ++i) {
        if (i > 1) out += ',';
        std::string one = item;
        // The search resumes at the number just put in, which holds no #, so it ends. Repeat(2,
        // {"id":#}) gives {"id":1},{"id":2}.
        for (size_t at = one.find('#'); at != std::string::npos; at = one.find('#', at)) one.replace(at, 1, std::to_string(i));
        out += one;
    }
    return out;
}
std::string Routines(const std::string& inner) { return "{\"mr\":1,\"rtn\":[" + inner + "]}"; }
// Puts the nodes in a single routine with id 1 that begins at node 1, hence the "routine 1" in the
// messages expected below.
std::string Nodes(const std::string& inner) { return Routines("{\"id\":1,\"b\":1,\"nod\":[" + inner + "]}"); }
std::string Letters(size_t n, const std::string& letter = "a") {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += letter;
    return out;
}
}  // namespace

TEST(LevelBadInputTest, TextPastTheLimitsIsRefusedWithOneLine) {
    struct Case {
        std::string text;
        const char* mentions;  // null: within the limits, so it reads
    };
    const std::string node = R"({"id":#,"t":"o","nxt":[{"id":1}]})";
    // Left open inside a text value, which the letters fill and "} closes with 2 bytes.
    // Subtracting 2 makes the whole exactly 8388608 bytes, subtracting 1 makes it 8388609.
    const std::string padded = R"({"mr":1,"rtn":[],"pad":")";
    // Five routines of 4001 nodes each stay below the 5000 of a single routine but add up to
    // 20005, so that case reaches the level's own total. Text lengths count characters: 256
    // two-byte letters are 512 bytes and still read.
    const Case cases[] = {
        {padded + Letters(LevelLimits::kMaxTextBytes - padded.size() - 2) + "\"}", nullptr},
        {padded + Letters(LevelLimits::kMaxTextBytes - padded.size() - 1) + "\"}", "level text is too big (8388609 bytes, at most 8388608)"},
        {Routines(Repeat(500, R"({"id":#})")), nullptr},
        {Routines(Repeat(501, R"({"id":#})")), "level has 501 routines (at most 500)"},
        {Nodes(Repeat(5000, node)), nullptr},
        {Nodes(Repeat(5001, node)), "routine 1 has 5001 nodes (at most 5000)"},
        {Routines(Repeat(5, "{\"id\":#,\"nod\":[" + Repeat(4001, "{}") + "]}")), "level has 20005 nodes (at most 20000)"},
        {Nodes("{\"id\":7,\"t\":\"pl\",\"nxt\":[" + Repeat(65, R"({"id":1})") + "]}"), "node 7 of routine 1 has 65 links (at most 64)"},
        {Routines("{\"id\":2,\"enm\":[" + Repeat(1001, R"({"id":#,"t":"b","n":1,"p":1})") + "]}"), "routine 2 has 1001 enemy waves (at most 1000)"},
        {Routines("{\"id\":2,\"dtl\":[" + Repeat(5001, R"({"id":#})") + "]}"), "routine 2 has 5001 details (at most 5000)"},
        {"{\"tsk\":[" + Repeat(101, R"({"t":"cb","c":">","v":1})") + "]}", "level has 101 tasks (at most 100)"},
        {"{\"id\":\"" + Letters(256) + "\"}", nullptr},
        {"{\"id\":\"" + Letters(256, "\xc3\xa9") + "\"}", nullptr},  // 256 characters of two bytes
        {"{\"id\":\"" + Letters(257) + "\"}", "level: \"id\" is 257 characters long (at most 256)"},
        {Nodes(R"({"id":3,"t":"a","k":"sw","v":")" + Letters(4097) + "\"}"), "node 3 of routine 1: \"v\" is 4097 characters long (at most 4096)"},
        {Nodes(R"({"id":3,"k":")" + Letters(4097) + "\"}"), "node 3 of routine 1: \"k\" is 4097 characters"},
        {Routines(R"({"id":1,"dtl":[{"id":4,"t":"c","txt":")" + Letters(4097) + "\"}]}"), "detail 4 of routine 1: \"txt\" is 4097"},
        {Routines(R"({"id":1,"dtl":[{"id":4,"t":"c","k":")" + Letters(4096) + "\"}]}"), nullptr},
    };
    for (const auto& c : cases) {
        std::string error;
        auto level = LevelInfo::Parse(c.text, &error);
        // Shows only the first 80 bytes, since a failure message could otherwise carry more than 8
        // million.
        const std::string shown = c.text.substr(0, 80) + "... (" + std::to_string(c.text.size()) + " bytes)";
        if (!c.mentions) {
            EXPECT_TRUE(level) << shown << ": " << error;
            continue;
        }
        EXPECT_FALSE(level) << shown;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << shown << "\nerror: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(LevelBadInputTest, LinksOfManyNodesResolveToTheFirstNodeOfTheirId) {
    // Links and the begin node are looked up through an index: the same answers as a search
    // from the start of the list, duplicates and missing ids included.
    auto level = MustParse(Nodes(Repeat(3000, R"({"id":#,"t":"o","nxt":[{"id":#},{"id":1},{"id":9999}]})") +
                                 R"(,{"id":2,"t":"e"})"));
    const RoutineInfo& r = *level->routines[0];
    ASSERT_EQ(r.nodes.size(), 3001u);
    EXPECT_EQ(r.beginNode, r.nodes[0].get());
    // Stops before the extra node at index 3000, which has no links to index. No node has the id
    // 9999, so that link stays in the list with a null pointer.
    for (size_t i = 0; i < 3000; ++i) {
        const NodeInfo& n = *r.nodes[i];
        EXPECT_EQ(n.nextNodes[0].info, &n);
        EXPECT_EQ(n.nextNodes[1].info, r.nodes[0].get());
        EXPECT_EQ(n.nextNodes[2].info, nullptr);
    }
    EXPECT_EQ(r.nodes[0]->nextNodes[0].info, r.GetNodeById(1));
    // Id 2 is held by index 1 and index 3000; an index filled by overwriting would give the later
    // one.
    EXPECT_EQ(r.nodes[1]->nextNodes[0].info, r.nodes[1].get()) << "id 2 twice: the first one";
}
