// The editor's menus in the scene "LevelEditor": what the node menu offers per node type, the
// turns and flips, the small menus for an action's kind and value, a loop's count, an object's
// enemy and the begin node's waves, the palette, and what each change stores.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "camera/EditorCamera.h"
#include "editor/ActionNodeKindMenu.h"
#include "editor/ActionNodeValueMenu.h"
#include "editor/AddNodeButton.h"
#include "editor/AddNodesList.h"
#include "editor/BeginNodeEnemiesMenu.h"
#include "editor/BeginNodeEnemiesMenuItem.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/EnemyTypeMenu.h"
#include "editor/LevelEditor.h"
#include "editor/LoopNodeValueMenu.h"
#include "editor/NodeMenu.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/Preferences.h"
#include "engine/Templates.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clickables.h"
#include "engine/ui/EventSystem.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"
#include "input/TouchManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "level/EnemyWaveInfo.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "localization/Localizing.h"
#include "profile/EditorLevelsProfile.h"
#include "profile/LevelProfile.h"
#include "profile/Profile.h"
#include "runtime/ActionNode.h"
#include "runtime/LoopNode.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "ui/WindowsManager.h"

using engine::Vector3;
using editortest::N;

namespace {

// Builds the whole editor scene over an in-memory store and works its menus by invoking the button
// events directly. Checks then compare the record, the live node and the stored text, which have
// to agree after a change.
class EditorMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        Localizing::Init("en");
        // Info stays loaded for the whole process, so only the first test to get here loads it.
        if (!Info::IsInited()) {
            ASSERT_TRUE(Info::Init());
        }
        Profile::Init();
        LevelEditor::history = EditorHistory();
        engine::Templates::Instantiate("Scenes/WindowsManager");
        Profile::currentLevelsList = Profile::editor;
    }
    // The profile's current level and list, the grid step and the current preferences are static.
    // They are put back so that a later test does not inherit them, and the scene's objects are
    // destroyed before the level they show is let go.
    void TearDown() override {
        engine.DestroyAll(true);
        Profile::currentLevel.reset();
        Profile::currentLevelsList.reset();
        LevelEditor::gridStep = 1.0f;
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    // Opens the editor scene on a level of these nodes (and waves) in the editor list.
    void Open(const std::string& nodes, const std::string& waves = "") {
        std::string error;
        auto level = LevelInfo::Parse("{\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[" + nodes + "],\"enm\":[" + waves + "]}]}", &error);
        ASSERT_TRUE(level) << error;
        // The profile takes the parsed level over and hands back its own entry for it. The scene
        // then opens whatever currentLevel points to, so this has to be set before the scene is
        // instantiated.
        Profile::currentLevel = Profile::editor->AddLevel(std::shared_ptr<LevelInfo>(std::move(level)));
        ASSERT_TRUE(Profile::currentLevel);
        engine::GameObject* scene = engine::Templates::Instantiate("Scenes/LevelEditor");
        ASSERT_NE(scene, nullptr);
        editor = scene->GetComponent<LevelEditor>();
        ASSERT_NE(editor, nullptr);
        // The routine is created over several frames. Half a second of ticks is allowed for it,
        // and the checks below confirm that it is complete before a test touches a node.
        Ticks(30);
        ASSERT_NE(editor->mainRoutine(), nullptr);
        ASSERT_TRUE(editor->mainRoutine()->isCreated());
        menu = editor->nodeMenu.get();
        ASSERT_NE(menu, nullptr);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    // Reads the level's text from the store under the key made of the list's prefix, ".Level" and
    // the id. It gives an empty string if nothing has been saved yet.
    std::string Stored() {
        return engine::Preferences::Current().Get(Profile::editor->prefix() + ".Level" + Profile::currentLevel->id()).value_or("");
    }
    // The live node is the object in the scene, while Rec gives the record that is written to the
    // store. Both are looked up by id on each call, because an undo or a change of type can
    // replace the object behind an id.
    Node* Live(int id) { return editor->mainRoutine()->GetNodeById(id); }
    NodeInfo* Rec(int id) { return editor->mainRoutineInfo()->GetNodeById(id); }
    // Needs an id that has a live node. The wrapper is the component through which the editor
    // hears of presses on that node.
    EditorNodeWrapper& W(int id) {
        Node* n = Live(id);
        EXPECT_NE(n, nullptr) << id;
        return *n->gameObject()->GetComponent<EditorNodeWrapper>();
    }
    // A press and release without moving: the node's menu opens.
    void Tap(int id) {
        W(id).OnPress.Invoke(W(id));
        W(id).OnRelease.Invoke(W(id));
        Ticks(15);
    }
    // The first active button of that name under `under`, pressed.
    static bool Click(engine::GameObject* under, const std::string& name) {
        // Invokes the click without a pointer, so position and overlap play no part. Inactive
        // buttons are passed over, which means a true result also shows that the button was on
        // offer. No time passes here; callers tick if the click starts a transition.
        for (engine::Button* b : under->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->name() == name && b->gameObject()->activeInHierarchy()) {
                b->OnClick.Invoke();
                return true;
            }
        return false;
    }
    bool ClickInMenu(const std::string& name) {
        // The search starts at the menu's parent, so the small menus and other buttons beside the
        // node menu can be reached too. The first active match wins.
        const bool done = Click(menu->gameObject()->parent(), name);
        Ticks(15);
        return done;
    }
    // Looks at the object's own flag and not at its parents, so a panel can count as shown inside
    // a closed menu. An empty reference counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    std::string Label(engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }

    engine::Engine engine;
    LevelEditor* editor = nullptr;
    NodeMenu* menu = nullptr;
};

TEST_F(EditorMenusTest, TheNodeMenuOffersWhatTheNodesTypeHas) {
    Open(N(1, "b", 0, 0, {0}) + "," + N(2, "e", 2, 0, {}) + "," + N(3, "o", 4, 0, {0}) + "," +
         N(4, "a", 6, 0, {0}, ",\"k\":\"su\",\"v\":\"2\"") + "," + N(5, "a", 8, 0, {0}, ",\"k\":\"bf\"") + "," +
         N(6, "c", 10, 0, {0, 0}) + "," + N(7, "mc", 12, 0, {0, 0}) + "," + N(8, "l", 14, 0, {0, 0}, ",\"v\":\"3\"") + "," +
         N(9, "i", 16, 0, {0}) + "," + N(10, "mi", 18, 0, {0}) + "," + N(11, "t", 20, 0, {0}) + "," +
         N(12, "pl", 22, 0, {0, 0}) + "," + N(13, "ml", 24, 0, {0, 0}));
    // remove rotate flip common condition loop parallel | begin action value object condition input loop
    const std::map<int, std::string> expected = {
        {1, "-R-C---|B------"}, {2, "X------|-------"}, {3, "X--C---|---O---"}, {4, "XR-C---|-AV----"},
        {5, "XR-C---|-A-----"}, {6, "X-F-c--|----c--"}, {7, "X-F-c--|----c--"}, {8, "X----l-|--V---l"},
        {9, "X-FC---|-----i-"}, {10, "X-FC---|-----i-"}, {11, "X--C---|-------"}, {12, "X-----p|-------"},
        {13, "X----l-|-------"},
    };
    // Each letter stands for a button or panel that is active and a dash for one that is not, in
    // the order given above the table. Node 4 and node 5 are both actions, but only the speed-up
    // has a value to edit, so the V is missing for node 5.
    for (const auto& [id, want] : expected) {
        Tap(id);
        ASSERT_TRUE(menu->shown) << id;
        // The same letter may stand on both sides of the bar: c is the condition's links panel on
        // the left and its parameters panel on the right, and l does the same for loops.
        auto mark = [](const engine::Ref<engine::GameObject>& o, char c) { return Shown(o) ? c : '-'; };
        std::string got = {mark(menu->removeButton, 'X'), mark(menu->rotateButton, 'R'), mark(menu->flipButton, 'F'),
                           mark(menu->commonLinksPanel, 'C'), mark(menu->conditionLinksPanel, 'c'),
                           mark(menu->loopLinksPanel, 'l'), mark(menu->parallelLinksPanel, 'p'), '|',
                           mark(menu->beginParamsPanel, 'B'), mark(menu->actionParamsPanel, 'A'),
                           mark(menu->changeValueButton, 'V'), mark(menu->objectParamsPanel, 'O'),
                           mark(menu->conditionParamsPanel, 'c'), mark(menu->inputParamsPanel, 'i'),
                           mark(menu->loopParamsPanel, 'l')};
        EXPECT_EQ(got, want) << "node " << id;
        // Deselecting closes the menu, so the next tap opens it afresh and cannot pass on panels
        // left over from this node.
        editor->Deselect();
        Ticks(10);
        EXPECT_FALSE(menu->shown);
    }
}

TEST_F(EditorMenusTest, TurnsAndFlipsCycleAndOtherValuesStay) {
    // The turn depends on the current value alone, the flip on the node type too. From Default a
    // condition goes to FlipVertical, while a manual input goes to Turn180.
    struct Case {
        NodeFlip from, rotated;
        NodeType type;
        NodeFlip flipped;
    };
    // Quarter turns run Default, TurnRight, Turn180, TurnLeft and back to Default. A value outside
    // a button's own cycle is left alone: turning keeps FlipVertical, and flipping keeps TurnRight
    // on a manual condition.
    const std::vector<Case> cases = {
        {NodeFlip::Default, NodeFlip::TurnRight, NodeType::Condition, NodeFlip::FlipVertical},
        {NodeFlip::TurnRight, NodeFlip::Turn180, NodeType::ManualCondition, NodeFlip::TurnRight},
        {NodeFlip::Turn180, NodeFlip::TurnLeft, NodeType::Input, NodeFlip::Default},
        {NodeFlip::TurnLeft, NodeFlip::Default, NodeType::ManualInput, NodeFlip::TurnLeft},
        {NodeFlip::FlipVertical, NodeFlip::FlipVertical, NodeType::Condition, NodeFlip::Default},
        {NodeFlip::FlipHorizontal, NodeFlip::FlipHorizontal, NodeType::Input, NodeFlip::FlipHorizontal},
        {NodeFlip::Default, NodeFlip::TurnRight, NodeType::ManualInput, NodeFlip::Turn180},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NodeMenu::NextRotation(c.from), c.rotated) << ToName(c.from);
        EXPECT_EQ(NodeMenu::NextFlip(c.type, c.from), c.flipped) << ToName(c.type) << " " << ToName(c.from);
    }
    // Through the buttons: four quarter turns of the begin node come round, each one stored.
    Open(N(1, "b", 0, 0, {0}) + "," + N(2, "c", 2, 0, {0, 0}));
    Tap(1);
    std::vector<std::string> stored;
    // Presses one to four give right, 180 degrees, left and the default again. The text is taken
    // after each press because the next one overwrites it.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(ClickInMenu("RotateButton"));
        stored.push_back(Stored());
    }
    EXPECT_EQ(Rec(1)->flip, NodeFlip::Default);
    EXPECT_NE(stored[0].find("\"f\":\"r\""), std::string::npos);
    EXPECT_NE(stored[2].find("\"f\":\"l\""), std::string::npos);
    // The default is not written at all, so after the fourth press the stored text has no "f"
    // field.
    EXPECT_EQ(stored[3].find("\"f\":"), std::string::npos);
    Tap(2);
    ASSERT_TRUE(ClickInMenu("FlipButton"));
    EXPECT_EQ(Rec(2)->flip, NodeFlip::FlipVertical);
    EXPECT_NE(Stored().find("\"f\":\"v\""), std::string::npos);
}

