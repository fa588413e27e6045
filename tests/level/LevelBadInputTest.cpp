// Bad level text: a failed parse with a message, or the field's default; never a crash.
#include <gtest/gtest.h>

#include "LevelTestUtil.h"
#include "level/LevelInfo.h"

using leveltest::MustParse;

TEST(LevelBadInputTest, TextThatIsNotALevelObjectFailsWithAMessage) {
    struct Case { std::string text; const char* mentions; };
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
    EXPECT_EQ(n.nextNodes[2].info, &n);
    EXPECT_EQ(n.kind, "");
    EXPECT_EQ(n.value, "3");
    EXPECT_EQ(n.flip, NodeFlip::Default);  // codes are case-sensitive
    EXPECT_FLOAT_EQ(n.rotation, 90);
    EXPECT_EQ(n.skinId, 4);
    // Whatever was read writes valid level text that reads back the same.
    auto again = MustParse(level->GetJSON());
    EXPECT_EQ(again->GetJSON(), level->GetJSON());
}

TEST(LevelBadInputTest, NonObjectJsonThroughFromJsonGivesAnEmptyLoadedLevel) {
    for (const char* text : {"[1,2]", "3", "null", "\"x\""}) {
        auto value = engine::Json::Parse(text).value;
        auto level = LevelInfo::FromJSON(value);
        ASSERT_TRUE(level);
        EXPECT_TRUE(level->loaded);
        EXPECT_TRUE(level->routines.empty());
        EXPECT_TRUE(level->tasks.empty());
    }
}

TEST(LevelBadInputTest, ExtremeNumbersNeverOverflow) {
    auto level = MustParse(R"({"mr":99999999999,"rtn":[{"id":-2147483648,"b":2147483648,"nod":[
        {"id":1e300,"x":-1e300,"y":1e-300,"s":1e20,"nxt":[{"id":-1e20}]}],
        "enm":[{"id":2147483647,"i":1.9}]}]})");
    EXPECT_EQ(level->mainRoutineId, 0);
    const RoutineInfo& r = *level->routines[0];
    EXPECT_EQ(r.id, -2147483648);
    EXPECT_EQ(r.beginNodeId, 0);
    EXPECT_EQ(r.nodes[0]->id, 0);
    EXPECT_FLOAT_EQ(r.nodes[0]->x, 0);
    EXPECT_FLOAT_EQ(r.nodes[0]->y, 0);
    EXPECT_EQ(r.nodes[0]->skinId, 1);
    EXPECT_EQ(r.lastEnemyWaveId, 2147483647);
    EXPECT_TRUE(r.enemyWaves[0]->immortal);  // 1.9 read as an integer is 1
    auto again = MustParse(level->GetJSON());
    EXPECT_EQ(again->GetJSON(), level->GetJSON());
}

TEST(LevelBadInputTest, DeepNestingIsHarmless) {
    std::string deep(20000, '[');
    deep += std::string(20000, ']');
    std::string text = "{\"tsk\":" + deep + ",\"rtn\":[{\"nod\":[{\"nxt\":" + deep + "}]}]}";
    auto level = LevelInfo::Parse(text);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->tasks.size(), 1u);
    EXPECT_EQ(level->routines[0]->nodes[0]->nextNodes.size(), 1u);
}
