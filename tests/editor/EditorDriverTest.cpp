// The level editor as a player meets it, through the black-box driver: a developer run opens
// the editor list, a level of it (or a new one from its add item) opens in the editor, a node
// dragged across another path leaves a Jumper in the stored level, the test play first lists
// the check's findings, undo brings the stored text back, and back leaves for the list; a new
// level built from the palette and the node menu plays to a win.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TraceLines.h"
#include "engine/Preferences.h"
#include "level/LevelInfo.h"
#include "level/NodeInfo.h"
#include "level/RoutineInfo.h"

namespace fs = std::filesystem;

namespace {

// Begin 1 leads to object 4, whose link is left open (a dead end); object 2 leads to end 3,
// both out of reach. Dragging end 3 from record (-1, 2) to (3, 2) makes the path 2 -> 3 cross
// the path 1 -> 4 at (0, 2). On 1080 x 1920 with the camera over the begin node at size 10 a
// world unit is 96 px: end 3 sits at (444, 1152) and the drag ends at (828, 1152).
const std::string kLevel =
    "{\"id\":\"1\",\"tsk\":[{\"t\":\"cb\",\"c\":\"=\",\"v\":0}],\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":["
    "{\"id\":1,\"t\":\"b\",\"x\":0,\"y\":0,\"nxt\":[{\"id\":4,\"e\":\"a\"}]},"
    "{\"id\":4,\"t\":\"o\",\"x\":0,\"y\":5,\"nxt\":[{\"id\":0,\"e\":\"a\"}]},"
    "{\"id\":2,\"t\":\"o\",\"x\":-3,\"y\":2,\"nxt\":[{\"id\":3,\"e\":\"a\"}]},"
    "{\"id\":3,\"t\":\"e\",\"x\":-1,\"y\":2,\"nxt\":[]}],\"dtl\":[],\"enm\":[]}]}";
const std::string kOpenLevel1 = "6 click EditorButton\n+2 click Level1\n+1.5 click PlayButton\n";
const std::string kDragAcross = "+3 drag 444 1152 828 1152 0.5\n";

class EditorDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::path(::testing::TempDir()) / ("editor-driver-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The editor list holds level 1 with kLevel.
    void Seed() {
        auto store = engine::Preferences::Open(dir_ / "data");
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetString("Editor.Levels",
                                     "{\"li\":1,\"lvl\":[{\"id\":\"1\",\"s\":0,\"tsk\":[{\"s\":0,\"lv\":0,\"bv\":0}],"
                                     "\"sh\":{\"id\":\"\",\"s\":0,\"r\":0}}]}"));
        ASSERT_TRUE(store->SetString("Editor.Level1", kLevel));
    }
    // The tuning list holds level 7 with kLevel.
    void SeedTuning() {
        auto store = engine::Preferences::Open(dir_ / "data");
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetString("Tuning.Levels", "{\"li\":0,\"lvl\":[{\"id\":\"7\",\"s\":0,\"tsk\":[{\"s\":0,\"lv\":0,\"bv\":0}]}]}"));
        ASSERT_TRUE(store->SetString("Tuning.Level7", kLevel));
    }
    // From now on the store refuses every write of `key`, the way a full disk would, and keeps
    // taking the others.
    void RefuseWritesOf(const std::string& key) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir_ / "data" / "prefs.db").c_str(), &db), SQLITE_OK);
        const std::string sql = "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '" + key +
                                "' BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    std::string Stored(const std::string& key) {
        auto store = engine::Preferences::Open(dir_ / "data");
        return store ? store->Get(key).value_or("") : "";
    }
    testsupport::ProgramRun Run(const std::string& script, const std::string& extra = "") {
        const fs::path file = dir_ / "script.txt";
        std::ofstream(file) << script;
        return testsupport::RunGame("--input " + testsupport::Quote(file.string()) + " --trace --developer --seed 1 --data-dir " +
                                    testsupport::Quote((dir_ / "data").string()) + " " + extra);
    }
    static void ExpectTrace(const testsupport::ProgramRun& r, const std::vector<std::string>& lines) {
        EXPECT_EQ(r.status, 0) << r.err;
        testsupport::ExpectInOrder(testsupport::TraceLines(r.out), lines, r.out);
    }

    fs::path dir_;
};

