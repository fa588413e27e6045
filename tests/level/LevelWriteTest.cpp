// Writers of level text (writing order), byte for byte, and the two mended faults.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "LevelTestUtil.h"
#include "engine/Invariant.h"
#include "level/Info.h"
#include "level/LevelInfo.h"

using leveltest::MustParse;
using leveltest::OneNodeLevel;

// Checks the text that level records write, byte for byte where the form is fixed and otherwise by
// parsing it and writing it again. Text usually goes through MustParse into records and out
// through GetJSON; some tests set fields by hand to reach values a text cannot give. The second
// writing must equal the first, so that repeated reads and writes do not change a level. The tests
// share no state.
TEST(LevelWriteTest, TemplateWritesItsThirteenLines) {
    const std::vector<std::string> lines = {
        "{",
        "\"id\":\"\",",
        "\"tsk\":[{\"t\":\"mw\",\"c\":\"<\",\"v\":100},{\"t\":\"bl\",\"c\":\">\",\"v\":50},{\"t\":\"pt\",\"c\":\"<\",\"v\":60}],",
        "\"mr\":1,",
        "\"rtn\":[",
        "{\"id\":1,\"b\":1,",
        "\"nod\":[",
        "{\"id\":1,\"t\":\"b\",\"x\":0,\"y\":0,\"nxt\":[{\"id\":0,\"e\":\"a\"}]}",
        "],",
        "\"dtl\":[],",
        "\"enm\":[",
        "]}",
        "]}",
    };
    // Newlines stand between the lines and none follows the last. The opening brace and the id
    // line take the first 11 bytes, so cutting those and putting the brace line back gives the
    // shared form.
    std::string expected;
    for (size_t i = 0; i < lines.size(); ++i) expected += lines[i] + (i + 1 < lines.size() ? "\n" : "");
    auto level = Info::GetEditorLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetJSON(), expected);
    // The shared text is the same without the id line.
    EXPECT_EQ(level->GetSharedJSON(), "{\n" + expected.substr(std::strlen("{\n\"id\":\"\",\n")));
    EXPECT_EQ(level->GetJSON(true), level->GetSharedJSON());
    // The template file of the test data is the same text.
    EXPECT_EQ(leveltest::ReadFixture("template.json"), Info::kEditorLevelTemplate);
}

TEST(LevelWriteTest, TemplateRecordsAreABeginNodeAndThreeTasks) {
    auto level = Info::GetEditorLevel();
    ASSERT_EQ(level->tasks.size(), 3u);
    EXPECT_EQ(level->tasks[0]->type, TaskType::MoveWay);
    EXPECT_EQ(level->tasks[0]->compare, CompareType::Less);
    EXPECT_FLOAT_EQ(level->tasks[0]->value, 100);
    EXPECT_EQ(level->tasks[1]->type, TaskType::BatteryLevel);
    EXPECT_EQ(level->tasks[2]->type, TaskType::PlayTime);
    ASSERT_NE(level->mainRoutine, nullptr);
    ASSERT_NE(level->mainRoutine->beginNode, nullptr);
    EXPECT_EQ(level->mainRoutine->beginNode->type, NodeType::Begin);
    ASSERT_EQ(level->mainRoutine->beginNode->nextNodes.size(), 1u);
    // The one link names id 0, which no node has, so it stays in the list with a null pointer.
    EXPECT_EQ(level->mainRoutine->beginNode->nextNodes[0].info, nullptr);
    // Each call gives a new record.
    EXPECT_NE(Info::GetEditorLevel().get(), level.get());
    std::string error;
    EXPECT_FALSE(Info::GetEditorLevel("{", &error));
    EXPECT_FALSE(error.empty());
}

TEST(LevelWriteTest, EmptyRoutineAndNoWavesWriteAdjacentLines) {
    auto level = MustParse(R"({"id":"x","mr":3,"rtn":[{"id":3,"b":1}]})");
    // Empty node and wave lists still break the line between their brackets, while empty tasks and
    // details stay on one line as [].
    EXPECT_EQ(level->GetJSON(), "{\n\"id\":\"x\",\n\"tsk\":[],\n\"mr\":3,\n\"rtn\":[\n"
                                "{\"id\":3,\"b\":1,\n\"nod\":[\n],\n\"dtl\":[],\n\"enm\":[\n]}\n]}");
    LevelInfo empty("e");
    EXPECT_EQ(empty.GetJSON(), "{\n\"id\":\"e\",\n\"tsk\":[],\n\"mr\":0,\n\"rtn\":[\n]}");
}

