#pragma once
// Trace: the game's event trace, one compact JSON object a line, for scripted runs, tests and
// anyone watching a run from outside (`tiberon --trace`). Every line starts with "t" (unscaled
// seconds since start-up, three decimals) and "event", then the event's own fields in the
// order given:
//     if (engine::Trace::enabled())
//         engine::Trace::Emit("scene", {{"name", sceneName}});
// prints {"t":3.017,"event":"scene","name":"Intro"}. Tracing is off until Enable(); Emit is
// then a no-op, so emitting costs nothing in a normal run. Tracing never changes what the game
// does or stores.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    // An object; its members follow "t" and "event" in their order (null: no fields).
    using Fields = nlohmann::ordered_json;
    // Receives each finished line, without its line end.
    using Sink = std::function<void(std::string_view line)>;

    static bool enabled() { return enabled_; }
    // Starts tracing to standard output (flushed line by line), or to `sink` when given.
    static void Enable(Sink sink = nullptr);
    static void Disable();

    // One event; does nothing while tracing is off.
    static void Emit(std::string_view event, const Fields& fields = nullptr);

    // The line Emit writes, at time `t` (exposed for tests and tools that replay traces).
    static std::string Format(double t, std::string_view event, const Fields& fields);

private:
    static inline bool enabled_ = false;
    static inline Sink sink_;
};

}  // namespace engine