// The widget names of the first ready line of `name`.
std::vector<std::string> ReadyWidgets(const testsupport::ProgramRun& r, const std::string& name) {
    std::vector<std::string> names;
    for (const auto& line : testsupport::TraceLines(r.out))
        if (line.value("event", "") == "ready" && line.value("name", "") == name) {
            for (const auto& w : line["widgets"]) names.push_back(w.value("name", ""));
            break;
        }
    return names;
}

struct Widget {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    bool Meets(const Widget& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The widgets of the last ready line of `name` after the scene `scene` has loaded.
std::vector<Widget> ReadyRects(const testsupport::ProgramRun& r, const std::string& scene, const std::string& name) {
    std::vector<Widget> widgets;
    bool inScene = false;
    for (const auto& line : testsupport::TraceLines(r.out)) {
        if (line.value("event", "") == "scene") inScene = line.value("name", "") == scene;
        if (!inScene || line.value("event", "") != "ready" || line.value("name", "") != name) continue;
        widgets.clear();
        for (const auto& w : line["widgets"])
            widgets.push_back({w.value("name", ""), w["rect"][0].get<int>(), w["rect"][1].get<int>(), w["rect"][2].get<int>(),
                               w["rect"][3].get<int>()});
    }
    return widgets;
}

// "id:type>targets" of the stored level's main routine, in node-list order.
std::string Graph(const std::string& text) {
    auto level = LevelInfo::Parse(text);
    if (!level || !level->mainRoutine) return "unreadable";
    std::string s;
    for (auto& n : level->mainRoutine->nodes) {
        s += (s.empty() ? "" : " ") + std::to_string(n->id) + ":" + std::string(ToCode(n->type)) + ">";
        for (size_t i = 0; i < n->nextNodes.size(); ++i) s += (i ? "," : "") + std::to_string(n->nextNodes[i].id);
    }
    return s;
}

TEST_F(EditorDriverTest, ANodeDraggedAcrossAPathLeavesAJumperInTheStoredLevel) {
    Seed();
    const auto r = Run(kOpenLevel1 + kDragAcross + "+1 quit\n");
    ExpectTrace(r, {R"({"event":"scene","name":"LevelsList"})", R"({"event":"scene","name":"LevelEditor"})",
                    R"({"event":"ready","name":"LevelEditor"})",
                    R"({"event":"save","key":"Editor.Level1"})"});
    EXPECT_EQ(ReadyWidgets(r, "LevelEditor"), (std::vector<std::string>{"ShowButton", "BackButton", "UndoButton", "RedoButton",
                                                                        "TestButton", "FullStepButton", "HalfStepButton"}));
    const std::string stored = Stored("Editor.Level1");
    // The jumper (id 5) sits on the later path of the pair, 2 -> 3, turned along it.
    EXPECT_EQ(Graph(stored), "1:b>4 4:o>0 2:o>5 3:e> 5:j>3") << stored;
    auto level = LevelInfo::Parse(stored);
    ASSERT_TRUE(level && level->mainRoutine);
    const NodeInfo* jumper = level->mainRoutine->GetNodeById(5);
    ASSERT_NE(jumper, nullptr);
    EXPECT_FLOAT_EQ(jumper->x, 0.0f);
    EXPECT_FLOAT_EQ(jumper->y, 2.0f);
    EXPECT_FLOAT_EQ(level->mainRoutine->GetNodeById(3)->x, 3.0f);
}

TEST_F(EditorDriverTest, ASaveTheStoreRefusesIsToldAndTheLevelStaysOnScreenAsEdited) {
    Seed();
    RefuseWritesOf("Editor.Level1");
    // The drag's save is refused: the error says so over the editor; once it is closed, the
    // level is still there with the end where it was dragged, and a tap on it opens its menu.
    const auto r = Run(kOpenLevel1 + kDragAcross + "+1 click OkButton\n+1 tap 828 1152\n+1 quit\n");
    ExpectTrace(r, {R"({"event":"scene","name":"LevelEditor"})", R"({"event":"ready","name":"LevelEditor"})",
                    R"({"event":"window","name":"ErrorDialog","shown":true})",
                    R"({"event":"window","name":"ErrorDialog","shown":false})", R"({"event":"ready","name":"NodeMenu"})"});
    const auto lines = testsupport::TraceLines(r.out);
    const auto error = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.value("event", "") == "window" && l.value("name", "") == "ErrorDialog";
    });
    ASSERT_NE(error, lines.end());
    EXPECT_EQ(error->value("text", ""), "Your progress could not be saved: the device may be out of space. "
                                        "The game keeps it and tries again at the next save.");
    const auto editor = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.value("event", "") == "scene" && l.value("name", "") == "LevelEditor";
    });
    EXPECT_EQ(std::count_if(editor, lines.end(), [](const auto& l) { return l.value("event", "") == "scene"; }), 1) << r.out;
    // Nothing of the level was stored over what was there.
    EXPECT_EQ(Graph(Stored("Editor.Level1")), "1:b>4 4:o>0 2:o>3 3:e>");
}