TEST(LevelWriteTest, NodeWritesOptionalPiecesOnlyWhenSet) {
    struct Case { const char* in; const char* out; };
    // Id, type, position and links are written in each case, even when zero or empty; f, r, k and
    // v follow only when set. In the third case the number 2 comes back as the text "2", because v
    // is held as text. In the fourth, r 0 and s 5 leave no trace, and in the fifth neither does
    // the empty k.
    const Case cases[] = {
        {R"({"id":1,"t":"zz","x":1,"y":2})", R"({"id":1,"t":"","x":1,"y":2,"nxt":[]})"},
        {R"({"id":2,"t":"a","k":"su","v":"1.5","x":-0.5,"y":0.25,"nxt":[{"id":3,"e":"a"},{"id":0}]})",
         R"({"id":2,"t":"a","x":-0.5,"y":0.25,"nxt":[{"id":3,"e":"a"},{"id":0}],"k":"su","v":"1.5"})"},
        {R"({"id":3,"t":"l","f":"h","r":90,"v":2})", R"({"id":3,"t":"l","x":0,"y":0,"nxt":[],"f":"h","r":90,"v":"2"})"},
        {R"({"id":4,"t":"t","f":"l","r":0,"s":5})", R"({"id":4,"t":"t","x":0,"y":0,"nxt":[],"f":"l"})"},
        {R"({"id":5,"t":"ue","f":"v","r":-12.5,"k":""})", R"({"id":5,"t":"ue","x":0,"y":0,"nxt":[],"f":"v","r":-12.5})"},
    };
    for (const auto& c : cases) {
        auto level = MustParse(OneNodeLevel(c.in));
        EXPECT_EQ(level->routines[0]->nodes[0]->GetJSON(), c.out) << c.in;
    }
}

TEST(LevelWriteTest, WaveAndTaskWriters) {
    // Unlike a node's optional pieces, a wave's n, d, p and s are written as 0 when the input
    // lacks them; only i is left out, unless the wave is immortal.
    auto level = MustParse(R"({"tsk":[{"t":"pt","c":">=","v":12.5}],"mr":1,"rtn":[{"id":1,"enm":[
        {"id":1,"t":"b","n":2,"d":0.5,"p":1.5,"s":2.5,"i":1},{"id":2,"t":"g","n":3,"i":2},{"id":3,"t":"?"}]}]})");
    const auto& waves = level->routines[0]->enemyWaves;
    EXPECT_EQ(waves[0]->GetJSON(), R"({"id":1,"t":"b","n":2,"d":0.5,"p":1.5,"s":2.5,"i":1})");
    EXPECT_EQ(waves[1]->GetJSON(), R"({"id":2,"t":"g","n":3,"d":0,"p":0,"s":0})");  // "i":2 is not immortal
    EXPECT_EQ(waves[2]->GetJSON(), R"({"id":3,"t":"","n":0,"d":0,"p":0,"s":0})");
    EXPECT_EQ(level->tasks[0]->GetJSON(), R"({"t":"pt","c":">=","v":12.5})");
    EXPECT_EQ(TaskInfo().GetJSON(), R"({"t":"cb","c":">","v":1})");
    EXPECT_EQ(TaskInfo(TaskType::None, CompareType::Equal, 0).GetJSON(), R"({"t":"","c":"=","v":0})");
    // No code belongs to the values 7 and 5, so both are written as empty texts and the line stays
    // valid JSON.
    EXPECT_EQ(TaskInfo(static_cast<TaskType>(7), static_cast<CompareType>(5), 2).GetJSON(), R"({"t":"","c":"","v":2})");
}

