#pragma once
// The windows fixture with the shipped catalogues, a fresh profile in an in-memory store and
// the trace collected, for the screens that show routines (manual, preview).
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "level/Info.h"
#include "profile/Profile.h"
#include "ui/WindowsTestSupport.h"

namespace screenstest {

class ScreensFixture : public uitest::WindowsFixture {
public:
    ScreensFixture() {
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        if (!Info::IsInited()) Info::Init();
        Profile::Init();
        engine::Trace::Enable([this](std::string_view line) { trace.emplace_back(line); });
    }
    ~ScreensFixture() {
        engine::Trace::Disable();
        Profile::currentLevel.reset();
        engine::Time::SetTimeScale(1.0f);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    // The trace lines of one event, parsed.
    std::vector<engine::Json::Value> Events(const std::string& name) const {
        std::vector<engine::Json::Value> out;
        for (const auto& line : trace) {
            auto parsed = engine::Json::Parse(line);
            if (parsed.ok && engine::Json::AsString(parsed.value["event"]) == name) out.push_back(parsed.value);
        }
        return out;
    }

    std::vector<std::string> trace;
};

}  // namespace screenstest