TEST_F(EditorDriverTest, TheTestPlayListsTheFindingsFirstAndUndoBringsTheStoredTextBack) {
    Seed();
    const auto r = Run(kOpenLevel1 + kDragAcross + "+0.5 click TestButton\n+1.5 click NoButton\n+1 click UndoButton\n" +
                       "+1 click TestButton\n+1.5 click YesButton\n+3 quit\n");
    ExpectTrace(r, {R"({"event":"scene","name":"LevelEditor"})", R"({"event":"save","key":"Editor.Level1"})",
                    R"({"event":"window","name":"LintDialog","shown":true,)"
                    R"("text":"The check found problems:\nunreachable 2\nunreachable 3\ndead-end 4 0"})",
                    R"({"event":"ready","name":"LintDialog"})",
                    R"({"event":"window","name":"LintDialog","shown":false})",
                    R"({"event":"save","key":"Editor.Level1"})",
                    R"({"event":"window","name":"LintDialog","shown":true})",
                    R"({"event":"play","phase":"start","list":"editor","level":"1","placement":"Level"})",
                    R"({"event":"scene","name":"Level"})"});
    EXPECT_EQ(ReadyWidgets(r, "LintDialog"), (std::vector<std::string>{"NoButton", "YesButton"}));
    // Stored as the editor stores the level it was given.
    auto seeded = LevelInfo::Parse(kLevel);
    ASSERT_TRUE(seeded);
    EXPECT_EQ(Stored("Editor.Level1"), seeded->GetJSON());
}

TEST_F(EditorDriverTest, UndoAndRedoKeysWorkOnStepsThatOutliveATestPlay) {
    Seed();
    // Out of the play by its pause window's exit, which leads back to the editor.
    const auto r = Run(kOpenLevel1 + kDragAcross + "+0.5 click TestButton\n+1.5 click YesButton\n+3 click Content\n+0.5 key back\n" +
                       "+1.5 click ExitButton\n+3 key ctrl+z\n+0.5 key ctrl+shift+z\n+0.5 key ctrl+z\n+1 quit\n");
    ExpectTrace(r, {R"({"event":"save","key":"Editor.Level1"})", R"({"event":"scene","name":"Level"})",
                    R"({"event":"window","name":"TasksWindow","shown":true,"mode":"Pause"})",
                    R"({"event":"scene","name":"LevelEditor"})", R"({"event":"save","key":"Editor.Level1"})",
                    R"({"event":"save","key":"Editor.Level1"})", R"({"event":"save","key":"Editor.Level1"})"});
    auto seeded = LevelInfo::Parse(kLevel);
    ASSERT_TRUE(seeded);
    EXPECT_EQ(Stored("Editor.Level1"), seeded->GetJSON());
}

TEST_F(EditorDriverTest, ALevelOfTheTuningListOpensInTheEditorAndKeepsItsEdits) {
    SeedTuning();
    const auto r = Run("6 click TuningButton\n+2 click Level7\n+1.5 click PlayButton\n" + kDragAcross + "+1 quit\n");
    ExpectTrace(r, {R"({"event":"scene","name":"LevelsList"})", R"({"event":"window","name":"TasksWindow","shown":true,"mode":"Preview"})",
                    R"({"event":"scene","name":"LevelEditor"})", R"({"event":"save","key":"Tuning.Level7"})"});
    EXPECT_EQ(Graph(Stored("Tuning.Level7")), "1:b>4 4:o>0 2:o>5 3:e> 5:j>3");
}

