/*
 * Follows input from SDL events to what game code sees in a frame. InputState is fed by hand
 * first, to fix how touches, buttons and keys change between calls to BeginFrame, and to see what
 * it ignores. Then SdlInputTranslator turns single SDL events into such calls, and SdlEventPump
 * does so for SDL's real queue. The finger events of both come from the helper Finger.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/InputState.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/SdlInputTranslator.h"

using engine::InputState;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector3;

namespace {

TEST(InputState, FingerPhasesFrameByFrame) {
    InputState in;
    in.BeginFrame();
    in.FingerDown(0, {10, 10});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.FingerMove(0, {15, 10});
    in.FingerMove(0, {20, 12});
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    // The delta spans the whole frame, from (10, 10) to (20, 12). The second move alone would give
    // (5, 2).
    EXPECT_EQ(in.touches()[0].deltaPosition, Vector3(10, 2, 0));
    in.FingerDown(1, {100, 100});
    in.BeginFrame();
    EXPECT_EQ(in.touches()[0].deltaPosition, Vector3(0, 0, 0));
    in.FingerUp(0, {22, 12});
    in.FingerCancel(1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    // The release carries a position of its own, which replaces that of the last move.
    EXPECT_EQ(in.touches()[0].position, Vector3(22, 12, 0));
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Canceled);
    // Ended and cancelled touches stay listed for the frame in which they end, so game code can
    // see them, and are dropped by the next BeginFrame.
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// A quick tap whose press and release come in one frame is still seen pressed for a frame.
TEST(InputState, PressAndReleaseInOneFrameAreSpreadOverTwo) {
    InputState in;
    in.BeginFrame();
    in.FingerDown(0, {5, 5});
    in.FingerUp(0, {6, 5});
    in.MouseButton(0, true);
    in.MouseButton(0, false);
    in.Key(KeyCode::Escape, true);
    in.Key(KeyCode::Escape, false);
    // The release is held back as long as the press is news: this frame shows a finger, a button
    // and a key going down, and nothing going up.
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    in.BeginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    // The held-back release keeps its own position, (6, 5), and brings it along one frame later.
    EXPECT_EQ(in.touches()[0].position, Vector3(6, 5, 0));
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
    // Released and pressed again in one frame: the new press shows in the next frame.
    in.MouseButton(0, true);
    // This frame already reports the release, so the new press has to wait for the next
    // BeginFrame.
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonDown(0));
}

TEST(InputState, IgnoresWhatCannotBe) {
    InputState in;
    in.BeginFrame();
    in.FingerMove(3, {1, 1});  // never went down
    in.FingerUp(4, {1, 1});
    // Button numbers outside the supported range are dropped on the way in, and asking about them
    // later gives false.
    in.MouseButton(7, true);
    in.MouseButton(-1, true);
    in.Key(KeyCode::None, true);
    in.MouseButton(0, false);  // not held
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.GetMouseButton(7));
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetKey(KeyCode::None));
    // Count is not a key but the end of the list, so asking for it must give false and not read
    // past the stored keys.
    EXPECT_FALSE(in.GetKey(KeyCode::Count));
}

TEST(InputState, CurrentIsTheNewestLiveState) {
    // With no state alive this returns a standing idle one, so callers get a usable reference; its
    // address is compared again at the end.
    InputState& idle = InputState::Current();
    {
        auto a = std::make_unique<InputState>();
        auto b = std::make_unique<InputState>();
        EXPECT_EQ(&InputState::Current(), b.get());
        // Removing the older state must not disturb the newer one. When b goes too, at the end of
        // the scope, the idle state is current again.
        a.reset();  // out of order
        EXPECT_EQ(&InputState::Current(), b.get());
    }
    EXPECT_EQ(&InputState::Current(), &idle);
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInputTranslator, FlipsAndScalesPositionsAndNumbersFingersFromZero) {
    engine::SdlInputTranslator tr;
    // Window size first, then the size in pixels. Finger positions are fractions of the window and
    // mouse positions are window units, but both must come out in pixels with y counted from the
    // bottom.
    tr.SetSizes(540, 960, 1080, 1920);  // a high-density window
    InputState in;
    in.BeginFrame();
    EXPECT_TRUE(tr.Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), in));
    EXPECT_TRUE(tr.Feed(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f), in));
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].fingerId, 0);
    // x is 0.25 * 1080 = 270, and y is (1 - 0.25) * 1920 = 1440, because SDL counts from the top.
    EXPECT_EQ(in.touches()[0].position, Vector3(270, 1440, 0));
    EXPECT_EQ(in.touches()[1].fingerId, 1);
    in.BeginFrame();
    tr.Feed(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f), in);
    // The ended finger leaves the list here, which frees number 0 for the next one while finger 42
    // keeps number 1.
    in.BeginFrame();
    tr.Feed(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f), in);  // takes the freed id 0
    EXPECT_EQ(in.touches().back().fingerId, 0);

    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 100;
    m.button.y = 0;
    tr.Feed(m, in);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    // The window is half as wide as its pixels, so x 100 becomes 200, and the top edge, y 0,
    // becomes 1920.
    EXPECT_EQ(in.mousePosition(), Vector3(200, 1920, 0));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(tr.Feed(quit, in));
}

TEST(SdlInputTranslator, KeysTheGameUses) {
    // Android's back button counts as Escape, and a key the game has no use for, such as caps
    // lock, maps to None.
    const struct {
        SDL_Keycode sdl;
        KeyCode ours;
    } keys[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_LALT, KeyCode::LeftAlt},
                {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_SPACE, KeyCode::Space}, {SDLK_a, KeyCode::A},
                {SDLK_z, KeyCode::Z}, {SDLK_0, KeyCode::Alpha0}, {SDLK_9, KeyCode::Alpha9},
                {SDLK_F12, KeyCode::F12}, {SDLK_CAPSLOCK, KeyCode::None}};
    for (auto k : keys) EXPECT_EQ(engine::SdlInputTranslator::MapKey(k.sdl), k.ours) << k.sdl;

    engine::SdlInputTranslator tr;
    InputState in;
    in.BeginFrame();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LALT;
    tr.Feed(e, in);
    in.BeginFrame();
    e.key.repeat = 1;  // auto-repeat is not a new press
    tr.Feed(e, in);
    // The key is still held from the frame before, so it reads as down but not as newly pressed.
    EXPECT_TRUE(in.GetKey(KeyCode::LeftAlt));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::LeftAlt));
}

}  // namespace

namespace {

// SDL's own queue, as the frame loop sees it (the events subsystem needs no display).
TEST(SdlEventPump, FeedsInputAndStopsOnQuit) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Starting the subsystem may queue events of its own; left in place, they would be counted
    // among the others below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    InputState in;
    engine::SdlEventPump pump(in);
    pump.SetSize(100, 200);
    int others = 0;
    // Receives what the translator has no use for: the user event counts, the finger event does
    // not.
    pump.onOtherEvent = [&](const SDL_Event&) { ++others; };

    SDL_Event down = Finger(SDL_FINGERDOWN, 5, 0.5f, 0.0f);
    SDL_PushEvent(&down);
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    // Pump starts the frame itself, so no BeginFrame is called here; doing so would make the new
    // touch look a frame older.
    EXPECT_TRUE(pump.Pump());
    ASSERT_EQ(in.touchCount(), 1);
    // With one size for window and pixels, the middle of the top edge is x 0.5 * 100 = 50 and y
    // 200.
    EXPECT_EQ(in.touches()[0].position, Vector3(50, 200, 0));
    EXPECT_EQ(others, 1);

    EXPECT_TRUE(pump.Pump());  // a new frame: the finger is now stationary
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(pump.Pump());
    // The request can still be read after Pump has returned false, so the frame loop may ask for
    // it later.
    EXPECT_TRUE(pump.quitRequested());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
