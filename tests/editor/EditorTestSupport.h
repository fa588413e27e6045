/*
 * Builds a level as JSON text, parses it and runs it in an editor on a private engine until the
 * main routine is created. Tests compose node texts with N and hand them to Open, which must come
 * before the lookups, since those go through the editor it sets. From then on the records and the
 * live nodes can be compared by id. TearDown destroys what Open built.
 */
#pragma once
// The editor tests' fixture: a small level opened in an editor's game (placement Editor) on
// the engine of the test, with lookups of records and live nodes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/Game.h"
#include "runtime/LevelRoutinesManager.h"
#include "runtime/Node.h"
#include "runtime/NodePath.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"

namespace editortest {

// A link id of 0 means an unlinked slot: links {0, 0} give two entries with id 0, while {} gives
// an empty "nxt" list. `extra` is pasted in unchanged after "y", so it has to start with its own
// comma.
inline std::string N(int id, const std::string& type, float x, float y, const std::vector<int>& links, const std::string& extra = "") {
    std::string s = "{\"id\":" + std::to_string(id) + ",\"t\":\"" + type + "\",\"x\":" + std::to_string(x) +
                    ",\"y\":" + std::to_string(y) + extra + ",\"nxt\":[";
    for (size_t i = 0; i < links.size(); ++i) s += (i ? "," : "") + std::string("{\"id\":") + std::to_string(links[i]) + ",\"e\":\"a\"}";
    return s + "]}";
}

class EditorTest : public ::testing::Test {
protected:
    // gtest constructs a new fixture for every test, so each one gets its own engine.
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    LevelEditor* editor = nullptr;

    // `otherRoutines`: further routine texts, each starting with a comma.
    void Open(const std::string& nodes, const std::string& waves = "", const std::string& otherRoutines = "") {
        // The first routine has id 1, the same number as "mr", and `otherRoutines` is appended
        // behind it in "rtn", so further routines need other ids.
        const std::string text =
            "{\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[" + nodes + "],\"enm\":[" + waves + "]}" + otherRoutines + "]}";
        std::string error;
        std::shared_ptr<LevelInfo> level = LevelInfo::Parse(text, &error);
        // A failed ASSERT returns from the function it stands in, which is why Open returns void;
        // the parser's error text goes into the failure message.
        ASSERT_TRUE(level) << error;
        root = engine::GameObject::Create("LevelEditor");
        Game* game = root->AddComponent<Game>();
        game->placement = GamePlacement::Editor;
        auto* factory = root->AddComponent<RoutineItemsFactory>();
        factory->game = game;
        auto* routines = engine::GameObject::Create("Routines", root)->AddComponent<LevelRoutinesManager>();
        // The game, factory, routines manager and editor are all linked to each other before Init
        // gets the level.
        routines->game = game;
        game->routineItemsFactory = factory;
        game->routinesManager = routines;
        editor = root->AddComponent<LevelEditor>();
        editor->game = game;
        game->Init(level);
        // The routine is not relied on to be ready when Init returns. Frames run until it is
        // created, at most 60, which is one second of game time.
        for (int i = 0; i < 60 && !(routine() && routine()->isCreated()); ++i) Tick();
        ASSERT_TRUE(routine() && routine()->isCreated());
    }
    void TearDown() override {
        // root stays null when the level did not parse. The flush completes the destruction while
        // the engine member still exists.
        if (root) engine::GameObject::Destroy(root);
        engine.FlushDestroyed();
    }
    void Tick() { engine.Tick(1.0f / 60.0f); }
    // Null until Open has added the editor, so the wait loop there can test it safely.
    Routine* routine() { return editor ? editor->mainRoutine() : nullptr; }
    RoutineInfo& info() { return *editor->mainRoutineInfo(); }
    Node* Live(int id) { return routine()->GetNodeById(id); }
    NodeInfo* Rec(int id) { return info().GetNodeById(id); }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (auto& n : info().nodes) ids.push_back(n->id);
        return ids;
    }
    // "id:type>target,target" for every record, in list order.
    std::string Graph() {
        // Reads the records, not the live nodes. A slot without a target prints 0 and a node
        // without slots ends at ">", as in "3:c>4,0 5:e>".
        std::string s;
        for (auto& n : info().nodes) {
            s += (s.empty() ? "" : " ") + std::to_string(n->id) + ":" + std::string(ToCode(n->type)) + ">";
            for (size_t i = 0; i < n->nextNodes.size(); ++i)
                s += (i ? "," : "") + std::to_string(n->nextNodes[i].info ? n->nextNodes[i].info->id : 0);
        }
        return s;
    }
    // Counts the path slots that hold a path, over all live nodes of the main routine; empty slots
    // add nothing.
    int LivePaths() {
        int count = 0;
        for (auto& n : routine()->nodes)
            for (auto& p : n->pathes) count += p ? 1 : 0;
        return count;
    }
};

}  // namespace editortest