TEST_F(EditorMenusTest, ChangingTypeAndStartStateKeepsTheNodeAndStoresIt) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "c", 0, 2, {3, 3}) + "," + N(3, "i", 0, 4, {0}));
    Tap(2);
    ASSERT_TRUE(ClickInMenu("SwitchButton"));
    // The condition was opened without a value, and the first switch writes "r". The change of
    // type below must carry that value over.
    EXPECT_EQ(Rec(2)->value, "r");
    ASSERT_TRUE(ClickInMenu("ChangeTypeButton"));
    EXPECT_EQ(Rec(2)->type, NodeType::ManualCondition);
    EXPECT_EQ(Rec(2)->value, "r");
    EXPECT_TRUE(menu->shown);
    ASSERT_NE(menu->nodeWrapper.get(), nullptr);
    // The open menu has to hold the wrapper of the node that now answers to id 2, so that its next
    // button acts on that one. The begin node's link is checked against the current record for the
    // same reason.
    EXPECT_EQ(menu->nodeWrapper->node.get(), Live(2));
    EXPECT_EQ(Rec(1)->nextNodes[0].info, Rec(2));
    EXPECT_NE(Stored().find("\"t\":\"mc\""), std::string::npos);
    Tap(3);
    ASSERT_TRUE(ClickInMenu("SwitchButton"));
    // An input without a value becomes "1" on the first press and "0" on the second. Switching
    // back writes the zero out and does not return to an empty value.
    EXPECT_EQ(Rec(3)->value, "1");
    ASSERT_TRUE(ClickInMenu("SwitchButton"));
    EXPECT_EQ(Rec(3)->value, "0");
    ASSERT_TRUE(ClickInMenu("ChangeTypeButton"));
    EXPECT_EQ(Rec(3)->type, NodeType::ManualInput);
}

