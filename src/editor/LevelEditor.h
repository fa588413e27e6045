#pragma once
// LevelEditor: the controller of the editor scene. Every change of the edited level goes
// through it and is made twice, in step: on the records of the main routine and on its live
// nodes and paths. Ids handed out only grow while the scene is open (the live routine's
// `lastId`, the record's `lastEnemyWaveId`), so an id never names two things in one visit.
// Crossings of paths carry Jumper marks, which exist only while nothing is being edited.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/EditorHistory.h"
#include "editor/NodePickMode.h"
#include "engine/CallbackList.h"
#include "engine/Connection.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "level/EnemyType.h"
#include "level/NodeInfo.h"
#include "level/NodeType.h"
#include "level/RoutineInfo.h"  // complete for the history kept in a static

class ConfirmDialog;
class EditorBack;
class AddNodesList;
class EditorNodeWrapper;
class EnemyWaveInfo;
class Game;
class Node;
class NodeMenu;
class NodePath;
class Routine;
class RoutineInfo;
namespace engine {
class GameObject;
}

class LevelEditor : public engine::Component {
public:
    // Snapping step of node positions in world units: 1 or 0.5, kept until the program ends.
    static inline float gridStep = 1.0f;
    // Crossing points and path ends closer than this on both axes are one point.
    static constexpr float kSamePoint = 0.02f;

    // Undo and redo steps of the open level; kept while a test play runs.
    static inline EditorHistory history;

    static LevelEditor* instance() { return instance_.get(); }

    // A node tapped in Link pick mode.
    engine::CallbackList<EditorNodeWrapper&> OnNodePick;
    // A pick has ended, with a node or without one (the background was pressed).
    engine::CallbackList<> OnNodePickStop;

    // The back key and the back button, before they leave the editor: a handler that closes
    // something it shows (a menu, the palette) sets the flag, unless an earlier one already did.
    engine::CallbackList<bool&> OnBack;

    engine::Ref<Game> game;
    engine::Ref<EditorBack> back;
    // The editor's widgets (buttons, menus); their clickable rects go into traced runs.
    engine::Ref<engine::GameObject> ui;
    engine::Ref<NodeMenu> nodeMenu;
    engine::Ref<AddNodesList> addNodesList;
    engine::Ref<EditorNodeWrapper> selectedNode;
    NodePickMode nodePickMode = NodePickMode::None;
    bool nodeDragged = false;  // the selected node has moved since it was pressed

    // A new node of the type's starting record at a world position; `id` -1 takes the next
    // free one; `addParams` are extra JSON members without braces. The caller saves.
    Node* AddNode(NodeType type, const engine::Vector3& worldPos, int id = -1, std::string_view addParams = {});
    // The user's removal: waves starting there go, bends and crossings of its paths go, the
    // junctions it fed are checked. Saves.
    void RemoveNode(Node* node);
    void RemoveNodeInternal(Node* node, bool single);
    // The same node as another type with the same number of links: same id, value, flip and links.
    Node* ChangeNode(Node* oldNode, NodeType newType);
    // Points link `fromPathIdx` of `fromNode` at `toNode`; with `cropOldPath` the bends and
    // crossings of the abandoned path go and a junction it fed is checked.
    void MakePath(Node* fromNode, int fromPathIdx, Node* toNode, bool cropOldPath);
    // Puts a new node on a path; `newPathes` gets the path into it and the path out of it.
    Node* SplitPath(NodePath* path, const engine::Vector3& worldPos);
    Node* SplitPath(NodePath* path, const engine::Vector3& worldPos, NodeType nodeType, std::string_view newNodeParams,
                    std::vector<NodePath*>* newPathes = nullptr);
    // A junction with no input goes, with one becomes a bend (or goes when it leads nowhere).
    void CheckPointNode(Node* node);
    void MakeJumpers();
    void RemoveJumpers();

    // Each coordinate rounded to hundredths, halves to even.
    static engine::Vector3 RoundVector(const engine::Vector3& v);
    // Whole degrees of a path's direction, folded into (-90, 90] (a line has no way round).
    static int JumperAngle(const engine::Vector3& from, const engine::Vector3& to);

