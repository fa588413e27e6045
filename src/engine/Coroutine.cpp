/*
 * Builds the wait records that routines leave for the scheduler, stamped with the frame or time at
 * which the wait was asked for.
 */
#include "engine/Coroutine.h"

#include "engine/Engine.h"

namespace engine::detail {

WaitState MakeFrameWait() {
    WaitState w;
    w.kind = WaitKind::Frame;
    w.afterFrame = Time::frameCount();
    return w;
}

WaitState MakeEndOfFrameWait() {
    WaitState w;
    w.kind = WaitKind::EndOfFrame;
    // Asked for during the end-of-frame phase itself: the next frame's end.
    Engine* e = Engine::CurrentOrNull();
    bool inEnd = e && e->phase() == FramePhase::EndOfFrame;
    // Asked for during frame 10's Update, this stores 9, so the end of frame 10 qualifies; asked
    // for in frame 10's end phase it stores 10, which puts it off to frame 11.
    w.afterFrame = inEnd ? Time::frameCount() : Time::frameCount() - 1;
    return w;
}

WaitState MakeScaledWait(float seconds) {
    WaitState w;
    w.kind = WaitKind::ScaledTime;
    w.until = Time::time() + seconds;
    return w;
}

WaitState MakeRealWait(float seconds) {
    WaitState w;
    w.kind = WaitKind::RealTime;
    w.until = Time::unscaledTime() + seconds;
    return w;
}

}  // namespace engine::detail