TEST(LevelWriteTest, FloatsUseTheSevenDigitGeneralForm) {
    struct Case { float value; const char* text; };
    // An exponent appears once the value reaches 1E+07 or falls to 1E-05: 1234567 and 0.0001 stay
    // plain, while 12345678 is rounded to 1.234568E+07. Negative zero loses its sign. The lowest
    // float is rounded toward zero, so it is still in range when read back.
    const Case cases[] = {
        {0.1f, "0.1"},       {12345678.0f, "1.234568E+07"}, {2.5f, "2.5"},   {-1.25f, "-1.25"}, {0.0f, "0"},
        {-0.0f, "0"},        {100.0f, "100"},               {1e7f, "1E+07"}, {1e-5f, "1E-05"},  {0.0001f, "0.0001"},
        {1234567.0f, "1234567"}, {-3.4028235e38f, "-3.402823E+38"}, {1.0f / 3.0f, "0.3333333"},
    };
    for (const auto& c : cases) {
        LevelInfo level;
        level.tasks.push_back(std::make_shared<TaskInfo>(TaskType::MoveWay, CompareType::Less, c.value));
        std::string text = level.tasks[0]->GetJSON();
        EXPECT_EQ(text, std::string(R"({"t":"mw","c":"<","v":)") + c.text + "}") << c.value;
        // Written, read and written again: the same text.
        auto reread = MustParse("{\"tsk\":[" + text + "]}");
        // Compares texts and not floats, since 0.3333333 reads as a slightly smaller float than a
        // third.
        EXPECT_EQ(reread->tasks[0]->GetJSON(), text);
    }
}

TEST(LevelWriteTest, FloatsRoundTripStablyOverManyValues) {
    // Every float written and read back writes the same text again; the value read is the
    // value written rounded to 7 significant digits.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps by definition, and the fixed start gives the same values on
        // each run, so a failure can be repeated.
        state = state * 1664525u + 1013904223u;
        float f;
        unsigned bits = state;
        // Taking the bits as a float spreads the values over both signs and a wide range of
        // exponents; a numeric conversion would give only whole, positive numbers.
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        std::string once = engine::Invariant::FormatFloat(f);
        auto level = MustParse(OneNodeLevel("{\"id\":1,\"x\":" + once + "}"));
        float back = level->routines[0]->nodes[0]->x;
        EXPECT_EQ(engine::Invariant::FormatFloat(back), once) << f;
        // Rounding to 7 digits moves a value by at most 5e-7 of itself, so 1e-6 leaves room: for
        // 2.5 the margin is 2.5e-6. The added 1e-38 covers the tiniest floats, where the relative
        // part shrinks to nothing.
        EXPECT_NEAR(back, f, std::fabs(f) * 1e-6f + 1e-38f) << f;
    }
}

TEST(LevelWriteTest, NonFiniteFloatsWriteZeroSoTheTextStaysJson) {
    NodeInfo node;
    node.x = std::numeric_limits<float>::quiet_NaN();
    node.y = -std::numeric_limits<float>::infinity();
    node.rotation = std::numeric_limits<float>::infinity();
    // The r piece appears although it shows 0: a rotation of 0 is left out, but infinity becomes 0
    // only when it is formatted.
    EXPECT_EQ(node.GetJSON(), R"({"id":0,"t":"","x":0,"y":0,"nxt":[],"r":0})");
    // Numbers too large for a float, or non-finite texts, read as 0.
    auto level = MustParse(OneNodeLevel(R"({"id":1,"x":1e39,"y":"nan","r":"-inf"})"));
    // 1e39 is past the largest float, about 3.4e38. Number fields also accept a number given as
    // text, so "nan" and "-inf" must be turned down or they would enter the record that way.
    EXPECT_EQ(level->routines[0]->nodes[0]->x, 0.0f);
    EXPECT_EQ(level->routines[0]->nodes[0]->y, 0.0f);
    EXPECT_EQ(level->routines[0]->nodes[0]->rotation, 0.0f);
}

