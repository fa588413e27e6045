// Sampling a play for its tasks: what each kind measures, a won level whose main task fails
// records nothing, a runner finish records every runner task.
#include <memory>

#include "runtime/TaskSampler.h"
#include "tasks/TaskProfile.h"
#include "RuntimeTestSupport.h"

namespace {
using Tasks = TaskSampler::Tasks;

// Makes a task with no results yet; value is the target that compare is applied to.
std::shared_ptr<TaskProfile> Task(TaskType type, CompareType compare, float value) {
    return std::make_shared<TaskProfile>(std::make_shared<TaskInfo>(type, compare, value));
}

class TaskSamplerTest : public runtimetest::PlayTest {
protected:
    void SetUp() override {
        Start(runtimetest::OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[]})"));
        // The play runs first and the quantities are written afterwards, so no later frame can
        // change them. Two seconds of play are also what the PlayTime task measures.
        Seconds(2);
        game().bits = 3;
        game().touches = 2;
        characters().heroStats.maxSpeed = 5.25f;
        characters().heroStats.totalWay = 12.5f;
        characters().heroStats.battery = 0.736f;
    }
};

TEST_F(TaskSamplerTest, EachKindMeasuresItsQuantityRounded) {
    // The targets have no influence here, since sampling only fills the temp values. There is one
    // task for each kind, plus a None task.
    Tasks tasks{Task(TaskType::CollectBits, CompareType::Equal, 3), Task(TaskType::MaxSpeed, CompareType::Greater, 5),
                Task(TaskType::MoveWay, CompareType::Less, 20), Task(TaskType::PlayTime, CompareType::Less, 10),
                Task(TaskType::BatteryLevel, CompareType::GreaterOrEqual, 70),
                Task(TaskType::TouchesCount, CompareType::LessOrEqual, 1), Task(TaskType::None, CompareType::Equal, 0)};
    // A marker value: if sampling wrote anything to the None task, even 0, the 42 would be lost.
    tasks.back()->SetTempValue(42.0f);
    TaskSampler::SetTaskTempValues(tasks, game());
    EXPECT_EQ(tasks[0]->tempValue(), 3.0f);
    EXPECT_FLOAT_EQ(tasks[1]->tempValue(), 5.2f);  // halves go to the even tenth
    EXPECT_EQ(tasks[2]->tempValue(), 12.0f);       // and to the even integer
    EXPECT_EQ(tasks[3]->tempValue(), 2.0f);
    // The battery is a fraction and the task counts in percent: 0.736 becomes 73.6 and rounds to
    // 74.
    EXPECT_EQ(tasks[4]->tempValue(), 74.0f);
    EXPECT_EQ(tasks[5]->tempValue(), 2.0f);
    EXPECT_EQ(tasks[6]->tempValue(), 42.0f) << "None tasks are skipped";
}

TEST_F(TaskSamplerTest, AWinRecordsOnlyWhenTheMainTaskHolds) {
    // The first task in the list is the main one. Two touches break its limit of 1, so the second
    // task records nothing although its 3 bits match.
    Tasks failing{Task(TaskType::TouchesCount, CompareType::LessOrEqual, 1), Task(TaskType::CollectBits, CompareType::Equal, 3)};
    EXPECT_FALSE(TaskSampler::CheckTasks(failing, game()));
    EXPECT_EQ(failing[1]->state(), TaskState::Uncompleted);
    EXPECT_EQ(failing[1]->lastValue(), 0.0f);
    // The temp value is filled even so, which lets a failed play still show what was measured.
    EXPECT_EQ(failing[1]->tempValue(), 3.0f);

    // With the same two tasks swapped the main one holds. The result is then true and the other
    // task records its 2 touches as last value, but stays uncompleted because 2 is above 1.
    Tasks holding{Task(TaskType::CollectBits, CompareType::Equal, 3), Task(TaskType::TouchesCount, CompareType::LessOrEqual, 1)};
    EXPECT_TRUE(TaskSampler::CheckTasks(holding, game()));
    EXPECT_EQ(holding[0]->state(), TaskState::Completed);
    EXPECT_EQ(holding[1]->lastValue(), 2.0f);
    EXPECT_EQ(holding[1]->state(), TaskState::Uncompleted);
}

TEST_F(TaskSamplerTest, ARunnerFinishRecordsEveryRunnerTask) {
    Tasks runner{Task(TaskType::MoveWay, CompareType::Greater, 0), Task(TaskType::CollectBits, CompareType::Greater, 0),
                 Task(TaskType::MaxSpeed, CompareType::Greater, 0)};
    int changes = 0;
    for (auto& t : runner) t->OnChange.Add([&](TaskProfile&) { ++changes; });
    // Unlike CheckTasks, this does not make recording depend on the first task; each task gets its
    // result and raises one change event.
    TaskSampler::SaveResults(runner, game());
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(runner[0]->bestValue(), 12.0f);
    EXPECT_EQ(runner[1]->bestValue(), 3.0f);
    EXPECT_FLOAT_EQ(runner[2]->bestValue(), 5.2f);
}
}  // namespace