TEST_F(EditorMenusTest, KindButtonsSetTheKindAndItsStartingValue) {
    // The action starts with switch targets "5,6". They must not survive the change to a speed
    // kind, where the value is a factor.
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "a", 0, 2, {0}, ",\"k\":\"sw\",\"v\":\"5,6\""));
    const std::vector<std::pair<std::string, ActionKind>> cases = {
        {"su", ActionKind::SpeedUp}, {"sw", ActionKind::Switch}, {"sd", ActionKind::SpeedDown},
        {"ew", ActionKind::EmitWave}, {"bf", ActionKind::BatteryFull}};
    // The order makes each change start from the kind before it: speed-up puts "2" in place of the
    // targets, switch clears it, speed-down sets "2" again, and the last two kinds end with an
    // empty value.
    for (const auto& [code, kind] : cases) {
        Tap(2);
        ASSERT_TRUE(ClickInMenu("ChangeKindButton"));
        ActionNodeKindMenu* kinds = menu->actionNodeKindMenu.get();
        ASSERT_TRUE(kinds && kinds->shown);
        ASSERT_TRUE(Click(kinds->gameObject(), "Kind_" + code)) << code;
        Ticks(15);
        EXPECT_FALSE(kinds->shown);
        EXPECT_EQ(Rec(2)->kind, code);
        EXPECT_EQ(Rec(2)->value, (code == "su" || code == "sd") ? "2" : "");
        // The record keeps the kind as its short code and the live node as an enum value, so both
        // are checked. The cast holds because node 2 is an action throughout.
        EXPECT_EQ(static_cast<ActionNode*>(Live(2))->kind, kind);
        EXPECT_NE(Stored().find("\"k\":\"" + code + "\""), std::string::npos);
        editor->Deselect();
    }
}

TEST_F(EditorMenusTest, AnUndoClosesTheMenusOverTheRebuiltRoutine) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "a", 0, 2, {0}, ",\"k\":\"sw\""));
    editor->OpenHistory("editor/menus");
    Tap(2);
    ASSERT_TRUE(ClickInMenu("ChangeKindButton"));
    ActionNodeKindMenu* kinds = menu->actionNodeKindMenu.get();
    // This is the one change to be undone later, from "sw" to "su".
    ASSERT_TRUE(Click(kinds->gameObject(), "Kind_su"));
    Ticks(15);
    Tap(2);
    ASSERT_TRUE(ClickInMenu("ChangeKindButton"));
    // Both menus are open on the action when the undo replaces the routine. Left open, they would
    // go on pointing at a node of the old one.
    ASSERT_TRUE(kinds->shown && menu->shown);
    ASSERT_TRUE(editor->Undo());
    Ticks(15);
    EXPECT_FALSE(kinds->shown);
    EXPECT_FALSE(menu->shown);
    // The record is looked up again here, after the routine was built anew from the earlier text.
    EXPECT_EQ(Rec(2)->kind, "sw");
}