// Mended fault 1: texts are escaped, so a value with a quote or a backslash survives.
TEST(LevelWriteTest, TextsAreEscapedAndSurviveARoundTrip) {
    auto level = MustParse(leveltest::ReadFixture("escape.json"));
    EXPECT_EQ(level->id, "say \"hi\"\\now");
    const NodeInfo& node = *level->routines[0]->nodes[0];
    EXPECT_EQ(node.kind, "su\\x");
    EXPECT_EQ(node.value, "1,\"2\"\n\x01");
    std::string text = level->GetJSON();
    EXPECT_NE(text.find(R"("id":"say \"hi\"\\now",)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("k":"su\\x","v":"1,\"2\"\u000a\u0001")"), std::string::npos) << text;
    auto again = MustParse(text);
    EXPECT_EQ(again->id, level->id);
    EXPECT_EQ(again->routines[0]->nodes[0]->kind, node.kind);
    EXPECT_EQ(again->routines[0]->nodes[0]->value, node.value);
    EXPECT_EQ(again->GetJSON(), text);
    // Ordinary text, UTF-8 included, is byte-identical to the Part's form.
    auto plain = MustParse(OneNodeLevel(R"({"id":1,"t":"a","k":"sw","v":"1,2,3 \u00e9"})"));
    EXPECT_EQ(plain->routines[0]->nodes[0]->GetJSON(), "{\"id\":1,\"t\":\"a\",\"x\":0,\"y\":0,\"nxt\":[],\"k\":\"sw\",\"v\":\"1,2,3 \xc3\xa9\"}");
}

// Mended fault 2: "b" writes the routine's beginNodeId.
TEST(LevelWriteTest, RoutineWritesItsBeginNodeId) {
    // The begin node 4 differs from the routine's id 1, and node 1 exists as an end node, so
    // writing the routine's id for b would lead to a wrong begin node and not merely a missing
    // one.
    auto level = MustParse(R"({"mr":1,"rtn":[{"id":1,"b":4,"nod":[{"id":4,"t":"b"},{"id":1,"t":"e"}]}]})");
    std::string text = level->GetJSON();
    EXPECT_NE(text.find("{\"id\":1,\"b\":4,\n"), std::string::npos) << text;
    auto again = MustParse(text);
    ASSERT_NE(again->mainRoutine->beginNode, nullptr);
    EXPECT_EQ(again->mainRoutine->beginNode->id, 4);
    EXPECT_EQ(again->mainRoutine->beginNode->type, NodeType::Begin);
}

TEST(LevelWriteTest, DetailsAndRoutinePlacementAreNeverWritten) {
    auto level = MustParse(R"({"mr":1,"rtn":[{"id":1,"b":1,"x":3,"y":4,"z":5,"o":6,"dtl":[{"id":1,"t":"c"}]}]})");
    std::string text = level->GetJSON();
    EXPECT_NE(text.find("\"dtl\":[],"), std::string::npos);
    // Searching the whole text for x works only because the routine has no nodes; a node would
    // write an x of its own.
    EXPECT_EQ(text.find("\"x\""), std::string::npos);
    EXPECT_EQ(text.find("\"o\""), std::string::npos);
    EXPECT_EQ(level->routines[0]->sortingOrder, 6);
    EXPECT_FLOAT_EQ(level->routines[0]->z, 5);
}

TEST(LevelWriteTest, TheManualPageSurvivesAReadAndAWrite) {
    // A level that names its manual page keeps it, on its own line after the tasks; one
    // without (0 or absent) writes no "ml" line at all.
    struct Case {
        const char* ml;
        int page;
        // Begins with the bracket that ends the empty task list, so a match also proves where the
        // line stands.
        const char* line;
    } cases[] = {{R"("ml":4,)", 4, "],\n\"ml\":4,\n\"mr\":1,"}, {R"("ml":0,)", 0, "],\n\"mr\":1,"}, {"", 0, "],\n\"mr\":1,"}};
    for (const Case& c : cases) {
        auto level = MustParse(std::string(R"({"id":"9","tsk":[],)") + c.ml + R"("mr":1,"rtn":[{"id":1,"b":1,"nod":[]}]})");
        const std::string text = level->GetJSON();
        EXPECT_NE(text.find(c.line), std::string::npos) << c.ml << "\n" << text;
        EXPECT_EQ(text.find("\"ml\"") == std::string::npos, c.page == 0) << text;
        auto again = MustParse(text);
        EXPECT_EQ(again->manualLevelId, c.page) << c.ml;
        EXPECT_EQ(again->GetJSON(), text) << c.ml;
        // The shared text leaves out the id but must keep the page.
        EXPECT_EQ(MustParse(level->GetSharedJSON())->manualLevelId, c.page) << c.ml;
    }
}

TEST(LevelWriteTest, ShippedLevelsWriteTheirOwnTextBack) {
    // Level files written by the tool are already in the writer's form (details aside).
    auto text = leveltest::ReadFixture("mirror.json");
    auto level = MustParse(text);
    auto again = MustParse(level->GetJSON());
    // The first writing drops the details, so the two writings are compared with each other and
    // not with the file.
    EXPECT_EQ(again->GetJSON(), level->GetJSON());
}
