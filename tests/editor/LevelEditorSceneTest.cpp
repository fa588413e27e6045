// The scene "LevelEditor" on the profile's current editor level: the level is built in the
// editor's placement, the camera starts over the begin node, nothing is stored at the start,
// changes are stored at once, and a level that cannot be edited is never stored.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "camera/EditorCamera.h"
#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/platform/InputState.h"
#include "engine/Templates.h"
#include "engine/render/Camera.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "localization/Localizing.h"
#include "profile/EditorLevelsProfile.h"
#include "profile/LevelProfile.h"
#include "profile/Profile.h"
#include "runtime/Game.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "editor/EditorNodeAlert.h"
#include "localization/Strings.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

using engine::Vector3;

namespace {

// Runs the whole scene from its template on a real profile, with the preferences kept in memory.
// The tests compare the stored text before and after, which shows exactly when the editor writes.
class LevelEditorSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the profile is set up, so everything the profile stores goes to this empty
        // in-memory store and one test's levels do not reach the next.
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        Localizing::Init("en");
        // Info stays loaded for the whole process, so only the first test to get here loads it.
        if (!Info::IsInited()) {
            ASSERT_TRUE(Info::Init());
        }
        Profile::Init();
        LevelEditor::history = EditorHistory();
        // The dialogs these tests look for are opened through the windows manager, so it has to
        // exist before the editor does.
        engine::Templates::Instantiate("Scenes/WindowsManager");
        Profile::currentLevelsList = Profile::editor;
        // AddLevel gives a fresh level with a begin node whose link leads nowhere. Some tests
        // below count on that dead end.
        Profile::currentLevel = Profile::editor->AddLevel();
        ASSERT_TRUE(Profile::currentLevel && Profile::currentLevel->info());
    }
    void TearDown() override {
        // The objects go first, while the current level they work on is still set. Then the static
        // profile pointers are cleared, and a new store replaces the one this test wrote to.
        engine.DestroyAll(true);
        Profile::currentLevel.reset();
        Profile::currentLevelsList.reset();
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    // Reads the level's text straight from the preferences, so it shows what was written and not
    // what the editor holds in memory. A missing entry comes back as an empty string.
    std::string Stored() {
        return engine::Preferences::Current().Get(Profile::editor->prefix() + ".Level" + Profile::currentLevel->id()).value_or("");
    }
    // Builds the scene directly and runs half a second of frames, so that the routine is created
    // when it returns. It does not go through ScenesManager, so tests that check the current
    // scene's name load it there themselves. Returns null if the template is missing.
    LevelEditor* OpenScene() {
        engine::GameObject* scene = engine::Templates::Instantiate("Scenes/LevelEditor");
        EXPECT_NE(scene, nullptr);
        for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60.0f);
        return scene ? scene->GetComponent<LevelEditor>() : nullptr;
    }
    engine::Engine engine;
};