TEST_F(EditorMenusTest, ASpeedFactorStaysWithinTwoToFive) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "a", 0, 2, {0}, ",\"k\":\"su\",\"v\":\"2\"") + "," +
         N(3, "a", 2, 2, {0}, ",\"k\":\"sd\",\"v\":\"7\""));
    Tap(2);
    ASSERT_TRUE(ClickInMenu("ChangeValueButton"));
    ActionNodeValueMenu* values = menu->actionNodeValueMenu.get();
    ASSERT_TRUE(values && values->shown);
    EXPECT_EQ(Label(values->numValueLabel), "2");
    // A speed factor is edited by stepping, so the step buttons show and the button for picking
    // nodes stays hidden. For a switch action it is the other way round.
    EXPECT_TRUE(values->incValueButton->activeSelf());
    EXPECT_FALSE(values->addNodeButton->activeSelf());
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        values->OnIncValueButtonClick();
        seen.push_back(Label(values->numValueLabel));
    }
    // From 2 the five presses give 3, 4 and 5, then stop at the upper limit. Five presses down
    // give 4, 3 and 2 and stay there.
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "4", "5", "5", "5"}));
    EXPECT_EQ(Rec(2)->value, "5");
    for (int i = 0; i < 5; ++i) values->OnDecValueButtonClick();
    EXPECT_EQ(Label(values->numValueLabel), "2");
    EXPECT_EQ(Rec(2)->value, "2");
    // The live action holds the factor as a number and must follow the text in the record.
    EXPECT_FLOAT_EQ(static_cast<ActionNode*>(Live(2))->value, 2.0f);
    values->OnBackClick();
    Ticks(15);
    // A factor from a file outside the range comes into it with the first press.
    Tap(3);
    ASSERT_TRUE(ClickInMenu("ChangeValueButton"));
    // The file says 7. One step down would be 6, still too high, so the result is brought to the
    // limit 5.
    values->OnDecValueButtonClick();
    EXPECT_EQ(Rec(3)->value, "5");
}

TEST_F(EditorMenusTest, ALoopCountStaysWithinTwoToAHundredFromAnyStart) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "l", 0, 2, {0, 0}, ",\"v\":\"3\""));
    struct Case {
        std::string start;
        int step;
        std::string after;
    };
    // Starts that are not numbers, such as "n", "s" and "x", lead to 2 whichever way the step
    // goes. Numbers are stepped and then held in range: 99 goes to 100, and 150 becomes 100 in
    // both directions.
    const std::vector<Case> cases = {
        {"3", 1, "4"}, {"3", -1, "2"}, {"2", -1, "2"}, {"100", 1, "100"}, {"99", 1, "100"},
        {"n", 1, "2"}, {"s", -1, "2"}, {"n", -1, "2"}, {"150", -1, "100"}, {"150", 1, "100"}, {"x", 1, "2"},
    };
    // Fetched once for all cases, since changing the count edits the live loop in place and does
    // not replace it.
    auto* loop = static_cast<LoopNode*>(Live(2));
    for (const auto& c : cases) {
        // The start goes straight into the record, past the menu, so that values the buttons could
        // not produce can be tried too. The live loop is reset after it to begin the case anew.
        Rec(2)->value = c.start;
        loop->Reset();
        Tap(2);
        ASSERT_TRUE(ClickInMenu("ChangeValueButton"));
        LoopNodeValueMenu* counts = menu->loopNodeValueMenu.get();
        ASSERT_TRUE(counts && counts->shown);
        c.step > 0 ? counts->OnIncValueButtonClick() : counts->OnDecValueButtonClick();
        EXPECT_EQ(Rec(2)->value, c.after) << c.start << " " << c.step;
        EXPECT_EQ(Label(counts->numValueLabel), c.after);
        EXPECT_EQ(std::to_string(loop->maxValue), c.after);
        // The text is stored even where the limit leaves the value as it was: for the start "100"
        // the store still held "2" from the case before, and must hold "100" now.
        EXPECT_NE(Stored().find("\"v\":\"" + c.after + "\""), std::string::npos);
        counts->OnBackClick();
        Ticks(15);
        EXPECT_FALSE(counts->shown);
    }
}

TEST_F(EditorMenusTest, SwitchTargetsArePickedOnThePlane) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "a", 0, 2, {0}, ",\"k\":\"sw\"") + "," + N(3, "c", 2, 2, {0, 0}) + "," +
         N(4, "e", 4, 2, {}) + "," + N(5, "mi", 6, 2, {0}));
    ActionNodeValueMenu* values = menu->actionNodeValueMenu.get();
    // One full pick: the button hides the node menu and puts the editor into link mode, a node is
    // picked on the plane, and both menus come back. The checks after the pick hold for refused
    // targets too, so a wrong node still ends the pick.
    auto pick = [&](int target) {
        ASSERT_TRUE(Click(values->gameObject(), "AddNodeButton"));
        Ticks(15);
        EXPECT_EQ(editor->nodePickMode, NodePickMode::Link);
        EXPECT_FALSE(menu->shown);
        editor->PickNode(W(target));
        Ticks(15);
        EXPECT_EQ(editor->nodePickMode, NodePickMode::None);
        // Back at the action with both menus.
        EXPECT_TRUE(menu->shown);
        EXPECT_TRUE(values->shown);
        EXPECT_FALSE(values->waitingForPick());
    };
    Tap(2);
    ASSERT_TRUE(ClickInMenu("ChangeValueButton"));
    EXPECT_EQ(Label(values->textValueLabel), "None");
    EXPECT_TRUE(values->addNodeButton->activeSelf());
    EXPECT_FALSE(values->incValueButton->activeSelf());
    pick(3);
    EXPECT_EQ(Rec(2)->value, "3");
    EXPECT_EQ(Label(values->textValueLabel), "1 node");
    pick(3);  // the same node again is named again
    pick(4);  // an end is no switch target
    pick(5);
    // The three picks that count were 3, 3 and 5. The second 3 is added and not merged with the
    // first, and the end node 4 leaves no trace.
    EXPECT_EQ(Rec(2)->value, "3,3,5");
    // The live action keeps the targets as a list of ids, in the order in which they were picked
    // and with the repeat.
    EXPECT_EQ(static_cast<ActionNode*>(Live(2))->targetIds, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(Label(values->textValueLabel), "3 nodes");
    EXPECT_NE(Stored().find("\"v\":\"3,3,5\""), std::string::npos);
    ASSERT_TRUE(Click(values->gameObject(), "ClearNodesButton"));
    EXPECT_EQ(Rec(2)->value, "");
    EXPECT_EQ(Label(values->textValueLabel), "None");
}