    EnemyWaveInfo* AddEnemyWaveForNode(EnemyType type, int nodeId);
    void SetEnemyWaveForObjectNode(EnemyType type, int nodeId);
    void RemoveEnemyWavesByNodeId(int nodeId);

    // Stores the level in the current list and records an undo step when the routine's text
    // changed.
    void Save();
    // The history of this level (`levelKey` names it in its list): kept when it is the level
    // of the last visit, started over otherwise.
    void OpenHistory(const std::string& levelKey);
    // One saved change back or forward: the records are restored, the live routine is built
    // again from them and the level is saved. Ids handed out stay handed out. False when there
    // is no step that way or the routine is still being built.
    bool Undo();
    bool Redo();

    // Selection and picking (the node wrappers and the background call these).
    void OnNodePress(EditorNodeWrapper& w);
    void OnNodeDrag(EditorNodeWrapper& w);
    void OnNodeRelease(EditorNodeWrapper& w);
    void OnBackPointerDown();

    // The check of the main routine, then the test play ("Level"); with problems a
    // "LintDialog" lists them first: Yes plays, No stays with those nodes flashing.
    void OnTestButtonClick();
    void OnUndoButtonClick();
    void OnRedoButtonClick();
    // Ends a pick, else lets OnBack close a menu, else back to the level list.
    void OnBackButtonClick();
    // Flashes the nodes of these ids in the main routine.
    void AlertNodes(const std::vector<int>& ids);
    void Deselect();
    void StartNodePick(NodePickMode mode);
    void StopNodePick();
    void PickNode(EditorNodeWrapper& w);
    // In a traced run, what can be pressed on the editor's widgets now that `opened` (a menu,
    // the palette) has opened.
    void TraceWidgets(const std::string& opened) const;
    // The grid step of node positions: a whole unit or half of one.
    void OnFullStepButtonClick();
    void OnHalfStepButtonClick();
    // The button of the step in use wears its "Selected" mark.
    void UpdateStepButtons();
    // Whether an undo or redo may run now: not while a node is held or a pick is going on.
    bool CanStepHistory() const { return !dragging_ && nodePickMode == NodePickMode::None; }

    Routine* mainRoutine() const;
    RoutineInfo* mainRoutineInfo() const;
    // The live node of a record of the main routine, or null.
    Node* LiveNodeOf(const NodeInfo* record) const;

protected:
    void LoadFields(const engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo.
    void Update() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void PlayTest();
    void GoBack();
    bool IsLive(const Node* node) const;
    void Restore(const RoutineInfo& state);
    // The whole level into the current list, as it is now.
    void StoreLevel();
    // The scene's start: the current level of the current list is opened, or, when it cannot
    // be edited, a message and back to the list, with nothing stored.
    void OpenCurrentLevel();
    void Watch(Node& node);
    void OnNodeAdd(Routine& routine, Node& node);
    void OnNodeRemove(Routine& routine, Node& node);
    bool InMainRoutine(const EditorNodeWrapper& w) const;

    // The palette closes when a node or the background is pressed (a locked one stays open).
    void ClosePalette();

    engine::ScopedConnection errorLink_;
    engine::ScopedConnection backLink_;
    std::vector<engine::ScopedConnection> buttonLinks_;
    std::vector<engine::ScopedConnection> lintLinks_;
    engine::Ref<engine::GameObject> testButton_, undoButton_, redoButton_, backButton_;
    bool traced_ = false;  // the editor's widgets went into the trace
    engine::Ref<engine::GameObject> fullStepButton_, halfStepButton_;
    bool dragging_ = false;  // between a node's first drag and its release
    std::vector<engine::ScopedConnection> managerLinks_;
    std::map<const Node*, std::vector<engine::ScopedConnection>> nodeLinks_;
    // Records taken out of the routine, kept while their node objects may still read them.
    std::vector<std::unique_ptr<NodeInfo>> retired_;
    std::vector<std::unique_ptr<RoutineInfo>> retiredRoutines_;
    static inline engine::Ref<LevelEditor> instance_;
};
