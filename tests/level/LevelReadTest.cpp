// Reading of level text (reading order and code tables).
#include <gtest/gtest.h>

#include "level/LevelInfo.h"
#include "LevelTestUtil.h"

using leveltest::MustParse;
using leveltest::OneNodeLevel;

// Each code is read through a whole one-node level and not by calling the code function alone, so
// the "t" key is covered too.
TEST(LevelReadTest, NodeTypeCodesMapExactlyAndUnknownCodesGiveNone) {
    struct Case { const char* code; NodeType type; };
    // The last four rows are near misses: wrong case, empty text, a full word and a trailing
    // blank. They show that codes are matched whole, with no trimming or folding.
    const Case cases[] = {
        {"b", NodeType::Begin},        {"e", NodeType::End},          {"o", NodeType::Object},
        {"a", NodeType::Action},       {"c", NodeType::Condition},    {"mc", NodeType::ManualCondition},
        {"l", NodeType::Loop},         {"ml", NodeType::ManualLoop},  {"i", NodeType::Input},
        {"mi", NodeType::ManualInput}, {"s", NodeType::Subroutine},   {"t", NodeType::Turn},
        {"j", NodeType::Jumper},       {"p", NodeType::Point},        {"ub", NodeType::UnionBegin},
        {"ue", NodeType::UnionEnd},    {"gf", NodeType::FiniteGame},  {"ge", NodeType::EndlessGame},
        {"h", NodeType::Help},         {"bt", NodeType::Button},      {"pl", NodeType::Parallel},
        {"B", NodeType::None},         {"", NodeType::None},          {"begin", NodeType::None},
        {"b ", NodeType::None},
    };
    for (const auto& c : cases) {
        auto level = MustParse(OneNodeLevel(std::string(R"({"id":1,"t":")") + c.code + "\"}"));
        // The counts are asserted because the next lines index both arrays.
        ASSERT_EQ(level->routines.size(), 1u);
        ASSERT_EQ(level->routines[0]->nodes.size(), 1u);
        EXPECT_EQ(level->routines[0]->nodes[0]->type, c.type) << c.code;
        // The code table written back is the one read (None writes "").
        if (c.type != NodeType::None) {
            EXPECT_EQ(ToCode(c.type), c.code);
        }
    }
    auto missing = MustParse(OneNodeLevel(R"({"id":1})"));
    EXPECT_EQ(missing->routines[0]->nodes[0]->type, NodeType::None);
    // A JSON number is not taken as an enumeration value: 5 gives None, just as an absent key
    // does.
    auto number = MustParse(OneNodeLevel(R"({"id":1,"t":5})"));
    EXPECT_EQ(number->routines[0]->nodes[0]->type, NodeType::None);
}

TEST(LevelReadTest, EnumerationValuesAndNamesAreThoseOfThePart) {
    // Pins single numeric values, so that an enumerator inserted or moved in the middle of a list
    // shows up here.
    EXPECT_EQ(static_cast<int>(NodeType::Parallel), 21);
    EXPECT_EQ(static_cast<int>(NodeType::Help), 19);
    EXPECT_EQ(ToName(NodeType::ManualCondition), "ManualCondition");
    EXPECT_EQ(NodeTypeFromName("UnionEnd"), NodeType::UnionEnd);
    EXPECT_EQ(NodeTypeFromName("nope"), NodeType::None);
    // A value outside the enumeration is accepted and gives an empty name and an empty code.
    // Unknown names go the other way, to None.
    EXPECT_EQ(ToName(static_cast<NodeType>(99)), "");
    EXPECT_EQ(ToCode(static_cast<NodeType>(99)), "");
    EXPECT_EQ(static_cast<int>(NodeFlip::FlipVertical), 5);
    EXPECT_EQ(ToName(EnemyType::Battery), "Battery");
    EXPECT_EQ(static_cast<int>(EnemyType::Battery), 3);
    EXPECT_EQ(static_cast<int>(DetailType::CommentLine), 4);
    EXPECT_EQ(static_cast<int>(TaskType::TouchesCount), 6);
    EXPECT_EQ(static_cast<int>(CompareType::GreaterOrEqual), 4);
    EXPECT_EQ(static_cast<int>(PathEndType::Arrow), 1);
    EXPECT_EQ(ToName(TaskType::BatteryLevel), "BatteryLevel");
    EXPECT_EQ(CompareTypeFromCode(">="), CompareType::GreaterOrEqual);
}