TEST_F(EditorMenusTest, ACancelledPickLeavesNothingWaiting) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "a", 0, 2, {0}, ",\"k\":\"sw\"") + "," + N(3, "a", 2, 2, {0}, ",\"k\":\"sw\"") +
         "," + N(4, "c", 4, 2, {0, 0}));
    ActionNodeValueMenu* values = menu->actionNodeValueMenu.get();
    Tap(2);
    ASSERT_TRUE(ClickInMenu("ChangeValueButton"));
    // Pressed twice before the pick: still one wait.
    values->OnAddNodeButtonClick();
    values->OnAddNodeButtonClick();
    // A second press while a pick is open must not add a second wait. Otherwise one picked node
    // could be handed over twice.
    EXPECT_TRUE(values->waitingForPick());
    editor->OnBackPointerDown();  // the background ends the pick without a node
    Ticks(15);
    EXPECT_FALSE(values->waitingForPick());
    // The remembered node is dropped along with the wait, so a later pick cannot be credited to
    // action 2.
    EXPECT_EQ(values->prevNodeWrapper.get(), nullptr);
    // The next pick, for another action, reaches that action once.
    Tap(3);
    ASSERT_TRUE(ClickInMenu("ChangeValueButton"));
    values->OnAddNodeButtonClick();
    editor->PickNode(W(4));
    Ticks(15);
    // A single "4" shows that the pick was delivered once. The empty value of action 2 below shows
    // that the cancelled wait did not receive it.
    EXPECT_EQ(Rec(3)->value, "4");
    EXPECT_EQ(Rec(2)->value, "");
}

TEST_F(EditorMenusTest, AnObjectsEnemyComesAndGoesByTheTypeMenu) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "o", 0, 2, {0}));
    EnemyTypeMenu* types = menu->enemyTypeMenu.get();
    ASSERT_NE(types, nullptr);
    std::vector<std::string> order;
    // The order matters beyond this check: the begin node's waves test reads the buttons as a mask
    // in this same order, b, g, f and none.
    for (auto& b : types->typeButtons) order.push_back(b ? b->name() : "<none>");
    EXPECT_EQ(order, (std::vector<std::string>{"Enemy_b", "Enemy_g", "Enemy_f", "Enemy_none"}));
    RoutineInfo& r = *editor->mainRoutineInfo();
    Tap(2);
    ASSERT_TRUE(ClickInMenu("ChangeEnemyButton"));
    ASSERT_TRUE(types->shown);
    types->OnBackClick();  // cancelled: nothing changes
    Ticks(15);
    EXPECT_TRUE(r.enemyWaves.empty());
    ASSERT_TRUE(ClickInMenu("ChangeEnemyButton"));
    ASSERT_TRUE(Click(types->gameObject(), "Enemy_g"));
    Ticks(15);
    ASSERT_EQ(r.enemyWaves.size(), 1u);
    EXPECT_EQ(r.enemyWaves[0]->type, EnemyType::Glitch);
    // The new wave is tied to its object by the node id; the object's own record holds no enemy.
    EXPECT_EQ(r.enemyWaves[0]->startNodeId, 2);
    ASSERT_TRUE(ClickInMenu("ChangeEnemyButton"));
    types->OnChangeEnemyButtonClick("f");
    Ticks(15);
    // Choosing another type changes the object's wave and does not add one beside it, so the count
    // stays at one.
    ASSERT_EQ(r.enemyWaves.size(), 1u);
    EXPECT_EQ(r.enemyWaves[0]->type, EnemyType::Battery);
    ASSERT_TRUE(ClickInMenu("ChangeEnemyButton"));
    // A code that matches no enemy type takes the wave away.
    types->OnChangeEnemyButtonClick("anything else");
    Ticks(15);
    EXPECT_TRUE(r.enemyWaves.empty());
    // Searches for the opening brace of a first wave, so an empty "enm" list in the stored text is
    // accepted.
    EXPECT_EQ(Stored().find("\"enm\":[{"), std::string::npos);
}

