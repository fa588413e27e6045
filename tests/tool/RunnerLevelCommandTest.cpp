// `tiberon-tool runner-level`: the runner's assembled level as level text that reads back with
// routines numbered 1, 2, 3... and the first one main.
#include <gtest/gtest.h>

#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "tool/ToolRun.h"

TEST(RunnerLevelCommandTest, PrintsTheAssembledRunnerLevel) {
    auto run = tooltest::RunTool("runner-level");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string error;
    auto level = LevelInfo::Parse(run.out, &error);
    ASSERT_TRUE(level) << error;
    ASSERT_GE(level->routines.size(), 2u);
    for (size_t i = 0; i < level->routines.size(); ++i) EXPECT_EQ(level->routines[i]->id, static_cast<int>(i + 1));
    EXPECT_EQ(level->mainRoutine, level->routines[0].get());
    EXPECT_EQ(tooltest::RunTool("runner-level extra").status, 2);
}
