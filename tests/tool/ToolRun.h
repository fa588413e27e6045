#pragma once
// The tool tests' names for the shared program runner.
#include "ProgramRun.h"

namespace tooltest {
using testsupport::Quote;
using testsupport::RunTool;
using testsupport::Slurp;
using ToolRun = testsupport::ProgramRun;
}  // namespace tooltest