TEST_F(EditorMenusTest, TheBeginNodesWavesAreEditedRowByRow) {
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "e", 0, 2, {}),
         "{\"id\":1,\"t\":\"b\",\"n\":1,\"d\":0,\"p\":2,\"s\":3},{\"id\":2,\"t\":\"g\",\"n\":2,\"d\":0,\"p\":0,\"s\":0}");
    BeginNodeEnemiesMenu* waves = menu->beginNodeEnemiesMenu.get();
    ASSERT_NE(waves, nullptr);
    RoutineInfo& r = *editor->mainRoutineInfo();
    Tap(1);
    ASSERT_TRUE(ClickInMenu("ChangeEnemiesButton"));
    ASSERT_TRUE(waves->shown);
    ASSERT_EQ(waves->items.size(), 1u);  // the wave of node 2 is not the begin node's
    // This pointer is good as long as the row exists. It is not used after the removal further
    // down.
    BeginNodeEnemiesMenuItem* row = waves->items[0].get();
    EXPECT_EQ(row->gameObject()->name(), "Item");
    EXPECT_EQ(row->typeButtonLabel->text, "Bit");
    EXPECT_EQ(row->periodInput->text(), "2");

    struct Case {
        std::string typed;
        float stored;
    };
    // The cases build on each other. "1.5" is accepted, and the next three must leave it in place:
    // "abc" is no number, "inf" is not finite, and 1e39 is beyond the largest float, about 3.4e38.
    // A negative delay is accepted.
    for (const Case& c : std::vector<Case>{{"1.5", 1.5f}, {"abc", 1.5f}, {"inf", 1.5f}, {"1e39", 1.5f}, {"-2", -2.0f}}) {
        const std::string before = Stored();
        row->OnDelayInputEndEdit(c.typed);
        EXPECT_FLOAT_EQ(r.enemyWaves[0]->startDelay, c.stored) << c.typed;
        // The field is written back from the stored number, so refused text does not stay on
        // screen as if it had been taken.
        EXPECT_EQ(row->delayInput->text(), engine::Invariant::FormatFloat(c.stored)) << c.typed;
        // The stored text must stay the same for exactly the three refused entries and must change
        // for the two accepted ones.
        EXPECT_EQ(Stored() == before, c.typed == "abc" || c.typed == "inf" || c.typed == "1e39") << c.typed;
    }
    row->OnSpeedInputEndEdit("4.25");
    EXPECT_FLOAT_EQ(r.enemyWaves[0]->speed, 4.25f);

    // The type menu offers a begin-node wave glitches and batteries only.
    EnemyTypeMenu* types = menu->enemyTypeMenu.get();
    row->OnTypeButtonClick();
    Ticks(15);
    ASSERT_TRUE(types->shown);
    std::string offered;
    for (auto& b : types->typeButtons) offered += b->activeSelf() ? "1" : "0";
    // In button order b, g, f, none: the bit and the removal are hidden here, although this row's
    // wave was loaded as a bit.
    EXPECT_EQ(offered, "0110");
    types->OnChangeEnemyButtonClick("f");
    Ticks(15);
    EXPECT_EQ(r.enemyWaves[0]->type, EnemyType::Battery);
    EXPECT_EQ(row->typeButtonLabel->text, "Battery");

    ASSERT_TRUE(Click(waves->gameObject(), "AddButton"));
    ASSERT_EQ(waves->items.size(), 2u);
    EnemyWaveInfo* added = r.enemyWaves.back().get();
    EXPECT_EQ(added->type, EnemyType::Glitch);
    EXPECT_EQ(added->startNodeId, 1);
    // The new id is one above the highest in the routine, and that is wave 2, which belongs to the
    // other node and has no row in this menu.
    EXPECT_EQ(added->id, 3);
    EXPECT_NE(Stored().find("{\"id\":3,\"t\":\"g\",\"n\":1,\"d\":0,\"p\":0,\"s\":0}"), std::string::npos);

    waves->items[0]->OnRemoveButtonClick();
    Ticks(2);
    // One row is left, for the added wave, but the routine still has two waves: number 2 of the
    // end node and number 3.
    EXPECT_EQ(waves->items.size(), 1u);
    ASSERT_EQ(r.enemyWaves.size(), 2u);
    EXPECT_EQ(r.enemyWaves[0]->id, 2);
    // Wave 1 had been turned into a battery, so it would appear with type "f". The type is part of
    // the search because nodes carry an "id" of 1 as well.
    EXPECT_EQ(Stored().find("\"id\":1,\"t\":\"f\""), std::string::npos);

    waves->OnBackClick();
    Ticks(15);
    EXPECT_FALSE(waves->shown);
    // Closing drops the rows, so the next opening builds them from the waves as they are then.
    EXPECT_TRUE(waves->items.empty());
}