TEST_F(EditorDriverTest, TheAddItemMakesANewLevelAndBackLeavesForTheList) {
    const auto r = Run("6 click EditorButton\n+2 click AddLevel\n+2 key back\n+2 click AddLevel\n+2 click BackButton\n+2 quit\n");
    ExpectTrace(r, {R"({"event":"scene","name":"LevelsList"})", R"({"event":"save","key":"Editor.Level1"})",
                    R"({"event":"scene","name":"LevelEditor"})", R"({"event":"scene","name":"LevelsList"})",
                    R"({"event":"save","key":"Editor.Level2"})", R"({"event":"scene","name":"LevelEditor"})",
                    R"({"event":"sound","name":"tap"})", R"({"event":"scene","name":"LevelsList"})"});
    // Opening and leaving changes nothing: the new level is the built-in template.
    EXPECT_EQ(Graph(Stored("Editor.Level2")), "1:b>0");
}

TEST_F(EditorDriverTest, TheDeveloperButtonCoversNoneOfTheEditorsButtons) {
    // On a phone, a tablet and a narrow phone, with the palette open: every button of the
    // editor and its palette can be pressed, and none of them meets the developer button.
    for (const char* size : {"1080x1920", "1536x2048", "720x1600"}) {
        SCOPED_TRACE(size);
        fs::remove_all(dir_ / "data");
        const auto r = Run("6 click EditorButton\n+2 click AddLevel\n+2 click ShowButton\n+1 click DevelopButton\n+1 quit\n",
                           std::string("--size ") + size);
        ExpectTrace(r, {R"({"event":"scene","name":"LevelEditor"})", R"({"event":"ready","name":"AddNodesList"})",
                        R"({"event":"window","name":"DevelopWindow","shown":true})"});
        const auto develop = ReadyRects(r, "LevelEditor", "DevelopButton");
        ASSERT_EQ(develop.size(), 1u) << r.out;
        std::vector<std::string> names;
        for (const Widget& w : ReadyRects(r, "LevelEditor", "AddNodesList")) {
            names.push_back(w.name);
            EXPECT_FALSE(w.Meets(develop[0])) << w.name;
        }
        for (const char* name : {"AddEnd", "AddParallel", "LockButton", "BackButton", "UndoButton", "RedoButton", "TestButton",
                                 "FullStepButton", "HalfStepButton"})
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST_F(EditorDriverTest, AnEndFromThePaletteLinkedThroughTheNodeMenuPlaysToAWin) {
    // The palette's first button, AddEnd, spans (23, 233) to (164, 374); the drag starts in its
    // lower right and carries the End three units below the begin node (540, 960), to
    // (540, 1248). A tap on the begin node opens its menu; its pick button and a tap on the End
    // link the two.
    const auto r = Run("6 click EditorButton\n+2 click AddLevel\n+2 click ShowButton\n+1 drag 140 350 540 1248 0.6\n"
                       "+1 tap 540 960\n+1 click PickFirstNextNodeButton\n+1 tap 540 1248\n+1 click TestButton\n"
                       "+3 tap 540 1000\n+6 quit\n");
    ExpectTrace(r, {R"({"event":"scene","name":"LevelEditor"})", R"({"event":"ready","name":"AddNodesList"})",
                    R"({"event":"save","key":"Editor.Level1"})", R"({"event":"ready","name":"NodeMenu"})",
                    R"({"event":"save","key":"Editor.Level1"})",
                    R"({"event":"play","phase":"start","list":"editor","level":"1","placement":"Level"})",
                    R"({"event":"play","phase":"end","outcome":"win"})"});
    const auto palette = ReadyWidgets(r, "AddNodesList");
    for (const char* name : {"AddEnd", "AddObject", "AddAction", "AddCondition", "AddManualCondition", "AddLoop", "AddInput",
                             "AddManualInput", "AddParallel", "LockButton"})
        EXPECT_NE(std::find(palette.begin(), palette.end(), name), palette.end()) << name;
    const auto menu = ReadyWidgets(r, "NodeMenu");
    for (const char* name : {"RotateButton", "PickFirstNextNodeButton", "ChangeEnemiesButton"})
        EXPECT_NE(std::find(menu.begin(), menu.end(), name), menu.end()) << name;
    EXPECT_EQ(std::find(menu.begin(), menu.end(), "RemoveButton"), menu.end());  // node 1 stays
    EXPECT_EQ(Graph(Stored("Editor.Level1")), "1:b>2 2:e>");
}

}  // namespace
