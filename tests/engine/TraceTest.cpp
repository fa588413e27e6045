/*
 * Pins the exact text of trace lines, when they are emitted, and how the words after --open are
 * checked. Trace lines go to one process-wide sink, so a test that enables it holds a
 * TraceCapture, which collects the lines and turns tracing off at scope end. Window requests go
 * through Parse first, which checks the name and keys, and then to the registered opener, which
 * judges the values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/OpenableWindows.h"
#include "engine/Trace.h"
#include "engine/platform/UrlOpener.h"

using engine::OpenableWindows;
using engine::Trace;

namespace {

// Collects trace lines for one test and switches tracing off again afterwards.
struct TraceCapture {
    std::vector<std::string> lines;
    TraceCapture() {
        // The sink keeps a pointer to this object, so it must stay where it is while tracing is
        // on. The destructor disables tracing before `lines` is destroyed.
        Trace::Enable([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~TraceCapture() { Trace::Disable(); }
};

}  // namespace

TEST(TraceTest, LinesLeadWithTimeAndEventThenFieldsInTheirOrder) {
    // Times are rounded to three decimals, so 3.0166 becomes 3.017.
    EXPECT_EQ(Trace::Format(3.0166, "scene", {{"name", "Intro"}}), R"({"t":3.017,"event":"scene","name":"Intro"})");
    EXPECT_EQ(Trace::Format(0.0, "ready", nullptr), R"({"t":0.000,"event":"ready"})");
    // The keys are not in alphabetical order, so a field container that sorts them would fail
    // here.
    const Trace::Fields fields = {{"z", 1}, {"a", true}, {"m", {{"x", 1.5}}}, {"list", {1, 2}}};
    EXPECT_EQ(Trace::Format(12.5, "e", fields), R"({"t":12.500,"event":"e","z":1,"a":true,"m":{"x":1.5},"list":[1,2]})");
    // Texts are escaped; our own leading fields cannot be overridden; bad UTF-8 never throws.
    EXPECT_EQ(Trace::Format(1, "x\"y", {{"t", 9}, {"event", "no"}, {"s", "a\nb"}}),
              R"({"t":1.000,"event":"x\"y","s":"a\nb"})");
    EXPECT_NO_THROW(Trace::Format(-1, "bad", {{"s", std::string("\xff\xfe")}}));
    // A negative time is written as 0.000.
    EXPECT_EQ(Trace::Format(-1, "neg", nullptr), R"({"t":0.000,"event":"neg"})");
}

TEST(TraceTest, EmitsOnlyWhileEnabledAtTheEnginesUnscaledTime) {
    engine::Engine engine;
    Trace::Emit("before", {{"a", 1}});  // off: nothing, nowhere
    {
        TraceCapture capture;
        engine.time().timeScale = 0.0f;  // a paused game still moves the trace's clock
        // 30 frames read as 0.500 s below, so each advances the unscaled clock by 1/60 s.
        engine.RunFrames(30);
        Trace::Emit("sound", {{"name", "tap"}});
        engine::platform::UrlOpener::SetBrowserEnabled(false);
        EXPECT_TRUE(engine::platform::UrlOpener::Open("https://example.org/a?b=\"c\""));
        // An empty address is refused and leaves no line, hence two lines in all. The browser
        // switch is shared state and is put back afterwards.
        EXPECT_FALSE(engine::platform::UrlOpener::Open(""));
        engine::platform::UrlOpener::SetBrowserEnabled(true);
        ASSERT_EQ(capture.lines.size(), 2u);
        EXPECT_EQ(capture.lines[0], R"({"t":0.500,"event":"sound","name":"tap"})");
        EXPECT_EQ(capture.lines[1], R"({"t":0.500,"event":"url","url":"https://example.org/a?b=\"c\""})");
    }
    EXPECT_FALSE(Trace::enabled());
}

TEST(OpenableWindowsTest, ChecksWindowNamesAndKeys) {
    // The static runs Register once per process, so repeating the test does not register the name
    // again.
    static const bool registered = OpenableWindows::Register(
        "TestKeyedWindow", {"level", "mode"}, [](const OpenableWindows::Request& r) -> std::string {
            return r.Get("level") == "0" ? "level=0: no such level" : "";
        });
    ASSERT_TRUE(registered);
    // Stands for windows that exist but take no keys: Parse accepts their bare name, though Find
    // returns null for them.
    auto known = [](const std::string& name) { return name == "PlainWindow"; };
    struct Case {
        std::vector<std::string> words;
        std::string problem;  // empty: accepted
    };
    const Case cases[] = {
        {{"TestKeyedWindow"}, ""},
        {{"TestKeyedWindow", "level=3", "mode=Win"}, ""},
        {{"TestKeyedWindow", "level="}, ""},
        {{"PlainWindow"}, ""},
        {{}, "--open needs a window name"},
        {{"level=3"}, "--open needs a window name"},
        {{"NoSuchWindow"}, "--open: unknown window NoSuchWindow"},
        {{"TestKeyedWindow", "colour=red"}, "--open TestKeyedWindow: unknown key colour (keys: level, mode)"},
        {{"TestKeyedWindow", "level"}, "--open TestKeyedWindow: expected KEY=VALUE, got \"level\""},
        {{"TestKeyedWindow", "=3"}, "--open TestKeyedWindow: expected KEY=VALUE, got \"=3\""},
        {{"PlainWindow", "level=1"}, "--open PlainWindow: unknown key level (keys: none)"},
    };
    for (const auto& c : cases) {
        OpenableWindows::Request request;
        EXPECT_EQ(OpenableWindows::Parse(c.words, request, known), c.problem)
            << (c.words.empty() ? "(none)" : c.words[0]);
    }
    OpenableWindows::Request request;
    // The split is at the first '=', so "mode=a=b" gives the value "a=b". "level=0" passes Parse
    // too; only the opener turns it down.
    ASSERT_EQ(OpenableWindows::Parse({"TestKeyedWindow", "level=0", "mode=a=b"}, request, known), "");
    EXPECT_EQ(request.Get("mode"), "a=b");
    EXPECT_EQ(request.Get("absent", "dflt"), "dflt");
    EXPECT_EQ(OpenableWindows::Find("TestKeyedWindow")->open(request), "level=0: no such level");
    EXPECT_EQ(OpenableWindows::Find("PlainWindow"), nullptr);
}
