/*
 * Builds each event into one line of JSON text and hands it to the sink, or to standard output
 * when none is set.
 */
#include "engine/Trace.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Time.h"

namespace engine {

void Trace::Enable(Sink sink) {
    sink_ = std::move(sink);
    enabled_ = true;
}

void Trace::Disable() {
    enabled_ = false;
    // Releases whatever the sink captured instead of holding it until the next Enable.
    sink_ = nullptr;
}

std::string Trace::Format(double t, std::string_view event, const Fields& fields) {
    // NaN and infinity have no JSON number form, so they become 0, as do negative times.
    if (!std::isfinite(t) || t < 0.0) t = 0.0;
    std::string line = fmt::format("{{\"t\":{:.3f},\"event\":", t);
    Json::AppendQuoted(line, event);
    // Null or any other non-object adds no members, leaving a valid line such as
    // {"t":0.000,"event":"x"}.
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            if (key == "t" || key == "event") continue;  // the two leading fields are ours
            line += ',';
            Json::AppendQuoted(line, key);
            line += ':';
            // Replace bad UTF-8 rather than throw: a trace line must never stop the game.
            line += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        }
    }
    line += '}';
    return line;
}

void Trace::Emit(std::string_view event, const Fields& fields) {
    if (!enabled_) return;
    const std::string line = Format(Time::unscaledTime(), event, fields);
    if (sink_) {
        sink_(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Without the flush, a reader on a pipe would see lines only when the buffer fills.
    std::fflush(stdout);
}

}  // namespace engine