TEST_F(LevelEditorSceneTest, OpensTheCurrentLevelOverItsBeginNodeAndStoresOnlyChanges) {
    // Adding the level has already stored it. The check that this text is not empty matters: two
    // empty strings would also compare as equal later on.
    const std::string before = Stored();
    ASSERT_FALSE(before.empty());
    RoutineInfo& records = *Profile::currentLevel->info()->mainRoutine;
    records.beginNode->x = 3;  // changed in memory only: the scene start must not store it
    LevelEditor* editor = OpenScene();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(LevelEditor::instance(), editor);
    Routine* routine = editor->mainRoutine();
    ASSERT_TRUE(routine && routine->isCreated());
    EXPECT_EQ(editor->game->placement, GamePlacement::Editor);
    EXPECT_EQ(routine->nodes.size(), records.nodes.size());
    EditorCamera* cam = EditorCamera::instance();
    ASSERT_NE(cam, nullptr);
    // The camera stands over the node's world position, which is its record plus the routine's own
    // offset. Both y values are negated, as records count downwards. The x of 3 is the value
    // changed above, so the scene was built from the records in memory.
    EXPECT_FLOAT_EQ(cam->gameObject()->position().x, 3.0f + records.x);
    EXPECT_FLOAT_EQ(cam->gameObject()->position().y, -records.beginNode->y - records.y);
    EXPECT_FLOAT_EQ(cam->camera->orthographicSize(), 10.0f);
    // Half a second of running with a record that differs from the store has written nothing.
    EXPECT_EQ(Stored(), before);

    Node* end = editor->AddNode(NodeType::End, Vector3(0, -6, 0));
    ASSERT_NE(end, nullptr);
    // Adding a node by this call does not save by itself here, so the test asks for it. The new
    // node's type then shows up in the stored text.
    editor->Save();
    const std::string saved = Stored();
    EXPECT_NE(saved.find("\"t\":\"e\""), std::string::npos);
    // What is stored reads back as the level on screen.
    auto reread = LevelInfo::Parse(saved);
    ASSERT_TRUE(reread);
    // Compares the two as written by the same code, so a field lost on the way to the store or
    // back would show as a difference.
    EXPECT_EQ(reread->GetJSON(), Profile::currentLevel->info()->GetJSON());
}

TEST_F(LevelEditorSceneTest, ALevelWithoutMainRoutineIsLeftUntouched) {
    auto info = Profile::currentLevel->info();
    // No routine has id 99, so after resolving again the level has no main routine, and the editor
    // has nothing to edit.
    info->mainRoutineId = 99;
    info->ResolveMainRoutine();
    const std::string before = Stored();
    LevelEditor* editor = OpenScene();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->mainRoutine(), nullptr);
    // The scene opened and ran, yet the stored text is the same. Writing here would replace the
    // player's level with whatever the editor could make of a broken one.
    EXPECT_EQ(Stored(), before);
    auto* dialog = dynamic_cast<MessageDialog*>(WindowsManager::GetOpenedWindow("ErrorDialog"));
    ASSERT_NE(dialog, nullptr);
    // The player reads why, in words, not the string's key.
    EXPECT_EQ(dialog->message->text, Strings::Text("LevelEditor_CannotOpen"));
    // Guards against a missing string: if the lookup gave back the key, the comparison above would
    // still hold.
    EXPECT_NE(dialog->message->text, "LevelEditor_CannotOpen");
}

