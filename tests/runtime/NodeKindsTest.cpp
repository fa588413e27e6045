// Node kinds on small levels: loop counters, subroutine call and return, parallel split,
// inputs and manual taps, switching actions, emit choice, help bubbles.
#include <string>

#include "runtime/ActionNode.h"
#include "runtime/BeginNode.h"
#include "runtime/HelpDetail.h"
#include "runtime/InputNode.h"
#include "runtime/LoopNode.h"
#include "runtime/NodeFlash.h"
#include "RuntimeTestSupport.h"

namespace {
using runtimetest::OneRoutine;

// Builds the JSON of one node. The order of the ids in `next` is the order of its links, which
// matters for a loop: "3,4" makes 3 its body and 4 its exit. The ids and `value` go in unescaped,
// so a quote in them would break the JSON.
std::string N(int id, const char* type, float x, float y, const std::string& next, const std::string& value = "") {
    std::string s = "{\"id\":" + std::to_string(id) + ",\"t\":\"" + type + "\",\"x\":" + std::to_string(x) +
                    ",\"y\":" + std::to_string(y) + ",\"nxt\":[";
    std::string ids = next;
    bool first = true;
    size_t start = 0;
    // Cuts `next` at its commas. For "3,4", start goes 0, 2, 4 and stops past the size of 3, after
    // links 3 and 4. An empty string gives no links, while a trailing comma would give a link with
    // an empty id, which is not valid JSON.
    while (!ids.empty() && start <= ids.size()) {
        size_t comma = ids.find(',', start);
        if (comma == std::string::npos) comma = ids.size();
        s += std::string(first ? "" : ",") + "{\"id\":" + ids.substr(start, comma - start) + ",\"e\":\"a\"}";
        first = false;
        start = comma + 1;
    }
    s += "]";
    // An empty value leaves the key out altogether; "0" is still written, as the zero loop and the
    // manual input need.
    if (!value.empty()) s += ",\"v\":\"" + value + "\"";
    return s + "}";
}

class NodeKindsTest : public runtimetest::PlayTest {};

TEST_F(NodeKindsTest, CounterLoopSendsTheRunnerThroughItsBodyThreeTimes) {
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + N(2, "l", 0, 2, "3,4", "3") + "," + N(3, "o", 2, 2, "2") + "," +
                     N(4, "e", 0, 4, "")));
    play->Run();
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Win);
    auto* loop = dynamic_cast<LoopNode*>(NodeAt(1, 2));
    ASSERT_NE(loop, nullptr);
    // The hero comes to the loop four times, but the counter drops only on the first three: 3, 2,
    // 1, 0. The last arrival finds the direction at Skip and leaves the counter at 0.
    EXPECT_EQ(loop->value, 0);
    EXPECT_EQ(loop->direction, LoopDirection::Skip);
    EXPECT_EQ(Count("loop_countdown"), 3);
    EXPECT_EQ(loop->flash->flashCount(), 1);
    // Begin to loop (2), three rounds of the body (4 each), loop to end (2).
    EXPECT_NEAR(characters().heroStats.totalWay, 16.0f, 0.15f);
}

TEST_F(NodeKindsTest, CounterLoopOfZeroAndASwitchedCounterLoop) {
    // The way out ends at an input node without links, not at an end node, so the play is not won
    // and a hero is still there for the `DoAction` call below.
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + N(2, "l", 0, 2, "3,4", "0") + "," + N(3, "o", 2, 2, "2") + "," +
                     N(4, "i", 0, 4, "")));
    Seconds(3);
    auto* loop = dynamic_cast<LoopNode*>(NodeAt(1, 2));
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->direction, LoopDirection::Skip);
    EXPECT_NEAR(characters().heroStats.totalWay, 4.0f, 0.15f) << "straight out through link 1";
    loop->Switch(true);
    EXPECT_EQ(loop->direction, LoopDirection::Next);
    EXPECT_EQ(loop->value, 0) << "a switch leaves the counter alone";
    // Called by hand in place of a hero's visit. One call takes the counter from 0 to -1 and turns
    // the loop back to Skip, so the switch holds for a single action.
    loop->DoAction(*FirstHero());
    EXPECT_EQ(loop->value, -1);
    EXPECT_EQ(loop->direction, LoopDirection::Skip);
}

