/*
 * Emits a play's start and end as "play" events when tracing is on. Start builds its fields from
 * its arguments; End merges in those of the finished play's JSON report.
 */
#include "runtime/PlayTrace.h"

#include "engine/Trace.h"

const char* PlayTrace::PlacementName(GamePlacement placement) {
    switch (placement) {
        case GamePlacement::Level: return "Level";
        case GamePlacement::Runner: return "Runner";
        case GamePlacement::Manual: return "Manual";
        case GamePlacement::Editor: return "Editor";
        case GamePlacement::Preview: return "Preview";
    }
    // Reached only by a value outside the enumerators.
    return "Level";
}

void PlayTrace::Start(const std::string& list, const std::string& level, GamePlacement placement, bool watch) {
    if (!engine::Trace::enabled()) return;
    engine::Trace::Fields fields = {{"phase", "start"}, {"list", list}, {"level", level}, {"placement", PlacementName(placement)}};
    if (watch) fields["watch"] = true;
    engine::Trace::Emit("play", fields);
}

void PlayTrace::End(const std::string& report, bool watch) {
    if (!engine::Trace::enabled()) return;
    engine::Trace::Fields fields = {{"phase", "end"}};
    // The false turns parse exceptions off: a broken report gives a discarded value, which is no
    // object, and the event goes out without report fields.
    const auto parsed = engine::Trace::Fields::parse(report, nullptr, false);
    if (parsed.is_object())
        for (const auto& [key, value] : parsed.items()) fields[key] = value;
    if (watch) fields["watch"] = true;
    engine::Trace::Emit("play", fields);
}
