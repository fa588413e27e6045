/*
 * Drives coroutines owned by a component with engine ticks and checks in which frame each one
 * resumes. StartCoroutine runs a routine up to its first wait, and later ticks carry it on. The
 * routines report through references to the test's locals, so a test runs some frames and reads
 * those locals to see how far each routine got.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Coroutine.h"
#include "engine/Time.h"

using namespace engine;

namespace {
class Host : public Component {};

// Counts before it waits, so n is one more than the frames run; it never returns and has to be
// stopped from outside.
Coroutine CountFrames(int& n) {
    for (;;) {
        ++n;
        co_await WaitFrame{};
    }
}
Coroutine AfterScaled(float s, bool& done) {
    co_await WaitSeconds{s};
    done = true;
}
Coroutine AfterReal(float s, bool& done) {
    co_await WaitRealSeconds{s};
    done = true;
}
Coroutine Inner(std::vector<int>& order) {
    order.push_back(2);
    co_await WaitFrame{};
    order.push_back(3);
}
Coroutine Outer(std::vector<int>& order) {
    order.push_back(1);
    co_await Inner(order);
    order.push_back(4);
}
// Waits first so that the throw happens inside a tick and not within StartCoroutine.
Coroutine Throws() {
    co_await WaitFrame{};
    throw std::runtime_error("boom");
}
}  // namespace

TEST(CoroutineTest, RunsAtOnceThenOncePerFrame) {
    Engine engine;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int n = 0;
    host->StartCoroutine(CountFrames(n));
    EXPECT_EQ(n, 1);
    engine.RunFrames(3);
    EXPECT_EQ(n, 4);
}

TEST(CoroutineTest, ScaledWaitStandsStillWhilePausedRealWaitDoesNot) {
    Engine engine;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool scaled = false, real = false;
    host->StartCoroutine(AfterScaled(0.5f, scaled));
    host->StartCoroutine(AfterReal(0.5f, real));
    Time::SetTimeScale(0.0f);
    engine.RunFrames(60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    // At 60 frames a second 0.5 s is 30 frames; checking after 29 and 31 keeps rounding in the
    // summed time from deciding the result.
    engine.RunFrames(29);
    EXPECT_FALSE(scaled);
    engine.RunFrames(2);
    EXPECT_TRUE(scaled);
}

TEST(CoroutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Engine engine;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    std::vector<int> order;
    host->StartCoroutine(Outer(order));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // One tick yields both 3 and 4: the parent resumes in the same frame its inner routine ends.
    engine.Tick(1.0f / 60);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(CoroutineTest, StoppedByOwnerDestructionOrStopAndErrorsStayInside) {
    Engine engine;
    auto* obj = GameObject::Create("h");
    auto* host = obj->AddComponent<Host>();
    int a = 0, b = 0;
    host->StartCoroutine(CountFrames(a));
    auto id = host->StartCoroutine(CountFrames(b));
    host->StartCoroutine(Throws());
    host->StopCoroutine(id);
    // a counted once at the start and twice here, giving 3; b was stopped before its first tick
    // and stays at 1.
    engine.RunFrames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);
    GameObject::Destroy(obj);
    engine.RunFrames(3);
    EXPECT_EQ(a, 4);  // ran in the frame of the Destroy, then stopped with its owner
    // Covers the routine that threw as well: it must not linger in the count.
    EXPECT_EQ(engine.coroutines().count(), 0u);
}

TEST(CoroutineTest, WaitUntilAndEndOfFrame) {
    Engine engine;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool flag = false;
    std::vector<std::string> seen;
    // State comes in as parameters, not captures, because captures would live in the closure and
    // not in the coroutine's own frame.
    auto waiter = [](bool& f, std::vector<std::string>& s) -> Coroutine {
        co_await WaitUntil{[&f] { return f; }};
        s.push_back("until");
        co_await WaitEndOfFrame{};
        s.push_back("end");
    };
    host->StartCoroutine(waiter(flag, seen));
    engine.RunFrames(3);
    EXPECT_TRUE(seen.empty());
    flag = true;
    engine.Tick(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"until", "end"}));
}

TEST(CoroutineTest, NamedPredicateOwningMemorySurvivesTheWait) {
    // A predicate that owns heap memory, named before co_await (see WaitUntil).
    Engine engine;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int n = 0;
    std::string seen;
    auto waiter = [](int& counter, std::string& out) -> Coroutine {
        std::string word = "a text long enough to live on the heap";
        auto ready = [word, &counter] { return counter >= 2 && !word.empty(); };
        co_await WaitUntil{ready};
        out = word;
    };
    host->StartCoroutine(waiter(n, seen));
    // n reaches 2 on the second pass, so the predicate's own copy of word is read after the
    // routine has been suspended.
    for (int i = 0; i < 3; ++i) {
        ++n;
        engine.Tick(1.0f / 60);
    }
    EXPECT_EQ(seen, "a text long enough to live on the heap");
}