TEST_F(NodeKindsTest, SubroutineCallReturnsToTheCallingNode) {
    // Written out by hand because two routines are needed. The value "2" of the `s` node is the id
    // of the routine it calls. Node ids are unique only within a routine: both have a 1 and a 2.
    const std::string level =
        "{\"tsk\":[],\"mr\":1,\"rtn\":["
        "{\"id\":1,\"b\":1,\"nod\":[" + N(1, "b", 0, 0, "2") + "," + N(2, "s", 0, 2, "3", "2") + "," + N(3, "e", 0, 4, "") +
        "],\"dtl\":[],\"enm\":[]},"
        "{\"id\":2,\"x\":10,\"b\":1,\"nod\":[" + N(1, "b", 0, 0, "2") + "," + N(2, "e", 0, 3, "") + "],\"dtl\":[],\"enm\":[]}]}";
    Start(level);
    std::vector<int> routinesVisited;
    Seconds(0.5f);
    Hero* hero = FirstHero();
    ASSERT_NE(hero, nullptr);
    // The handler must be added before the hero reaches the call, hence the short run above. It
    // reads the routine the hero is in once switched, and ordinary steps from node to node add
    // nothing to the list.
    auto link = hero->OnSwitchToNode.Add([&](Enemy& e, Node&) { routinesVisited.push_back(e.routine->info->id); });
    play->Run();
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Win);
    EXPECT_EQ(routinesVisited, (std::vector<int>{2, 1})) << "into the subroutine, then back to the caller";
    // 2 to the call, 3 through the subroutine, 2 from the caller to the end; a frame that
    // ends in a hide (call, return, finish) does not count its step.
    EXPECT_NEAR(characters().heroStats.totalWay, 7.0f, 0.3f);
}

TEST_F(NodeKindsTest, ParallelNodeSplitsTheHeroAndBothBranchesRun) {
    // Each branch is about 2.8 units to its `o` node and 16 more to an input node without links,
    // long enough for both heroes to be still under way at the checks.
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + N(2, "pl", 0, 2, "3,4") + "," + N(3, "o", -2, 4, "5") + "," +
                     N(4, "o", 2, 4, "6") + "," + N(5, "i", -2, 20, "") + "," + N(6, "i", 2, 20, "")));
    Seconds(2);
    EXPECT_EQ(characters().GetAliveHeroesCount(), 2);
    EXPECT_EQ(Count("parallel_divide"), 1);
    Seconds(6);
    for (Hero* h : characters().GetHeroes()) EXPECT_GT(h->way, 3.0f);
}

TEST_F(NodeKindsTest, SquashingAtAParallelNodeCountsNoDistance) {
    // The hero squashes at the split for 0.2 s while its speed stays up; its step in those
    // frames is 0, so only the two paths it really runs count.
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + N(2, "pl", 0, 2, "3") + "," + N(3, "o", 0, 4, "4") + "," +
                     N(4, "e", 0, 6, "")));
    bool sawSquash = false;
    // `squashing` holds the state of the frame before, so the step is checked from the second
    // animated frame on; the frame that starts the squash may still have moved the hero. The speed
    // condition keeps out animations of a standing hero.
    for (bool squashing = false; play->Step();) {
        Hero* h = FirstHero();
        if (h && squashing && h->isAnimating()) {
            sawSquash = true;
            EXPECT_EQ(h->step, 0.0f);
        }
        squashing = h && h->isAnimating() && h->moveSpeed() > 0.0f;
    }
    // Without this the test would pass even if no frame had met the condition in the loop.
    EXPECT_TRUE(sawSquash);
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Win);
    EXPECT_NEAR(characters().heroStats.totalWay, 4.0f, 0.15f);
}

TEST_F(NodeKindsTest, ManualInputHoldsTheRunnerUntilTapped) {
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + N(2, "mi", 0, 2, "3", "0") + "," + N(3, "e", 0, 4, "")));
    Seconds(3);
    Hero* hero = FirstHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->moveSpeed(), 0.0f);
    const float battery = characters().heroStats.battery;
    Seconds(1);
    EXPECT_EQ(characters().heroStats.battery, battery) << "a waiting hero drains nothing";
    auto* input = dynamic_cast<InputNode*>(NodeAt(1, 2));
    ASSERT_TRUE(input->OnTap());
    ASSERT_TRUE(input->OnTap());
    EXPECT_EQ(input->state, InputState::Off) << "two taps return it to where it was";
    EXPECT_EQ(game().touches, 2);
    EXPECT_EQ(Count("manual_condition"), 2);
    // A tap refused while the game is not interactive is not counted either: the total at the end
    // is 3, the two taps above and the one that turns the input on.
    game().interactive = false;
    EXPECT_FALSE(input->OnTap());
    game().interactive = true;
    input->OnTap();
    EXPECT_EQ(input->state, InputState::On);
    play->Run();
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Win);
    EXPECT_EQ(game().touches, 3);
}