TEST(LevelReadTest, NodeFieldsDefaultsAndFlipCodes) {
    // The two adjacent raw strings form one text. The number 3 for "v" and the three different
    // link ends are there for the checks below.
    auto level = MustParse(OneNodeLevel(R"({"id":4,"t":"a","x":1.5,"y":-2,"k":"su","v":3,"r":45,"s":1,)"
                                         R"("nxt":[{"id":2,"e":"a"},{"id":0},{"id":9,"e":"b"}]})"));
    const NodeInfo& n = *level->routines[0]->nodes[0];
    EXPECT_EQ(n.id, 4);
    EXPECT_EQ(n.type, NodeType::Action);
    EXPECT_FLOAT_EQ(n.x, 1.5f);
    EXPECT_FLOAT_EQ(n.y, -2.0f);
    EXPECT_EQ(n.kind, "su");
    EXPECT_EQ(n.value, "3");  // a JSON number is stored as its text
    EXPECT_FLOAT_EQ(n.rotation, 45.0f);
    EXPECT_EQ(n.skinId, 1);
    EXPECT_EQ(n.flip, NodeFlip::Default);
    EXPECT_FALSE(n.united);
    // The node points back to the routine that holds it, so the pointer is usable only while the
    // level is alive.
    EXPECT_EQ(n.routine, level->routines[0].get());
    ASSERT_EQ(n.nextNodes.size(), 3u);
    EXPECT_EQ(n.nextNodes[0].id, 2);
    EXPECT_EQ(n.nextNodes[0].pathEndType, PathEndType::Arrow);
    // A link without "e" gets no arrow, and neither does one with an unknown code.
    EXPECT_EQ(n.nextNodes[1].pathEndType, PathEndType::None);
    EXPECT_EQ(n.nextNodes[2].pathEndType, PathEndType::None);  // only "a" is an arrow

    struct Case { const char* code; NodeFlip flip; };
    // The same letters mean different things under different keys: "a" is Turn180 here, Action
    // under a node's "t" and Arrow under a link's "e". Unknown, upper-case and empty codes fall
    // back to Default.
    const Case flips[] = {{"l", NodeFlip::TurnLeft}, {"r", NodeFlip::TurnRight}, {"a", NodeFlip::Turn180},
                          {"h", NodeFlip::FlipHorizontal}, {"v", NodeFlip::FlipVertical}, {"x", NodeFlip::Default},
                          {"L", NodeFlip::Default}, {"", NodeFlip::Default}};
    for (const auto& c : flips) {
        auto l = MustParse(OneNodeLevel(std::string(R"({"id":1,"f":")") + c.code + "\"}"));
        EXPECT_EQ(l->routines[0]->nodes[0]->flip, c.flip) << c.code;
    }
}

TEST(LevelReadTest, SkinIdIsTakenOnlyWhenGreaterThanOne) {
    struct Case { const char* s; int expected; };
    // The first column is JSON source and is pasted in unquoted, so the last row is the text "5",
    // which is read as the integer 5. Values up to 1 leave the skin id at 1.
    const Case cases[] = {{"0", 1}, {"1", 1}, {"-3", 1}, {"2", 2}, {"7", 7}, {"\"5\"", 5}};
    for (const auto& c : cases) {
        auto l = MustParse(OneNodeLevel(std::string(R"({"id":1,"s":)") + c.s + "}"));
        EXPECT_EQ(l->routines[0]->nodes[0]->skinId, c.expected) << c.s;
    }
}

TEST(LevelReadTest, LinksResolveAgainstTheRoutineAndMissingTargetsStayUnconnected) {
    // Node 1 links to node 2, which comes later in the array, so links can be resolved only after
    // all nodes of the routine have been read. The other two links, to 0 and 42, have no target.
    auto level = MustParse(R"({"mr":1,"rtn":[{"id":1,"b":7,"nod":[
        {"id":1,"t":"b","nxt":[{"id":2},{"id":0},{"id":42}]},
        {"id":2,"t":"e"}]}]})");
    const RoutineInfo& r = *level->routines[0];
    const auto& links = r.nodes[0]->nextNodes;
    EXPECT_EQ(links[0].info, r.nodes[1].get());
    EXPECT_EQ(links[1].info, nullptr);
    EXPECT_EQ(links[2].info, nullptr);
    EXPECT_EQ(links[2].id, 42);  // kept and written back unchanged
    // The link is written from its stored id, not from the node it points to, so an unresolved
    // link is not lost. It has no end type and therefore no "e".
    EXPECT_NE(r.GetJSON().find(R"({"id":42})"), std::string::npos);
    // beginNodeId and beginNode are separate: the id stays 7 as read, while the pointer is null
    // and has to be checked before use.
    EXPECT_EQ(r.beginNode, nullptr);  // "b" names no node
    EXPECT_EQ(r.beginNodeId, 7);
    EXPECT_EQ(level->mainRoutine, level->routines[0].get());
}

