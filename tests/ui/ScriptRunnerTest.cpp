// The script runner inside one process: its presses, moves, releases and keys go through SDL's
// event queue into the loop's input state and from there to the touch manager's gestures, the
// way a mouse's would.
#include "engine/platform/ScriptRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/InputState.h"
#include "engine/ui/EventSystem.h"
#include "input/TouchManager.h"

namespace {

// Notes the frames in which Space and Escape went down.
class KeyWatcher : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void Update() override {
        const auto& in = engine::InputState::Current();
        if (in.GetKeyDown(engine::KeyCode::Space)) log->push_back("space");
        if (in.GetKeyDown(engine::KeyCode::Escape)) log->push_back("back");
    }
};

struct Outcome {
    int status = -1;
    std::vector<TapGesture> taps;
    engine::Vector3 dragged;  // every drag delta added up
    int dragFrames = 0;
    std::vector<std::string> keys;
    std::string problem;
};

Outcome Play(const std::string& text) {
    Outcome r;
    std::string error;
    auto script = engine::platform::DriverScript::Parse(text, &error);
    EXPECT_TRUE(script) << error;
    if (!script) return r;
    engine::Engine engine;
    engine::platform::GameLoop::Options options;
    options.offscreen = true;
    options.width = 1080;
    options.height = 1920;
    engine::platform::GameLoop loop(engine, options);
    EXPECT_TRUE(loop.ok());
    engine::EventSystem events;
    TouchManager::SetTouchDevice(false);
    TouchManager::instance();
    engine::GameObject::Create("Keys")->AddComponent<KeyWatcher>()->log = &r.keys;
    engine::ConnectionGroup links;
    links += TouchManager::OnTap.Add([&](const TapGesture& t) { r.taps.push_back(t); });
    links += TouchManager::OnDrag.Add([&](const DragGesture& d) {
        r.dragged = r.dragged + d.dragDelta;
        ++r.dragFrames;
    });
    engine::platform::ScriptRunner::Options o;
    o.maxSeconds = 15.0;
    o.report = [&](const std::string& line) { r.problem = line; };
    r.status = engine::platform::ScriptRunner(loop, std::move(*script), o).Run();
    return r;
}

TEST(ScriptRunnerTest, PressesMovesAndKeysReachTheGameAsAMouseWould) {
    const Outcome r = Play("0.1 tap 100 200\n0.5 drag 100 1000 700 1000 0.5\n+0.1 key space\n+0 key back\n3 quit\n");
    EXPECT_EQ(r.status, 0) << r.problem;
    ASSERT_EQ(r.taps.size(), 1u);
    // Script pixels count from the top left; the game's from the bottom left.
    EXPECT_NEAR(r.taps[0].downPos.x, 100, 0.5f);
    EXPECT_NEAR(r.taps[0].downPos.y, 1920 - 200, 0.5f);
    // About 30 frames of a half-second drag, 600 pixels to the right in all.
    EXPECT_NEAR(r.dragged.x, 600, 1.0f);
    EXPECT_NEAR(r.dragged.y, 0, 0.5f);
    EXPECT_GE(r.dragFrames, 25);
    EXPECT_EQ(r.keys, (std::vector<std::string>{"space", "back"}));
}

TEST(ScriptRunnerTest, HoldMoveAndLetGoIsADragNotATap) {
    const Outcome r = Play("0.5 press 300 300\n+0.2 move 300 700\n+0.2 release\n2 quit\n");
    EXPECT_EQ(r.status, 0) << r.problem;
    EXPECT_TRUE(r.taps.empty());
    EXPECT_NEAR(r.dragged.y, -400, 1.0f);
}

TEST(ScriptRunnerTest, AClickOnNothingEndsWithStatusThreeAfterItsWait) {
    const Outcome r = Play("0 click Nowhere\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.problem, "line 1: click Nowhere: nothing of that name within 10 s; clickable now: none");
}

}  // namespace