TEST_F(LevelEditorSceneTest, TheTestPlayGoesStraightToTheLevelOnlyWhenTheCheckFindsNothing) {
    LevelEditor* editor = OpenScene();
    ASSERT_TRUE(editor && editor->mainRoutine());
    // The new level's begin node leads nowhere: a dead end.
    editor->OnTestButtonClick();
    auto* dialog = dynamic_cast<ConfirmDialog*>(WindowsManager::GetOpenedWindow("LintDialog"));
    ASSERT_NE(dialog, nullptr);
    // The message names the node and the link: node 1, link 0, the very link that is given a
    // target further down.
    EXPECT_NE(dialog->message->text.find("dead-end 1 0"), std::string::npos) << dialog->message->text;
    EXPECT_NE(ScenesManager::currentScene(), "Level");
    // "No" stays in the editor and marks the node at fault. The marker is temporary: 180 frames
    // are three seconds, after which it has to be gone without any further input.
    dialog->OnNoButtonClick();
    Node* begin = editor->mainRoutine()->GetNodeById(1);
    EXPECT_NE(begin->gameObject()->GetComponent<EditorNodeAlert>(), nullptr);
    for (int i = 0; i < 180; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(begin->gameObject()->GetComponent<EditorNodeAlert>(), nullptr);
    EXPECT_NE(ScenesManager::currentScene(), "Level");

    // The check runs anew on each click, and since the level is unchanged it finds the same dead
    // end. This time "Yes" goes to the level in spite of it.
    editor->OnTestButtonClick();
    dialog = dynamic_cast<ConfirmDialog*>(WindowsManager::GetOpenedWindow("LintDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->OnYesButtonClick();
    EXPECT_EQ(ScenesManager::currentScene(), "Level");

    Node* end = editor->AddNode(NodeType::End, Vector3(0, -4, 0));
    // Gives the begin node's link 0 an end node to lead to, which removes the one finding.
    editor->MakePath(begin, 0, end, true);
    // The scene is still "Level" from the answer above, so without going back the last check would
    // pass whether or not the button worked.
    ScenesManager::LoadScene("LevelEditor");
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60.0f);
    // Counted after a second of frames, so that windows left from earlier steps have settled. An
    // equal count after the click shows that no dialog was opened.
    const int opened = WindowsManager::openedWindowsCount();
    editor->OnTestButtonClick();
    EXPECT_EQ(ScenesManager::currentScene(), "Level");
    EXPECT_EQ(WindowsManager::openedWindowsCount(), opened);
}

TEST_F(LevelEditorSceneTest, BackEndsAPickThenLetsAMenuCloseThenLeavesForTheList) {
    LevelEditor* editor = OpenScene();
    ASSERT_TRUE(editor && editor->mainRoutine());
    ScenesManager::LoadScene("LevelEditor");
    editor->StartNodePick(NodePickMode::First);
    // With a pick under way, Back ends the pick and stops there, so the scene does not change.
    editor->OnBackButtonClick();
    EXPECT_EQ(editor->nodePickMode, NodePickMode::None);
    EXPECT_EQ(ScenesManager::currentScene(), "LevelEditor");
    bool menuShown = true;
    // Stands in for an open menu. A handler that uses the press sets `handled`, and the editor
    // then does not leave. It returns early if another handler was first or if its menu is already
    // closed, so it takes one press at most.
    auto menu = editor->OnBack.Add([&](bool& handled) {
        if (handled || !menuShown) return;
        menuShown = false;
        handled = true;
    });
    editor->OnBackButtonClick();
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(ScenesManager::currentScene(), "LevelEditor");
    // The menu is closed and no pick is running, so nothing uses this press and the editor leaves
    // for the list.
    editor->OnBackButtonClick();
    EXPECT_EQ(ScenesManager::currentScene(), "LevelsList");
}

TEST_F(LevelEditorSceneTest, UndoKeysWaitWhileADialogCoversTheEditor) {
    engine::InputState input;
    // Both keys change in the same frame. Each undo needs a call with true and one with false, as
    // a second chord can only be seen as a new press after the keys were let go.
    auto chord = [&](bool down) {
        input.BeginFrame();
        input.Key(engine::KeyCode::LeftControl, down);
        input.Key(engine::KeyCode::Z, down);
        engine.Tick(1.0f / 60.0f);
    };
    LevelEditor* editor = OpenScene();
    ASSERT_TRUE(editor && editor->mainRoutine());
    const std::string before = Stored();
    editor->AddNode(NodeType::End, Vector3(0, -4, 0));
    editor->Save();
    const std::string changed = Stored();
    ASSERT_NE(changed, before);
    editor->OnTestButtonClick();  // the begin node's dead end: the check's dialog
    ASSERT_NE(WindowsManager::GetOpenedWindow("LintDialog"), nullptr);
    chord(true);
    chord(false);
    // The dialog is open, so the chord has undone nothing.
    EXPECT_EQ(Stored(), changed);
    // The dialog is closed and a few frames pass before the same chord is tried again, this time
    // with nothing covering the editor.
    WindowsManager::HideAllWindows(true);
    for (int i = 0; i < 5; ++i) engine.Tick(1.0f / 60.0f);
    chord(true);
    chord(false);
    // Undo goes back to the earlier text and stores it as well, character for character.
    EXPECT_EQ(Stored(), before);
}

}  // namespace