TEST(LevelReadTest, MainRoutineResolvesOrStaysNull) {
    // Two routines share id 2, which makes the choice visible: the search runs in array order and
    // stops at index 1.
    auto level = MustParse(R"({"mr":2,"rtn":[{"id":1},{"id":2},{"id":2}]})");
    EXPECT_EQ(level->mainRoutine, level->routines[1].get());  // the first with that id
    auto none = MustParse(R"({"mr":5,"rtn":[{"id":1}]})");
    // A main routine id that matches nothing is not a parse error: the level still counts as
    // loaded, with a null mainRoutine.
    EXPECT_EQ(none->mainRoutine, nullptr);
    EXPECT_TRUE(none->loaded);
    // The back pointer survives the move out of MustParse, because moving a unique_ptr leaves the
    // level itself at the same address.
    EXPECT_EQ(none->routines[0]->level, none.get());
}

TEST(LevelReadTest, LevelIdIsTakenFromJsonOnlyWhenEmpty) {
    // The id is the number 12 here and is stored as the text "12".
    auto level = MustParse(R"({"id":12,"ml":3,"mr":1})");
    EXPECT_EQ(level->id, "12");
    EXPECT_EQ(level->manualLevelId, 3);
    // The constructor's argument becomes the id before any text is read. ParseText then finds it
    // filled and ignores the "12" of the JSON, while loaded turns true only with the parse.
    LevelInfo named("7");
    EXPECT_FALSE(named.loaded);
    ASSERT_TRUE(named.ParseText(R"({"id":"12"})"));
    EXPECT_EQ(named.id, "7");
    EXPECT_TRUE(named.loaded);
}

TEST(LevelReadTest, WavesReadAllFieldsAndImmortalOnlyForTheIntegerOne) {
    // The four waves differ in "i": 1, 2, 0 and absent. Their ids are out of order, and the last
    // has a type code that is not known.
    auto level = MustParse(R"({"mr":1,"rtn":[{"id":1,"enm":[
        {"id":3,"t":"b","n":2,"d":0.5,"p":1.5,"s":2.5,"i":1},
        {"id":1,"t":"g","i":2},
        {"id":2,"t":"f","i":0},
        {"id":5,"t":"x"}]}]})");
    const RoutineInfo& r = *level->routines[0];
    ASSERT_EQ(r.enemyWaves.size(), 4u);
    const EnemyWaveInfo& w = *r.enemyWaves[0];
    EXPECT_EQ(w.id, 3);
    EXPECT_EQ(w.type, EnemyType::Bit);
    EXPECT_EQ(w.startNodeId, 2);
    EXPECT_FLOAT_EQ(w.startDelay, 0.5f);
    EXPECT_FLOAT_EQ(w.period, 1.5f);
    EXPECT_FLOAT_EQ(w.speed, 2.5f);
    EXPECT_TRUE(w.immortal);
    // Enemy codes are a table of their own: "b" is Bit here but Begin for a node, and Battery is
    // read from "f".
    EXPECT_EQ(r.enemyWaves[1]->type, EnemyType::Glitch);
    EXPECT_FALSE(r.enemyWaves[1]->immortal);
    EXPECT_EQ(r.enemyWaves[2]->type, EnemyType::Battery);
    // A wave of unknown type is kept with type None, and its id still counts for lastEnemyWaveId.
    EXPECT_EQ(r.enemyWaves[3]->type, EnemyType::None);
    EXPECT_EQ(r.lastEnemyWaveId, 5);  // the largest id read
    EXPECT_EQ(w.routine, &r);
}

