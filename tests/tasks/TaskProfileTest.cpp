/*
 * Checks how a task turns raw results into rounded values, texts, a completion state and a stored
 * form. A result passed to SetLastValue is rounded by the task's kind, compared with the target,
 * kept as last value and, if it is better, as best value, and then announced through OnChange. The
 * temp value stands apart: it is neither rounded nor stored. Most tests are tables, with one fresh
 * TaskProfile per row so that no result carries over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Json.h"
#include "tasks/TaskProfile.h"

using engine::Json;

namespace {
std::shared_ptr<TaskInfo> Task(TaskType type, CompareType compare, float value) {
    return std::make_shared<TaskInfo>(type, compare, value);
}

// Counts OnChange events of one task.
struct Recorder {
    // The handler captures this, so a Recorder must stay where it was built while the connection
    // lives.
    explicit Recorder(TaskProfile& task) {
        connection = task.OnChange.Add([this](TaskProfile&) { ++events; });
    }
    int events = 0;
    engine::ScopedConnection connection;
};
}  // namespace

TEST(TaskProfileTest, RoundsByKind) {
    struct Case { TaskType type; float in; float out; };
    // Halves go to the even neighbour, at one decimal for speed and at whole numbers for the other
    // kinds: 2.25 gives 2.2 and 2.75 gives 2.8, while 2.5 bits give 2 and a way of 3.5 gives 4.
    // None and a type outside the enum give 0.
    const Case cases[] = {
        {TaskType::MaxSpeed, 2.25f, 2.2f},   {TaskType::MaxSpeed, 2.75f, 2.8f}, {TaskType::MaxSpeed, 2.44f, 2.4f},
        {TaskType::CollectBits, 2.5f, 2.0f}, {TaskType::MoveWay, 3.5f, 4.0f},   {TaskType::PlayTime, 7.49f, 7.0f},
        {TaskType::BatteryLevel, 49.5f, 50.0f}, {TaskType::TouchesCount, 0.5f, 0.0f},
        {TaskType::None, 12.0f, 0.0f},       {static_cast<TaskType>(9), 12.0f, 0.0f},
    };
    for (const auto& c : cases) {
        TaskProfile task(Task(c.type, CompareType::Greater, 1));
        EXPECT_EQ(task.RoundValue(c.in), c.out) << ToName(c.type) << " " << c.in;
    }
}

TEST(TaskProfileTest, ValueTexts) {
    struct Case { TaskType type; CompareType compare; float target; float value; const char* text; const char* target_text; };
    // The signs for "at least" and "at most" are UTF-8 bytes in a string literal of their own,
    // because a hex escape takes in all hex digits that follow and would swallow the 5 or the 1.
    // Equal has no sign, and a None task keeps its sign but has no number.
    const Case cases[] = {
        {TaskType::MaxSpeed, CompareType::Less, 3, 3, "3.0", "<3.0"},
        {TaskType::MaxSpeed, CompareType::Equal, 2.5f, 2.25f, "2.2", "2.5"},
        {TaskType::CollectBits, CompareType::GreaterOrEqual, 5, 12, "12", "\xE2\x89\xA5" "5"},
        {TaskType::MoveWay, CompareType::LessOrEqual, 100, 12.6f, "13", "\xE2\x89\xA4" "100"},
        {TaskType::TouchesCount, CompareType::Greater, 3, 0, "0", ">3"},
        {TaskType::None, CompareType::Greater, 3, 5, "", ">"},
    };
    for (const auto& c : cases) {
        TaskProfile task(Task(c.type, c.compare, c.target));
        EXPECT_EQ(task.GetValueString(c.value), c.text) << ToName(c.type);
        EXPECT_EQ(task.taskValueString(), c.target_text) << ToName(c.type);
        EXPECT_EQ(task.GetValueString(TaskValueType::Task), c.target_text);
    }
    TaskProfile speed(Task(TaskType::MaxSpeed, CompareType::Greater, 1));
    // Rounding -0.01 to tenths gives a negative zero, which must not show up as "-0.0".
    EXPECT_EQ(speed.GetValueString(-0.01f), "0.0");
}

TEST(TaskProfileTest, SatisfactionIsExactOnTheRoundedValue) {
    struct Case { CompareType compare; float value; bool met; };
    // The target is 3 and the value is rounded before it is compared. So 2.5 becomes 2 and is less
    // than 3, while 3.5 becomes 4 and is greater. An unknown comparison is never met.
    const Case cases[] = {
        {CompareType::Equal, 3.4f, true},           {CompareType::Equal, 3.6f, false},
        {CompareType::Less, 2.5f, true},            {CompareType::Less, 3.5f, false},
        {CompareType::LessOrEqual, 3.5f, false},    {CompareType::LessOrEqual, 2.6f, true},
        {CompareType::Greater, 3.5f, true},         {CompareType::Greater, 3.4f, false},
        {CompareType::GreaterOrEqual, 2.5f, false}, {CompareType::GreaterOrEqual, 2.6f, true},
        {static_cast<CompareType>(7), 3.0f, false},
    };
    for (const auto& c : cases) {
        TaskProfile task(Task(TaskType::CollectBits, c.compare, 3));
        EXPECT_EQ(task.IsValueSatisfy(c.value), c.met) << ToName(c.compare) << " " << c.value;
    }
}

TEST(TaskProfileTest, TargetOverrideAndRunnerBest) {
    TaskProfile runner(Task(TaskType::MoveWay, CompareType::Greater, 0));
    // Copying the best puts an override in place of the defined target. With no best yet it stays
    // 0.
    runner.CopyBestToTaskValue();
    EXPECT_EQ(runner.taskValue(), 0.0f);  // no best yet: any positive result completes it
    runner.SetLastValue(120.4f);
    EXPECT_EQ(runner.state(), TaskState::Completed);
    EXPECT_EQ(runner.bestValue(), 120.0f);
    runner.CopyBestToTaskValue();
    EXPECT_EQ(runner.taskValue(), 120.0f);
    // 119.6 rounds to 120, which only equals the new target. Against the defined target of 0 it
    // would have passed, so this shows that the override is in use.
    EXPECT_FALSE(runner.IsValueSatisfy(119.6f));
    EXPECT_TRUE(runner.IsValueSatisfy(121.0f));
    // A weaker result replaces the last value but not the best.
    runner.SetLastValue(90);
    EXPECT_EQ(runner.bestValue(), 120.0f);
    EXPECT_EQ(runner.lastValue(), 90.0f);
}

// The worked examples of recording results, one scenario per row: results recorded in order,
// then the state and values expected.
TEST(TaskProfileTest, RecordingResults) {
    struct Case {
        const char* name;
        TaskType type;
        CompareType compare;
        float target;
        std::vector<float> results;
        TaskState state;
        float last, best;
    };
    // A best of 0 means none yet, so the next result replaces it even where lower is better: 0
    // then 2 leaves 2. The first result becomes the best even if it misses the target, as the 5
    // does for Equal 3; after that Equal replaces it only on a match. With an unknown comparison
    // the first result, 4, stays.
    const Case cases[] = {
        {"touches <=3 won with 0", TaskType::TouchesCount, CompareType::LessOrEqual, 3, {0}, TaskState::Completed, 0, 0},
        {"best 0 counts as none", TaskType::TouchesCount, CompareType::LessOrEqual, 3, {0, 2}, TaskState::Completed, 2, 2},
        {"less keeps the lowest", TaskType::PlayTime, CompareType::Less, 30, {40, 25, 28}, TaskState::Completed, 28, 25},
        {"less not yet met", TaskType::PlayTime, CompareType::Less, 30, {40, 35}, TaskState::Uncompleted, 35, 35},
        {"greater keeps the highest", TaskType::CollectBits, CompareType::Greater, 5, {3, 7, 6}, TaskState::Completed, 6, 7},
        {"equal best only on a match", TaskType::CollectBits, CompareType::Equal, 3, {5, 2}, TaskState::Uncompleted, 2, 5},
        {"equal match", TaskType::CollectBits, CompareType::Equal, 3, {5, 3, 4}, TaskState::Completed, 4, 3},
        {"speed is rounded", TaskType::MaxSpeed, CompareType::Greater, 2, {2.44f}, TaskState::Completed, 2.4f, 2.4f},
        {"completion stays", TaskType::CollectBits, CompareType::GreaterOrEqual, 3, {3, 1}, TaskState::Completed, 1, 3},
        {"bad comparison", TaskType::CollectBits, static_cast<CompareType>(9), 3, {4, 8}, TaskState::Uncompleted, 8, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskProfile task(Task(c.type, c.compare, c.target));
        Recorder rec(task);
        for (float r : c.results) task.SetLastValue(r);
        EXPECT_EQ(task.state(), c.state);
        EXPECT_FLOAT_EQ(task.lastValue(), c.last);
        EXPECT_FLOAT_EQ(task.bestValue(), c.best);
        // One event for each result, also when neither the state nor the best value changes.
        EXPECT_EQ(rec.events, static_cast<int>(c.results.size()));
    }
}

TEST(TaskProfileTest, SameResultTwiceRaisesTwiceAndChangesNothingElse) {
    TaskProfile task(Task(TaskType::MaxSpeed, CompareType::Greater, 5));
    Recorder rec(task);
    task.SetLastValue(2.44f);
    std::string once = task.GetJSON();
    task.SetLastValue(2.44f);
    EXPECT_EQ(rec.events, 2);
    EXPECT_EQ(task.GetJSON(), once);
    // The stored form holds the rounded 2.4, not 2.44, and state 0 because 2.4 is not above 5.
    EXPECT_EQ(once, R"({"s":0,"lv":2.4,"bv":2.4})");
}

TEST(TaskProfileTest, TempValueIsPlainAndClearResetsAll) {
    TaskProfile task(Task(TaskType::CollectBits, CompareType::Greater, 1));
    Recorder rec(task);
    task.SetTempValue(2.5f);
    // The temp value keeps its fraction; only its text is rounded, so 2.5 reads "2".
    EXPECT_EQ(task.tempValue(), 2.5f);
    EXPECT_EQ(task.GetValue(TaskValueType::Temp), 2.5f);
    EXPECT_EQ(task.tempValueString(), "2");
    task.SetLastValue(4);
    task.CopyBestToTaskValue();
    // The copied best of 4 now stands in for the defined target of 1.
    EXPECT_EQ(task.GetValue(TaskValueType::Task), 4.0f);
    EXPECT_EQ(task.GetValue(static_cast<TaskValueType>(8)), 0.0f);
    EXPECT_EQ(task.GetValueString(static_cast<TaskValueType>(8)), "");
    task.Clear();
    // The single event comes from SetLastValue; setting the temp value, copying the best and
    // clearing raise none.
    EXPECT_EQ(rec.events, 1);
    EXPECT_EQ(task.state(), TaskState::Uncompleted);
    EXPECT_EQ(task.GetJSON(), R"({"s":0,"lv":0,"bv":0})");
    EXPECT_EQ(task.tempValue(), 0.0f);
    // Clear also drops the override, so the target is the defined 1 again and not 4.
    EXPECT_EQ(task.taskValue(), 1.0f);
}

TEST(TaskProfileTest, StoredFormRoundTrips) {
    struct Case { const char* in; const char* out; };
    // Loading never fails on odd content. Missing fields and values of the wrong kind become 0, a
    // number in quotes is read, and 1e39 is too large for a float and becomes 0. Large values are
    // written with seven significant digits, so 12345678 does not come back exactly. A root that
    // is not an object resets all three fields.
    const Case cases[] = {
        {R"({"s":1,"lv":12,"bv":9})", R"({"s":1,"lv":12,"bv":9})"},
        {R"({"s":0,"lv":3.5,"bv":3.5})", R"({"s":0,"lv":3.5,"bv":3.5})"},
        {R"({"lv":"7"})", R"({"s":0,"lv":7,"bv":0})"},
        {R"({"s":"x","lv":[1],"bv":{}})", R"({"s":0,"lv":0,"bv":0})"},
        {R"({"s":1,"lv":1e39,"bv":12345678})", R"({"s":1,"lv":0,"bv":1.234568E+07})"},
        {R"([1,2])", R"({"s":0,"lv":0,"bv":0})"},
    };
    for (const auto& c : cases) {
        auto parsed = Json::Parse(c.in);
        ASSERT_TRUE(parsed) << c.in;
        TaskProfile task(Task(TaskType::CollectBits, CompareType::Greater, 1));
        // Set before loading, to show that loading leaves the temp value alone, as it is not part
        // of the stored form.
        task.SetTempValue(5);
        Recorder rec(task);
        task.UpdateFromJSON(parsed.value);
        EXPECT_EQ(task.GetJSON(), c.out) << c.in;
        EXPECT_EQ(rec.events, 0);
        EXPECT_EQ(task.tempValue(), 5.0f);
    }
}

TEST(TaskProfileTest, KeepsItsDefinitionWhenTheLevelIsReplaced) {
    auto info = Task(TaskType::CollectBits, CompareType::Greater, 4);
    TaskProfile task(info);
    info.reset();  // the level record that held it is gone
    // The caller's pointer is already empty, so the profile must still have the definition by
    // itself.
    EXPECT_EQ(task.taskValue(), 4.0f);
    task.SetInfo(Task(TaskType::MaxSpeed, CompareType::Less, 2));
    EXPECT_EQ(task.taskValueString(), "<2.0");
    task.SetInfo(nullptr);
    // After a null, info() can still be read, and its type is CollectBits rather than the MaxSpeed
    // set just before.
    EXPECT_EQ(task.info().type, TaskType::CollectBits);
}