TEST_F(EditorMenusTest, ThePaletteOpensClosesAndALockedOneStaysOpen) {
    Open(N(1, "b", 0, 0, {0}) + "," + N(2, "e", 0, 2, {}));
    AddNodesList* palette = editor->addNodesList.get();
    ASSERT_NE(palette, nullptr);
    engine::GameObject* panel = palette->addNodeButtons.get();
    EXPECT_FALSE(palette->shown);
    EXPECT_EQ(panel->localPosition().x, palette->hiddenPos.x);
    // The hidden place is 200 units to the left of the shown one, so the panel slides in from the
    // left.
    EXPECT_FLOAT_EQ(palette->hiddenPos.x - palette->shownPos.x, -200.0f);
    // Three places for show, lock and unlock. The test expects one of them at a time: S for
    // closed, L for open, U for open and locked.
    auto buttons = [&] {
        return std::string(Shown(palette->showButton) ? "S" : "-") + (Shown(palette->lockButton) ? "L" : "-") +
               (Shown(palette->unlockButton) ? "U" : "-");
    };
    EXPECT_EQ(buttons(), "S--");
    Tap(1);
    ASSERT_TRUE(menu->shown);
    ASSERT_TRUE(Click(palette->gameObject(), "ShowButton"));
    Ticks(15);
    EXPECT_TRUE(palette->shown);
    EXPECT_FALSE(menu->shown);  // the palette closes the node menu
    EXPECT_FLOAT_EQ(panel->localPosition().x, palette->shownPos.x);
    EXPECT_EQ(buttons(), "-L-");
    ASSERT_TRUE(Click(palette->gameObject(), "LockButton"));
    EXPECT_EQ(buttons(), "--U");
    // Selecting a node and then pressing the background are tried in a row; neither may close the
    // locked palette.
    Tap(2);
    editor->OnBackPointerDown();
    Ticks(15);
    EXPECT_TRUE(palette->shown);
    ASSERT_TRUE(Click(palette->gameObject(), "UnlockButton"));
    // Unlocking does not close the palette by itself. It stays open until the next tap on a node,
    // which follows here.
    EXPECT_EQ(buttons(), "-L-");
    Tap(2);
    Ticks(15);
    EXPECT_FALSE(palette->shown);
    EXPECT_FLOAT_EQ(panel->localPosition().x, palette->hiddenPos.x);
    EXPECT_EQ(buttons(), "S--");
}