TEST(LevelReadTest, DetailsReadEveryKeyAndHTwice) {
    // The first detail sets "h" to 1 and the second to 2.5. That one key feeds both height, as a
    // float, and showHand, which needs the integer 1.
    auto level = MustParse(R"({"mr":1,"rtn":[{"id":1,"dtl":[
        {"id":2,"t":"h","x":1,"y":2,"x2":3,"y2":4,"w":5,"h":1,"r":1.5,"k":"t","txt":"Help_A","cx":0.5,"cy":-0.5},
        {"id":3,"t":"cl","h":2.5},
        {"id":4,"t":"l"},{"id":5,"t":"c"},{"id":6,"t":"?"}]}]})");
    const RoutineInfo& r = *level->routines[0];
    ASSERT_EQ(r.details.size(), 5u);
    const DetailInfo& d = *r.details[0];
    EXPECT_EQ(d.id, 2);
    EXPECT_EQ(d.type, DetailType::Help);
    EXPECT_FLOAT_EQ(d.x, 1);
    EXPECT_FLOAT_EQ(d.y, 2);
    EXPECT_FLOAT_EQ(d.x2, 3);
    EXPECT_FLOAT_EQ(d.y2, 4);
    EXPECT_FLOAT_EQ(d.width, 5);
    // The 1 is height and flag at once, so a detail that shows the hand this way also has height
    // 1.
    EXPECT_FLOAT_EQ(d.height, 1);
    EXPECT_TRUE(d.showHand);
    EXPECT_TRUE(d.showMessage);
    EXPECT_FLOAT_EQ(d.radius, 1.5f);
    EXPECT_EQ(d.kind, "t");
    EXPECT_EQ(d.text, "Help_A");
    EXPECT_FLOAT_EQ(d.camDX, 0.5f);
    EXPECT_FLOAT_EQ(d.camDY, -0.5f);
    EXPECT_EQ(r.details[1]->type, DetailType::CommentLine);
    EXPECT_FLOAT_EQ(r.details[1]->height, 2.5f);
    EXPECT_FALSE(r.details[1]->showHand);  // "h" read as an integer is 2
    EXPECT_EQ(r.details[2]->type, DetailType::DottedLine);
    EXPECT_EQ(r.details[3]->type, DetailType::Comment);
    EXPECT_EQ(r.details[4]->type, DetailType::None);
    // The lookup goes by id and not by position: id 3 is at index 1. An id that no detail has
    // gives null.
    EXPECT_EQ(r.GetDetailById(3), r.details[1].get());
    EXPECT_EQ(r.GetDetailById(9), nullptr);
}

TEST(LevelReadTest, TasksFromJsonStartFromNoneAndEqual) {
    // Four tasks: a complete one whose value is a text, one with unknown codes, an empty object,
    // and one without a value. All four are kept as records.
    auto level = MustParse(R"({"tsk":[{"t":"ms","c":"<=","v":"2.5"},{"t":"zz","c":"!"},{},{"t":"tc","c":">"}]})");
    ASSERT_EQ(level->tasks.size(), 4u);
    EXPECT_EQ(level->tasks[0]->type, TaskType::MaxSpeed);
    EXPECT_EQ(level->tasks[0]->compare, CompareType::LessOrEqual);
    EXPECT_FLOAT_EQ(level->tasks[0]->value, 2.5f);
    EXPECT_EQ(level->tasks[1]->type, TaskType::None);
    // An unknown comparison code falls back to Equal, as an unknown type code falls back to None.
    EXPECT_EQ(level->tasks[1]->compare, CompareType::Equal);
    EXPECT_FLOAT_EQ(level->tasks[2]->value, 0.0f);
    EXPECT_EQ(level->tasks[3]->type, TaskType::TouchesCount);
    EXPECT_EQ(level->tasks[3]->compare, CompareType::Greater);

    // A task built in code starts as CollectBits, Greater, 1, while the empty JSON task above
    // reads its value as 0. The two starting points must not be mixed up when a default is
    // changed.
    TaskInfo made;  // made without JSON
    EXPECT_EQ(made.type, TaskType::CollectBits);
    EXPECT_EQ(made.compare, CompareType::Greater);
    EXPECT_FLOAT_EQ(made.value, 1.0f);
    const std::pair<const char*, TaskType> codes[] = {{"cb", TaskType::CollectBits}, {"ms", TaskType::MaxSpeed},
        {"mw", TaskType::MoveWay}, {"pt", TaskType::PlayTime}, {"bl", TaskType::BatteryLevel}, {"tc", TaskType::TouchesCount}};
    for (const auto& [code, type] : codes) EXPECT_EQ(TaskTypeFromCode(code), type) << code;
    const std::pair<const char*, CompareType> compares[] = {{"=", CompareType::Equal}, {"<", CompareType::Less},
        {"<=", CompareType::LessOrEqual}, {">", CompareType::Greater}, {">=", CompareType::GreaterOrEqual}};
    // Less is passed as the second argument, and each known code still gives its own value.
    for (const auto& [code, c] : compares) EXPECT_EQ(CompareTypeFromCode(code, CompareType::Less), c) << code;
}

TEST(LevelReadTest, ReparsingReplacesTasksAndRoutines) {
    LevelInfo level;
    ASSERT_TRUE(level.ParseText(R"({"tsk":[{},{}],"mr":1,"rtn":[{"id":1},{"id":2}]})"));
    // The second text has fewer tasks and routines than the first. Were the arrays appended to,
    // there would be three of each.
    ASSERT_TRUE(level.ParseText(R"({"tsk":[{}],"mr":2,"rtn":[{"id":2}]})"));
    EXPECT_EQ(level.tasks.size(), 1u);
    EXPECT_EQ(level.routines.size(), 1u);
    // Routine 2 exists in both texts, so mainRoutine must be resolved again and point into the new
    // array.
    EXPECT_EQ(level.mainRoutine, level.routines[0].get());
}