TEST_F(NodeKindsTest, SwitchActionOnALoopPlaysTheSwitchSoundTwice) {
    // Node 99 does not exist in this level. Loop 3 stands off the hero's way and its links lead to
    // no node, so its change of direction can come only from the action, not from a visit.
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + R"({"id":2,"t":"a","k":"sw","v":"3,99","x":0,"y":2,"nxt":[{"id":4,"e":"a"}]},)" +
                     N(3, "l", 4, 0, "0,0", "n") + "," + N(4, "e", 0, 4, "")));
    play->Run();
    EXPECT_EQ(Count("action_switch"), 2);
    EXPECT_EQ(dynamic_cast<LoopNode*>(NodeAt(1, 3))->direction, LoopDirection::Skip);
}

TEST_F(NodeKindsTest, EmitWaveNeverRepeatsAWaveWithThreeIds) {
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + R"({"id":2,"t":"a","k":"ew","v":"1,2,3","x":0,"y":2,"nxt":[]})"));
    // Enough frames for the routine to be built; the waves are then drawn by calling the node
    // directly.
    Frames(6);
    auto* action = dynamic_cast<ActionNode*>(NodeAt(1, 2));
    ASSERT_NE(action, nullptr);
    // No wave has the id 0, so the first draw always passes. A choice that ignored the last wave
    // would get through the other 199 draws with a chance of (2/3)^199, practically never.
    int last = 0;
    for (int i = 0; i < 200; ++i) {
        auto id = action->ChooseWaveId();
        ASSERT_TRUE(id);
        EXPECT_NE(*id, last);
        last = *id;
    }
}

TEST_F(NodeKindsTest, HelpNodeShowsItsBubblesInTurnWhilePaused) {
    const std::string details = R"({"id":5,"t":"h","x":0,"y":2,"r":1,"k":"r","txt":"a"},)"
                                R"({"id":7,"t":"c","x":0,"y":2,"k":"l","txt":"b"},)"
                                R"({"id":6,"t":"h","x":0,"y":2,"r":1,"k":"l","txt":"c"})";
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + N(2, "h", 0, 2, "3", "5,7,6") + "," + N(3, "e", 0, 4, ""), "", details));
    std::vector<HelpDetail*> opened;
    // Takes the place of the real help window: the test keeps each bubble and reports its hiding
    // itself, without which the play would stay paused.
    game().helpWindowOpener = [&](HelpDetail& d) { opened.push_back(&d); };
    Seconds(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->info->id, 5);
    EXPECT_TRUE(game().paused());
    Ticks(30);
    EXPECT_EQ(opened.size(), 1u) << "nothing goes on while the bubble is up";
    opened[0]->OnHelpWindowHideComplete();
    Ticks(1);
    EXPECT_EQ(opened.size(), 1u) << "the hide is reported two frame ends later";
    Ticks(2);
    ASSERT_EQ(opened.size(), 2u) << "the comment (7) is passed over";
    EXPECT_EQ(opened[1]->info->id, 6);
    EXPECT_TRUE(game().paused());
    // No bubble is left after this one, so the same delayed report now ends the pause instead of
    // opening another.
    opened[1]->OnHelpWindowHideComplete();
    Ticks(3);
    EXPECT_FALSE(game().paused());
    play->Run();
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Win);
}
TEST_F(NodeKindsTest, FlashesPlayWhileThePlayIsPaused) {
    Start(OneRoutine(N(1, "b", 0, 0, "")));
    Frames(5);
    NodeFlash* flash = dynamic_cast<BeginNode*>(NodeAt(1, 1))->flash.get();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->gameObject()->activeSelf());
    // Paused before the flash starts, so the whole animation has to run on time that the pause
    // does not stop.
    game().SetPaused(true);
    flash->Flash(0.0f);
    EXPECT_TRUE(flash->gameObject()->activeSelf());
    // Half of the fade: 1 - 0.5 * 0.5 = 0.75 of the alpha is left. The whole takes about 30 ticks,
    // so the 20 further ones below go past its end.
    Ticks(15);
    EXPECT_GT(flash->scaleFactor, 0.5f);
    EXPECT_NEAR(flash->alphaFactor, 0.75f, 0.05f);  // in-quad: the fade starts slowly
    EXPECT_GT(flash->gameObject()->localScale().x, 1.2f);
    Ticks(20);
    EXPECT_FALSE(flash->gameObject()->activeSelf()) << "hidden once faded out";
}

TEST_F(NodeKindsTest, ARunnerAtAUnionEndThatLeadsNowhereIsRemoved) {
    // The `ue` node has no links, so the hero arrives after 2 units with no node to go on to.
    Start(OneRoutine(N(1, "b", 0, 0, "2") + "," + N(2, "ue", 0, 2, "")));
    Seconds(1.5f);
    Ticks(1);  // the play is over: the removal happens at the start of the next frame
    EXPECT_EQ(characters().enemies.size(), 0u);
    // It was the only hero: the play ends as a loss, so that it can be tried again.
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Lose);
}
}  // namespace