TEST_F(EditorMenusTest, PositionsSnapToTheGridStepHalvesToEven) {
    struct Case {
        float step;
        Vector3 at, snapped;
    };
    // The coordinate is divided by the step, rounded with halves going to the even neighbour, and
    // multiplied back. With step 0.5, 0.25 gives 0.5 and so 0, while 0.75 gives 1.5, which rounds
    // to 2 and comes out as 1. The z value is dropped.
    const std::vector<Case> cases = {
        {1.0f, {0.5f, 1.5f, 3.0f}, {0.0f, 2.0f, 0.0f}},   {1.0f, {2.5f, -0.5f, 0.0f}, {2.0f, 0.0f, 0.0f}},
        {1.0f, {0.49f, -1.51f, 0.0f}, {0.0f, -2.0f, 0.0f}}, {0.5f, {0.25f, 0.75f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {0.5f, {1.3f, -0.3f, 0.0f}, {1.5f, -0.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Vector3 s = AddNodeButton::Snap(c.at, c.step);
        // The float comparison treats minus zero and zero as equal, which matters for -0.5, where
        // rounding can give minus zero.
        EXPECT_FLOAT_EQ(s.x, c.snapped.x) << c.at.x << " step " << c.step;
        EXPECT_FLOAT_EQ(s.y, c.snapped.y) << c.at.y << " step " << c.step;
        EXPECT_FLOAT_EQ(s.z, 0.0f);
    }
    Open(N(1, "b", 0, 0, {0}));
    engine::GameObject* ui = menu->gameObject()->parent();
    // Reads the highlight of both step buttons. Exactly one must be lit, and it must match the
    // static grid step.
    auto marks = [ui] {
        return std::string(ui->Find("Safe/FullStepButton/Selected")->activeSelf() ? "1" : "-") +
               (ui->Find("Safe/HalfStepButton/Selected")->activeSelf() ? "h" : "-");
    };
    EXPECT_EQ(marks(), "1-");
    ASSERT_TRUE(Click(ui, "HalfStepButton"));
    EXPECT_FLOAT_EQ(LevelEditor::gridStep, 0.5f);
    EXPECT_EQ(marks(), "-h");
    ASSERT_TRUE(Click(ui, "FullStepButton"));
    EXPECT_FLOAT_EQ(LevelEditor::gridStep, 1.0f);
    EXPECT_EQ(marks(), "1-");
}

TEST_F(EditorMenusTest, TheMenuStandsOverItsNodeAndFollowsTheCamera) {
    Open(N(1, "b", 0, 0, {0}) + "," + N(2, "e", 2, -1, {}));
    Tap(2);
    ASSERT_TRUE(menu->shown);
    // Size 10 over 1920 pixels: a world unit is 96 pixels, 102.4 canvas units.
    const Vector3 at = menu->gameObject()->localPosition();
    // The node's record is at (2, -1), which is (2, 1) in the world because y is turned round.
    // Times 102.4, that makes 204.8 and 102.4 canvas units from the centre.
    EXPECT_NEAR(at.x, 204.8f, 0.05f);
    EXPECT_NEAR(at.y, 102.4f, 0.05f);
    engine::GameObject* cam = EditorCamera::instance()->gameObject();
    cam->SetPosition(cam->position() + Vector3(1.0f, 0.0f, 0.0f));
    Ticks(1);
    // With the camera one unit further right, the node is one unit from the centre instead of two.
    // One tick has to be enough for the menu to follow.
    EXPECT_NEAR(menu->gameObject()->localPosition().x, 102.4f, 0.05f);
    EXPECT_NEAR(menu->content->gameObject()->localPosition().x, 0.0f, 0.01f);
    // Near the screen's side the row moves in: the begin node's three buttons (392 units
    // wide) over a node 6 units left of the centre stay on the 1152-unit canvas.
    cam->SetPosition(Vector3(6.0f, 0.0f, cam->position().z));
    Tap(1);
    // The left edge of the button row is the menu's place plus the shift of its content, less half
    // the row's 392 units.
    const float left = menu->gameObject()->localPosition().x + menu->content->gameObject()->localPosition().x - 196.0f;
    EXPECT_NEAR(menu->gameObject()->localPosition().x, -614.4f, 0.05f);
    // The canvas runs from -576 to 576. Centred on the node at -614.4, the row would begin at
    // -810.4; its content is moved 246.4 to the right, so it begins 12 units inside the edge.
    EXPECT_NEAR(left, -564.0f, 0.05f);
}

// The palette under the mouse, fed through the touch manager and the event system.
class EditorPaletteDragTest : public EditorMenusTest {
protected:
    void SetUp() override {
        EditorMenusTest::SetUp();
        TouchManager::instance();  // first, so it reads the input before the editor's objects
        // The drags below are made with the mouse, so the manager must not wait for touches.
        TouchManager::SetTouchDevice(false);
    }
    // Changes of input are fed between BeginFrame and the tick, so the objects see them in that
    // same frame. Plain Ticks starts no input frame, and this is why the drag tests wait with
    // Frame.
    void Frame(const std::function<void(engine::InputState&)>& feed = {}) {
        input.BeginFrame();
        if (feed) feed(input);
        engine.Tick(1.0f / 60.0f);
    }
    // Where a widget's centre is, lower-left origin.
    Vector3 CentreOf(const std::string& name) {
        auto found = engine::Clickables::Named(events, screen, name);
        EXPECT_EQ(found.size(), 1u) << name;
        if (found.empty()) return {};
        // The clickable's centre is measured from the top, the mouse from the bottom. On a screen
        // 1920 high, y 300 becomes 1620.
        return Vector3(found[0].centre.x, static_cast<float>(screen.height()) - found[0].centre.y, 0.0f);
    }
    Vector3 ScreenOfWorld(Vector3 world) { return EditorCamera::instance()->camera->WorldToScreenPoint(world); }
    // Press at `from`, move to `to` over a few frames, release there.
    void Drag(Vector3 from, Vector3 to) {
        Frame([from](engine::InputState& in) {
            in.MouseMove(from);
            in.MouseButton(0, true);
        });
        // Six equal parts of the way, the last of them exactly at the target. The pointer is seen
        // moving with the button held and does not jump from press to release.
        for (int i = 1; i <= 6; ++i) {
            const Vector3 at = from + (to - from) * (static_cast<float>(i) / 6.0f);
            Frame([at](engine::InputState& in) { in.MouseMove(at); });
        }
        // The release gets a frame of its own after the pointer has arrived, and the 15 frames
        // that follow leave time for the palette to slide.
        Frame([](engine::InputState& in) { in.MouseButton(0, false); });
        for (int i = 0; i < 15; ++i) Frame();
    }
    void OpenPalette() {
        ASSERT_TRUE(Click(editor->addNodesList->gameObject(), "ShowButton"));
        for (int i = 0; i < 15; ++i) Frame();
    }

    // These live as long as the fixture object, so they are still there when TearDown destroys the
    // scene that was fed from them.
    engine::Screen screen;
    engine::EventSystem events;
    engine::InputState input;
};

TEST_F(EditorPaletteDragTest, NodesAreDraggedOutOfThePaletteAndALockedOneStaysOpen) {
    Open(N(1, "b", 0, 0, {0}));
    AddNodesList* palette = editor->addNodesList.get();
    RoutineInfo& r = *editor->mainRoutineInfo();
    OpenPalette();
    // A tap on a palette button adds nothing.
    const Vector3 end = CentreOf("AddEnd");
    // Press and release at the same point, with no movement in between. The palette must neither
    // create a node nor close.
    Drag(end, end);
    EXPECT_EQ(r.nodes.size(), 1u);
    EXPECT_TRUE(palette->shown);
    // Locked, the palette stays open while an End is carried out to world (2, -3).
    ASSERT_TRUE(Click(palette->gameObject(), "LockButton"));
    // The locked palette has not moved, so the position found earlier still fits. The drop at
    // (2.2, -3.1) snaps to (2, -3) with a full step, and the record holds it as (2, 3).
    Drag(end, ScreenOfWorld(Vector3(2.2f, -3.1f, 0.0f)));
    ASSERT_EQ(r.nodes.size(), 2u);
    EXPECT_EQ(r.nodes[1]->type, NodeType::End);
    EXPECT_FLOAT_EQ(r.nodes[1]->x, 2.0f);
    EXPECT_FLOAT_EQ(r.nodes[1]->y, 3.0f);
    EXPECT_TRUE(palette->shown);
    EXPECT_NE(Stored().find("{\"id\":2,\"t\":\"e\",\"x\":2,\"y\":3,\"nxt\":[]}"), std::string::npos) << Stored();
    // Unlocked, the next one closes it; with half steps it lands on a half.
    ASSERT_TRUE(Click(palette->gameObject(), "UnlockButton"));
    LevelEditor::gridStep = 0.5f;
    // With half steps, -1.4 is -2.8 steps and goes to -3, giving -1.5. The height 2.6 is 5.2 steps
    // and goes to 5, giving 2.5, which the record holds as -2.5.
    Drag(CentreOf("AddObject"), ScreenOfWorld(Vector3(-1.4f, 2.6f, 0.0f)));
    ASSERT_EQ(r.nodes.size(), 3u);
    EXPECT_EQ(r.nodes[2]->type, NodeType::Object);
    EXPECT_FLOAT_EQ(r.nodes[2]->x, -1.5f);
    EXPECT_FLOAT_EQ(r.nodes[2]->y, -2.5f);
    EXPECT_EQ(r.nodes[2]->id, 3);
    EXPECT_FALSE(palette->shown);
}

}  // namespace
