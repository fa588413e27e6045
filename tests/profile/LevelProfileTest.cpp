/*
 * Tests the progress of a single level with no store or list behind it. A record goes in through
 * UpdateFromJSON and comes out through GetJSON, or GetEditorJSON when sharing data is wanted.
 * Level content supplies the task definitions, and a task result travels from SetLastValue to the
 * level, which may complete and raises OnChanged. Counting those events shows which calls notify
 * listeners and which stay silent.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "profile/LevelProfile.h"

using engine::Json;

namespace {
// A parse failure is reported with its text but does not stop the test, since EXPECT lets the
// function go on and return the value.
Json::Value Parse(const char* text) {
    auto r = Json::Parse(text);
    EXPECT_TRUE(r.ok) << text;
    return r.value;
}

std::shared_ptr<LevelInfo> LevelWithTasks(const std::string& id, std::vector<TaskInfo> tasks) {
    auto level = std::make_shared<LevelInfo>(id);
    for (auto& t : tasks) level->tasks.push_back(std::make_shared<TaskInfo>(t));
    return level;
}

struct Changes {
    // The handler captures this, so the counter must stay where it was built. Tests declare it
    // after the level, so it is destroyed first.
    explicit Changes(LevelProfile& level) { c = level.OnChanged.Add([this](LevelProfile&) { ++count; }); }
    int count = 0;
    engine::ScopedConnection c;
};
}  // namespace

TEST(LevelProfileTest, RecordsMatchTheStoredForm) {
    LevelProfile level(std::string("3"));
    level.UpdateFromJSON(Parse(R"({"id":"3","s":1,"tsk":[{"s":1,"lv":5,"bv":5},{"s":0,"lv":12,"bv":12},{"s":1,"lv":2,"bv":2}]})"));
    EXPECT_EQ(level.GetJSON(), R"({"id":"3","s":1,"tsk":[{"s":1,"lv":5,"bv":5},{"s":0,"lv":12,"bv":12},{"s":1,"lv":2,"bv":2}]})");
    EXPECT_EQ(level.sharedId(), "");
    // The editor form carries the "sh" block even for a level that was never shared, with an empty
    // id and zeros.
    EXPECT_EQ(level.GetEditorJSON(),
              R"({"id":"3","s":1,"tsk":[{"s":1,"lv":5,"bv":5},{"s":0,"lv":12,"bv":12},{"s":1,"lv":2,"bv":2}],"sh":{"id":"","s":0,"r":0}})");

    LevelProfile shared(std::string("7"));
    // The record has no "tsk", so the level writes three zero tasks.
    shared.UpdateFromJSON(Parse(R"({"id":"7","s":2,"sh":{"id":"ab12","s":3,"r":4.25}})"));
    EXPECT_EQ(shared.state(), LevelState::Skipped);
    EXPECT_EQ(shared.sharedStatus(), SharedLevelStatus::Approved);
    EXPECT_EQ(shared.GetEditorJSON(),
              R"({"id":"7","s":2,"tsk":[{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0}],"sh":{"id":"ab12","s":3,"r":4.25}})");
}

TEST(LevelProfileTest, ReadingRecords) {
    struct Case { const char* record; LevelState state; };
    // A finished first task overrides a stored state of 0, but a finished second task leaves
    // Skipped alone. The unknown state 7 falls back to Uncompleted, and the text "1" is read as
    // the number 1.
    const Case cases[] = {
        {R"({"s":0,"tsk":[{"s":1}]})", LevelState::Completed},  // a completed main task wins
        {R"({"s":2,"tsk":[{"s":0},{"s":1}]})", LevelState::Skipped},
        {R"({"s":7})", LevelState::Uncompleted},
        {R"({"s":"1"})", LevelState::Completed},
        {R"({})", LevelState::Uncompleted},
    };
    for (const auto& c : cases) {
        LevelProfile level(std::string("1"));
        Changes changes(level);
        level.UpdateFromJSON(Parse(c.record));
        EXPECT_EQ(level.state(), c.state) << c.record;
        // Loading a record is not a change, so listeners hear nothing.
        EXPECT_EQ(changes.count, 0);
    }
    // Text that would break the record is escaped, not written raw.
    LevelProfile odd(std::string("a\"b"));
    auto reread = Json::Parse(odd.GetEditorJSON());
    ASSERT_TRUE(reread.ok) << odd.GetEditorJSON();
    EXPECT_EQ(Json::GetString(reread.value, "id"), "a\"b");
}

TEST(LevelProfileTest, ContentBindsTasksAndKeepsExtraDefinitions) {
    // The content defines two of the three tasks, so the third keeps its default definition.
    LevelProfile level(LevelWithTasks("12", {TaskInfo(TaskType::MaxSpeed, CompareType::Less, 2),
                                             TaskInfo(TaskType::PlayTime, CompareType::Less, 30)}));
    EXPECT_EQ(level.id(), "12");
    ASSERT_EQ(level.tasks().size(), 3u);
    EXPECT_EQ(level.tasks()[0]->info().type, TaskType::MaxSpeed);
    EXPECT_EQ(level.tasks()[1]->info().type, TaskType::PlayTime);
    EXPECT_EQ(level.tasks()[2]->info().type, TaskType::CollectBits);  // default definition
    // New content with a single task replaces the first definition and leaves the second as it
    // was.
    level.SetInfo(LevelWithTasks("12", {TaskInfo(TaskType::TouchesCount, CompareType::Equal, 0)}));
    EXPECT_EQ(level.tasks()[0]->info().type, TaskType::TouchesCount);
    EXPECT_EQ(level.tasks()[1]->info().type, TaskType::PlayTime);  // kept from before
}

TEST(LevelProfileTest, MainTaskCompletesTheLevelEvenWhenSkipped) {
    LevelProfile level(LevelWithTasks("5", {TaskInfo(TaskType::CollectBits, CompareType::Greater, 2),
                                            TaskInfo(TaskType::CollectBits, CompareType::Greater, 10)}));
    level.SetState(LevelState::Skipped);
    Changes changes(level);
    // 12 beats the target of 10, yet the level stays Skipped. The event is still raised, because
    // the task's values changed.
    level.tasks()[1]->SetLastValue(12);  // a secondary task alone changes no state
    EXPECT_EQ(level.state(), LevelState::Skipped);
    EXPECT_EQ(changes.count, 1);
    level.tasks()[0]->SetLastValue(1);  // main task not met
    EXPECT_EQ(level.state(), LevelState::Skipped);
    // 3 is greater than 2, so the main task is met and Skipped gives way to Completed. That call
    // raises one event, not two: three results, three events.
    level.tasks()[0]->SetLastValue(3);
    EXPECT_EQ(level.state(), LevelState::Completed);
    EXPECT_EQ(changes.count, 3);
}

TEST(LevelProfileTest, SetterEvents) {
    LevelProfile level(std::string("1"));
    Changes changes(level);
    level.SetState(LevelState::Uncompleted);
    level.SetSharedId("");
    level.SetSharedStatus(SharedLevelStatus::NotShared);
    // The first three calls set the values already there. The player name is new, but setting it
    // raises no event either.
    level.SetSharedPlayer("p");
    EXPECT_EQ(changes.count, 0);
    level.SetState(LevelState::Skipped);
    level.SetSharedId("x");
    level.SetSharedStatus(SharedLevelStatus::Shared);
    level.SetSharedRating(0);  // always raised
    level.SetSharedRating(0);
    // Three real changes and two ratings make five; the second rating counts although it repeats
    // the first.
    EXPECT_EQ(changes.count, 5);
    // Four values change together under a single event, so listeners never see a half-updated
    // level.
    level.UpdateShared("y", SharedLevelStatus::Rejected, 2.5f, "q");
    EXPECT_EQ(changes.count, 6);
    EXPECT_EQ(level.sharedPlayer(), "q");
    level.Reset();
    // Reset and Complete change the state silently, so the count stays at 6.
    level.Complete();
    EXPECT_EQ(changes.count, 6);
    EXPECT_EQ(level.state(), LevelState::Completed);
}

TEST(LevelProfileTest, TaskHeldAfterTheLevelIsGoneDoesNotCallBack) {
    std::shared_ptr<TaskProfile> task;
    {
        LevelProfile level(std::string("1"));
        // The shared pointer keeps the task alive past its level, so the task's link back to the
        // level must be cut when the level is destroyed.
        task = level.tasks()[0];
    }
    task->SetLastValue(5);  // must not touch the destroyed level
    EXPECT_EQ(task->state(), TaskState::Completed);
}
