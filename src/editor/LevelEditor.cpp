/*
 * Edits the main routine of the current level, changing the level's records and the live node
 * objects side by side and then storing the result and recording it for undo. Start opens the
 * level and subscribes to the routines manager, whose node events lead to Watch and from there to
 * the press, drag and release handlers. Crossings between paths are derived nodes: drags, picks
 * and removals take them out first and make them again just before Save. Undo and redo replace the
 * whole routine with a copy from the history. Removed records are kept, because live objects point
 * at them until the frame ends.
 */
#include "editor/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/SoundManager.h"
#include "editor/AddNodesList.h"
#include "editor/NodeMenu.h"
#include "camera/EditorCamera.h"
#include "editor/EditorBack.h"
#include "editor/EditorNodeAlert.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/LevelLint.h"
#include "engine/ui/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/platform/InputState.h"
#include "engine/render/Camera.h"
#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "level/EnemyWaveInfo.h"
#include "level/LevelInfo.h"
#include "level/LevelText.h"
#include "level/NodeInfo.h"
#include "level/RoutineInfo.h"
#include "profile/LevelProfile.h"
#include "profile/LevelsListProfile.h"
#include "profile/Profile.h"
#include "runtime/Game.h"
#include "runtime/Geom.h"
#include "runtime/Node.h"
#include "runtime/NodePath.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"
#include "runtime/RoutinesManager.h"
#include "localization/Strings.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"
#include "ui/WindowTrace.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(LevelEditor);

using engine::Vector3;

namespace {
constexpr const char* kTag = "LevelEditor";
// A link without a target; MakePath or SplitPath later fills in its id, record and end type.
constexpr const char* kOpenLink = "{\"id\":0,\"e\":\"a\"}";

// The start of a new node's record after its id: type, starting values and unconnected links.
std::string TypePiece(NodeType type) {
    // The number of links written here fixes the number of exits. MakePath refuses an index beyond
    // it, so a loop takes paths 0 and 1, a turn only path 0 and an end none.
    const std::string one = std::string("\"nxt\":[") + kOpenLink + "]";
    const std::string two = std::string("\"nxt\":[") + kOpenLink + "," + kOpenLink + "]";
    switch (type) {
        case NodeType::Begin: return "\"t\":\"b\"," + one;
        case NodeType::End: return "\"t\":\"e\",\"nxt\":[]";
        case NodeType::Object: return "\"t\":\"o\"," + one;
        case NodeType::Action: return "\"t\":\"a\",\"k\":\"sw\"," + one;
        case NodeType::Condition: return "\"t\":\"c\",\"v\":\"l\"," + two;
        case NodeType::ManualCondition: return "\"t\":\"mc\",\"v\":\"l\"," + two;
        case NodeType::Loop: return "\"t\":\"l\",\"v\":3," + two;
        case NodeType::Input: return "\"t\":\"i\"," + one;
        case NodeType::ManualInput: return "\"t\":\"mi\"," + one;
        case NodeType::Turn: return "\"t\":\"t\"," + one;
        case NodeType::Jumper: return "\"t\":\"j\"," + one;
        case NodeType::Point: return "\"t\":\"p\"," + one;
        case NodeType::Help: return "\"t\":\"h\",\"v\":\"\"," + one;
        case NodeType::Parallel: return "\"t\":\"pl\"," + two;
        // An empty piece makes AddNode refuse the type.
        default: return {};
    }
}

// The error dialog with a message of the string table.
MessageDialog* ShowErrorKey(const std::string& key) {
    MessageDialog* dialog = WindowsManager::ShowError("");
    if (dialog) MessageDialog::SetMessageKey(dialog->message.get(), key);
    return dialog;
}

// These two types exist only as parts of a path: taking one out alone joins its halves, while
// removing what the path leads to or from takes them along.
bool IsBendOrCrossing(const NodeInfo* n) { return n && (n->type == NodeType::Turn || n->type == NodeType::Jumper); }

// The tolerance is per axis, so the area that counts as the same point is a square, not a circle.
bool SamePoint(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) <= LevelEditor::kSamePoint && std::fabs(a.y - b.y) <= LevelEditor::kSamePoint;
}

// The codes are the values of a record's "f" field. The default flip has none, and ChangeNode
// leaves the field out for it.
std::string_view FlipCode(NodeFlip flip) {
    switch (flip) {
        case NodeFlip::TurnLeft: return "l";
        case NodeFlip::TurnRight: return "r";
        case NodeFlip::Turn180: return "a";
        case NodeFlip::FlipHorizontal: return "h";
        case NodeFlip::FlipVertical: return "v";
        default: return {};
    }
}
}  // namespace

void LevelEditor::LoadFields(const engine::TemplateFields& fields) {
    if (auto* g = fields.Get<Game>("game")) game = g;
    if (auto* b = fields.Get<EditorBack>("back")) back = b;
    // A reference keeps its old value when the template names no such object.
    auto read = [&fields](const char* key, engine::Ref<engine::GameObject>& out) {
        if (auto* o = fields.Object(key)) out = o;
    };
    read("ui", ui);
    read("testButton", testButton_);
    read("undoButton", undoButton_);
    read("redoButton", redoButton_);
    read("backButton", backButton_);
    read("fullStepButton", fullStepButton_);
    read("halfStepButton", halfStepButton_);
    nodeMenu = fields.Get<NodeMenu>("nodeMenu");
    addNodesList = fields.Get<AddNodesList>("addNodesList");
}

void LevelEditor::Awake() {
    instance_ = this;
    // In the scene the game's parts sit on the game's object and below it.
    Game* g = game.get();
    if (!g) return;
    g->placement = GamePlacement::Editor;
    g->interactive = false;  // a tap on a manual node selects it here, it does not switch it
    if (auto* factory = g->gameObject()->GetComponent<RoutineItemsFactory>()) {
        factory->game = g;
        g->routineItemsFactory = factory;
    }
    if (auto* manager = g->gameObject()->GetComponentInChildren<RoutinesManager>()) {
        // mainRoutine() reaches the routine through this link, so without it nothing could be
        // edited.
        manager->game = g;
        g->routinesManager = manager;
    }
}

void LevelEditor::OpenCurrentLevel() {
    Game* g = game.get();
    if (!g || g->levelInfo) return;  // a game set up by its owner is already open
    const auto& list = Profile::currentLevelsList;
    const auto& level = Profile::currentLevel;
    if (!list || !level) return;
    std::shared_ptr<LevelInfo> info = level->info();
    // A level without a main routine is refused, because everything below works on that routine.
    if (!info || !info->mainRoutine) {
        engine::Log::Error(kTag, "level \"{}\" cannot be edited: {}", level->id(), info ? "it has no main routine" : "it cannot be read");
        // Back to the list once the player has read why; without a dialog at once.
        if (MessageDialog* dialog = ShowErrorKey("LevelEditor_CannotOpen"))
            errorLink_ = dialog->OnHideComplete.Add([](Window*) { ScenesManager::LoadScene("LevelsList"); });
        else
            ScenesManager::LoadScene("LevelsList");
        return;
    }
    g->Init(info);
    // This must follow Init: the history starts from the record of the live main routine, and
    // before Init there is none to take.
    OpenHistory(list->prefix() + "/" + level->id());
    // The camera starts over the begin node.
    if (EditorCamera* cam = EditorCamera::instance()) {
        const RoutineInfo& r = *info->mainRoutine;
        // Records count y downwards and the world counts it upwards, hence the minus signs. The
        // begin node is placed relative to its routine: a routine at (2, 3) with a begin node at
        // (1, 4) puts the camera at (3, -7).
        Vector3 at(r.x, -r.y, 0.0f);
        if (r.beginNode) at = at + Vector3(r.beginNode->x, -r.beginNode->y, 0.0f);
        cam->gameObject()->SetPosition(Vector3(at.x, at.y, cam->gameObject()->position().z));
        if (engine::Camera* c = cam->camera.get()) c->SetOrthographicSize(10.0f);
    }
}


void LevelEditor::Start() {
    OpenCurrentLevel();
    BindButtons();
    if (EditorBack* b = back.get()) backLink_ = b->OnPointerDownEvent.Add([this] { OnBackPointerDown(); });
    Game* g = game.get();
    RoutinesManager* manager = g ? g->routinesManager.get() : nullptr;
    if (!manager) return;
    // Nodes added from now on are watched through this event; the loop below covers those that
    // OpenCurrentLevel has already made.
    managerLinks_.emplace_back(manager->OnNodeAdd.Add([this](Routine& r, Node& n) { OnNodeAdd(r, n); }));
    managerLinks_.emplace_back(manager->OnNodeRemove.Add([this](Routine& r, Node& n) { OnNodeRemove(r, n); }));
    // Nodes made before the editor started listening.
    for (auto& r : manager->routines)
        if (Routine* routine = r.get())
            for (auto& n : routine->nodes)
                if (Node* node = n.get()) Watch(*node);
}

void LevelEditor::BindButtons() {
    auto bind = [this](engine::Ref<engine::GameObject>& o, void (LevelEditor::*handler)()) {
        // A missing object, or one without a Button, is skipped, so a scene may leave out some of
        // these buttons.
        if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr)
            buttonLinks_.emplace_back(b->OnClick.Add([this, handler] { (this->*handler)(); }));
    };
    bind(testButton_, &LevelEditor::OnTestButtonClick);
    bind(undoButton_, &LevelEditor::OnUndoButtonClick);
    bind(redoButton_, &LevelEditor::OnRedoButtonClick);
    bind(backButton_, &LevelEditor::OnBackButtonClick);
    bind(fullStepButton_, &LevelEditor::OnFullStepButtonClick);
    bind(halfStepButton_, &LevelEditor::OnHalfStepButtonClick);
    // Marks the starting grid step before either step button has been pressed.
    UpdateStepButtons();
}

void LevelEditor::Update() {
    using engine::KeyCode;
    Routine* routine = mainRoutine();
    // Traced runs learn what can be pressed once the level is on screen; the line waits for
    // the scene fade to uncover it.
    if (!traced_ && routine && routine->isCreated()) {
        // Set even when tracing is off, so the check is made only once.
        traced_ = true;
        if (engine::Trace::enabled()) WindowTrace::EmitReady("LevelEditor", ui.get());
    }
    const engine::InputState& input = engine::InputState::Current();
    // The keys act on the editor only while no window (a dialog) covers it.
    if (!WindowsManager::isAllWindowsClosed()) return;
    if (input.GetKeyDown(KeyCode::Escape)) GoBack();
    // Escape has been handled above because it needs no modifier. From here Ctrl+Z undoes, while
    // Ctrl+Shift+Z and Ctrl+Y both redo.
    if (!input.GetKey(KeyCode::LeftControl) && !input.GetKey(KeyCode::RightControl)) return;
    const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    if (input.GetKeyDown(KeyCode::Z))
        shift ? Redo() : Undo();
    else if (input.GetKeyDown(KeyCode::Y))
        Redo();
}

void LevelEditor::Watch(Node& node) {
    auto* w = node.gameObject()->GetComponent<EditorNodeWrapper>();
    // A node is watched once only. A second set of links would run the handlers twice for one
    // press, and the menu and the save with them.
    if (!w || nodeLinks_.count(&node)) return;
    auto& links = nodeLinks_[&node];
    links.emplace_back(w->OnPress.Add([this](EditorNodeWrapper& x) { OnNodePress(x); }));
    links.emplace_back(w->OnRelease.Add([this](EditorNodeWrapper& x) { OnNodeRelease(x); }));
    links.emplace_back(w->OnDrag.Add([this](EditorNodeWrapper& x) { OnNodeDrag(x); }));
}

void LevelEditor::OnNodeAdd(Routine&, Node& node) { Watch(node); }

void LevelEditor::OnNodeRemove(Routine& routine, Node& node) {
    // Drops the handlers and also frees the key, so a later node that happens to get the same
    // address is watched again.
    nodeLinks_.erase(&node);
    // A node that goes while held never reports its release.
    if (auto* w = node.gameObject()->GetComponent<EditorNodeWrapper>(); w && w->down) dragging_ = false;
    if (NodeMenu* menu = nodeMenu.get()) menu->Hide();
    EditorNodeWrapper* selected = selectedNode.get();
    if (!selected || selected->node.get() != &node) return;
    // A replaced node (same id, another type) stays selected as its replacement; a removed one
    // is dropped, and a pick waiting for its target ends.
    Node* replacement = node.info() ? routine.GetNodeById(node.info()->id) : nullptr;
    // ChangeNode takes the old node out of the list before removing it, so the lookup by id
    // already gives the new one here.
    if (replacement && replacement != &node) {
        selectedNode = replacement->gameObject()->GetComponent<EditorNodeWrapper>();
    } else {
        selectedNode.Reset();
        nodePickMode = NodePickMode::None;
    }
}

bool LevelEditor::InMainRoutine(const EditorNodeWrapper& w) const {
    const Node* node = w.node.get();
    // A removed node still names its routine until its object is gone, so being in the live list
    // is checked as well.
    return node && node->routine.get() == mainRoutine() && IsLive(node);
}

void LevelEditor::OnNodePress(EditorNodeWrapper& w) {
    if (!InMainRoutine(w)) return;  // nodes of other routines are not edited here
    if (selectedNode.get() != &w)
        if (NodeMenu* menu = nodeMenu.get()) menu->Hide();
    ClosePalette();
    // Starts each press as a tap. OnNodeDrag sets it, and the release opens the menu only if it is
    // still false.
    nodeDragged = false;
    selectedNode = &w;
}

void LevelEditor::OnNodeDrag(EditorNodeWrapper& w) {
    if (!InMainRoutine(w) || nodePickMode != NodePickMode::None) return;
    if (NodeMenu* menu = nodeMenu.get()) menu->Hide();
    nodeDragged = true;
    // Only the first step of a drag removes the crossings; dragging_ stays set until the release,
    // which makes them again. They would otherwise stay at places where the moving paths no longer
    // cross.
    if (!dragging_) RemoveJumpers();
    dragging_ = true;
}

void LevelEditor::OnNodeRelease(EditorNodeWrapper& w) {
    if (!InMainRoutine(w)) return;
    // Remembered before the reset, because a press that moved nothing must neither rebuild the
    // crossings nor add an undo step.
    const bool moved = dragging_;
    dragging_ = false;
    NodeMenu* menu = nodeMenu.get();
    // The menu is placed after a drag too, but it is shown only after a press without movement.
    if (menu && w.node) menu->PlaceOver(*w.node);
    if (!nodeDragged) {
        if (menu) menu->Show(w);
    }
    if (moved) {
        // Crossings come before the save, so that both the stored level and the undo step contain
        // them.
        MakeJumpers();
        Save();
    }
}

void LevelEditor::OnBackPointerDown() {
    Deselect();
    ClosePalette();
}

void LevelEditor::ClosePalette() {
    if (AddNodesList* palette = addNodesList.get()) palette->Hide();
}

void LevelEditor::Deselect() {
    // The selection goes first; otherwise StopNodePick would open the menu again for the node
    // being deselected.
    selectedNode.Reset();
    if (NodeMenu* menu = nodeMenu.get()) menu->Hide();
    StopNodePick();
}

void LevelEditor::StartNodePick(NodePickMode mode) {
    // For the length of the pick, paths run whole from node to node with no crossings in between.
    // StopNodePick makes the crossings again.
    RemoveJumpers();
    nodePickMode = mode;
    if (NodeMenu* menu = nodeMenu.get()) menu->Hide();
}

void LevelEditor::StopNodePick() {
    // Outside a pick this does nothing at all, so Deselect can call it freely without causing a
    // save.
    if (nodePickMode == NodePickMode::None) return;
    nodePickMode = NodePickMode::None;
    if (EditorNodeWrapper* selected = selectedNode.get())
        if (NodeMenu* menu = nodeMenu.get()) menu->Show(*selected);
    MakeJumpers();
    Save();
    // Raised last, when the mode is cleared and the level is stored.
    OnNodePickStop.Invoke();
}

void LevelEditor::TraceWidgets(const std::string& opened) const {
    if (engine::Trace::enabled()) WindowTrace::EmitReady(opened, ui.get());
}

void LevelEditor::OnFullStepButtonClick() {
    SoundManager::PlaySoundFX("tap");
    gridStep = 1.0f;
    UpdateStepButtons();
}

void LevelEditor::OnHalfStepButtonClick() {
    SoundManager::PlaySoundFX("tap");
    gridStep = 0.5f;
    UpdateStepButtons();
}

void LevelEditor::UpdateStepButtons() {
    auto mark = [](engine::Ref<engine::GameObject>& button, bool selected) {
        if (engine::GameObject* b = button.get())
            if (engine::GameObject* m = b->Find("Selected")) m->SetActive(selected);
    };
    // Anything but a half step counts as full, so exactly one of the two marks is on.
    mark(fullStepButton_, gridStep != 0.5f);
    mark(halfStepButton_, gridStep == 0.5f);
}

void LevelEditor::PickNode(EditorNodeWrapper& w) {
    if (nodePickMode == NodePickMode::None || !InMainRoutine(w)) return;
    EditorNodeWrapper* selected = selectedNode.get();
    // A path needs a live source other than the picked node. Picking the selected node itself
    // makes no path and simply ends the pick.
    if ((nodePickMode == NodePickMode::First || nodePickMode == NodePickMode::Second) && selected && selected != &w &&
        InMainRoutine(*selected)) {
        Node* target = w.node.get();
        // A turn is a bend with a single path coming in. A second path may join only at a point,
        // so the turn is changed into one first, and the path must go to the new node that
        // ChangeNode returns.
        if (target->info()->type == NodeType::Turn) {
            target = ChangeNode(target, NodeType::Point);
            if (!target) return StopNodePick();
        }
        // First uses exit 0 and Second exit 1. The last argument clears away the bends of the path
        // that this exit had before.
        MakePath(selected->node.get(), nodePickMode == NodePickMode::First ? 0 : 1, target, true);
        StopNodePick();
        return;
    }
    // The listener gets the node while the mode is still Link and before OnNodePickStop is raised.
    if (nodePickMode == NodePickMode::Link) OnNodePick.Invoke(w);
    StopNodePick();
}

void LevelEditor::OnDestroy() {
    // Another editor may have registered itself in the meantime, and its registration must stay.
    if (instance_.get() == this) instance_.Reset();
}

Routine* LevelEditor::mainRoutine() const {
    Game* g = game.get();
    RoutinesManager* rm = g ? g->routinesManager.get() : nullptr;
    // Null whenever the game, its manager or the routine is absent, so callers test the result
    // before use.
    return rm ? rm->mainRoutine.get() : nullptr;
}

RoutineInfo* LevelEditor::mainRoutineInfo() const {
    Routine* r = mainRoutine();
    return r ? r->info : nullptr;
}

bool LevelEditor::IsLive(const Node* node) const {
    Routine* r = mainRoutine();
    // Only addresses are compared and the node itself is not read, so this can also be asked about
    // a node that was removed earlier in the frame.
    return node && r && std::any_of(r->nodes.begin(), r->nodes.end(), [node](const auto& n) { return n.get() == node; });
}

Node* LevelEditor::LiveNodeOf(const NodeInfo* record) const {
    Routine* r = mainRoutine();
    if (!r || !record) return nullptr;
    // Compared by record, not by id: during ChangeNode the old and the new record carry the same
    // id for a while.
    for (auto& n : r->nodes)
        if (Node* node = n.get(); node && node->info() == record) return node;
    return nullptr;
}

Node* LevelEditor::AddNode(NodeType type, const Vector3& worldPos, int id, std::string_view addParams) {
    Routine* routine = mainRoutine();
    RoutineInfo* info = mainRoutineInfo();
    const std::string piece = TypePiece(type);
    if (!routine || !info || piece.empty()) return nullptr;
    // An id of -1 asks for the next free one. ChangeNode passes the old node's id instead, so
    // whatever refers to the node by id still finds it.
    if (id == -1) id = routine->lastId + 1;
    const Vector3 local = routine->gameObject()->InverseTransformPoint(worldPos);
    // The record is written as level text and parsed. A turn with id 7 at local (1.5, 2) gets the
    // type "t", one open link, x 1.5 and y -2, as records count y downwards. Saving is left to the
    // caller.
    std::string text = "{\"id\":";
    LevelText::AppendInt(text, id);
    text += "," + piece + ",\"x\":";
    LevelText::AppendFloat(text, local.x);
    text += ",\"y\":";
    LevelText::AppendFloat(text, -local.y);
    if (!addParams.empty()) text += "," + std::string(addParams);
    text += "}";
    auto parsed = engine::Json::Parse(text);
    if (!parsed) {
        engine::Log::Error(kTag, "new node text does not read: {}", parsed.error);
        return nullptr;
    }
    // The record joins the routine's info first; the live node is then built from it.
    NodeInfo* record = info->AddNode(parsed.value);
    return routine->AddNode(record);
}

void LevelEditor::MakePath(Node* fromNode, int fromPathIdx, Node* toNode, bool cropOldPath) {
    if (!fromNode || !toNode || !fromNode->info() || !toNode->info()) return;
    auto& links = fromNode->info()->nextNodes;
    // A node without exits, or an exit its type lacks, leaves everything as it was.
    if (fromPathIdx < 0 || static_cast<size_t>(fromPathIdx) >= links.size()) return;
    auto& link = links[static_cast<size_t>(fromPathIdx)];
    // The old target must be found before the link is overwritten, since the link is the only
    // thing that names it.
    Node* old = LiveNodeOf(link.info);
    const NodeType toType = toNode->info()->type;
    link.id = toNode->info()->id;
    link.info = toNode->info();
    // Turns, jumpers and help nodes are entered without an arrowhead; other targets get one.
    link.pathEndType = (toType == NodeType::Turn || toType == NodeType::Jumper || toType == NodeType::Help)
                           ? PathEndType::None
                           : PathEndType::Arrow;
    // The live path is replaced only after the record has changed, so that the new one is made
    // from the new link.
    fromNode->RemovePath(fromPathIdx);
    fromNode->CreatePath(fromPathIdx);
    // What the exit led to before may now be left hanging. If A led through bends T1 and T2 to B
    // and is turned to C, T1 is removed and takes T2 with it, while B stays. A point has lost one
    // input and is checked again.
    if (!cropOldPath || !old || old == toNode) return;
    if (IsBendOrCrossing(old->info()))
        RemoveNodeInternal(old, false);
    else if (old->info()->type == NodeType::Point)
        CheckPointNode(old);
}

Node* LevelEditor::SplitPath(NodePath* path, const Vector3& worldPos) {
    return SplitPath(path, worldPos, NodeType::Turn, {}, nullptr);
}

Node* LevelEditor::SplitPath(NodePath* path, const Vector3& worldPos, NodeType nodeType, std::string_view newNodeParams,
                             std::vector<NodePath*>* newPathes) {
    if (!path) return nullptr;
    Node* from = path->fromNode.get();
    Node* to = path->toNode.get();
    // Only paths of the main routine: another routine's node must never link into it.
    if (!IsLive(from) || !IsLive(to) || !from->info() || !to->info()) return nullptr;
    // The link the path belongs to, whatever the number of links of its source.
    const auto at = std::find_if(from->pathes.begin(), from->pathes.end(), [path](const auto& p) { return p.get() == path; });
    // The position in the list is also the exit number, which both the record and the live node
    // use below.
    if (at == from->pathes.end()) return nullptr;
    const int index = static_cast<int>(at - from->pathes.begin());

    Node* node = AddNode(nodeType, worldPos, -1, newNodeParams);
    // A type without exits cannot carry the path on. The node is then returned unconnected and the
    // old path stays whole.
    if (!node || node->info()->nextNodes.empty()) return node;
    // The new node takes over the old target, so the second half exists before the first is turned
    // to it.
    auto& out = node->info()->nextNodes[0];
    out.id = to->info()->id;
    out.info = to->info();
    if (IsBendOrCrossing(to->info())) out.pathEndType = PathEndType::None;
    node->RemovePath(0);
    node->CreatePath(0);

    // The first half keeps its exit number, so a condition's second branch stays its second
    // branch. RemovePath takes away the path that was passed in, and callers must not use that
    // pointer afterwards.
    auto& in = from->info()->nextNodes[static_cast<size_t>(index)];
    in.id = node->info()->id;
    in.info = node->info();
    in.pathEndType = PathEndType::None;
    from->RemovePath(index);
    from->CreatePath(index);

    if (Routine* r = mainRoutine()) r->ArrangePathes();
    // The half leading into the new node comes first, the half leading out of it second.
    if (newPathes) *newPathes = {from->pathes[static_cast<size_t>(index)].get(), node->pathes[0].get()};
    return node;
}

Node* LevelEditor::ChangeNode(Node* oldNode, NodeType newType) {
    Routine* routine = mainRoutine();
    if (!routine || !IsLive(oldNode)) return nullptr;
    NodeInfo* oldInfo = oldNode->info();
    // The value goes in as JSON text, escaped as the level writer does.
    std::string params = "\"v\":";
    LevelText::AppendQuoted(params, oldInfo->value);
    if (oldInfo->flip != NodeFlip::Default) params += ",\"f\":\"" + std::string(FlipCode(oldInfo->flip)) + "\"";
    // The place comes from the live object and is turned into world space, because AddNode expects
    // a world position.
    const Vector3 worldPos = routine->gameObject()->TransformPoint(oldNode->gameObject()->localPosition());
    Node* newNode = AddNode(newType, worldPos, oldInfo->id, params);
    if (!newNode) return nullptr;
    // Out of the live list first, so that lookups by id find the new node from now on.
    std::erase_if(routine->nodes, [oldNode](const engine::Ref<Node>& r) { return r.get() == oldNode; });

    // A copy is walked, so that changes to the live list during MakePath cannot disturb the loop.
    const std::vector<engine::Ref<Node>> nodes = routine->nodes;
    for (auto& ref : nodes) {
        Node* n = ref.get();
        if (!n || !n->info() || n == newNode) continue;
        for (size_t i = 0; i < n->info()->nextNodes.size(); ++i) {
            // Each link that names the old record is moved, including both exits of a condition if
            // they lead to the same node. The old node has left the live list, so MakePath finds
            // no previous target and clears nothing away.
            if (n->info()->nextNodes[i].info != oldInfo) continue;
            n->RemovePath(static_cast<int>(i));
            MakePath(n, static_cast<int>(i), newNode, true);
        }
    }
    // Exits are carried over as far as both types have them: a condition changed into a one-exit
    // type keeps only exit 0.
    for (size_t i = 0; i < oldInfo->nextNodes.size() && i < newNode->info()->nextNodes.size(); ++i) {
        const NodeInfo* target = oldInfo->nextNodes[i].info;
        // A link from the node to itself must lead to the replacement, not to the node about to
        // go.
        Node* live = target == oldInfo ? newNode : LiveNodeOf(target);
        if (!live) continue;
        oldNode->RemovePath(static_cast<int>(i));
        MakePath(newNode, static_cast<int>(i), live, true);
    }
    // Exits that found no counterpart still lead somewhere, and this removal clears their bends
    // and checks their points.
    RemoveNodeInternal(oldNode, true);
    return newNode;
}

void LevelEditor::RemoveNode(Node* node) {
    if (!IsLive(node)) return;
    RemoveJumpers();
    // Waves refer to the node by id and would otherwise go on naming a node that no longer exists.
    // RemoveNodeInternal leaves them alone, as ChangeNode needs them kept.
    RemoveEnemyWavesByNodeId(node->info()->id);
    RemoveNodeInternal(node, true);
    MakeJumpers();
    Save();
}

void LevelEditor::RemoveNodeInternal(Node* node, bool single) {
    Routine* routine = mainRoutine();
    RoutineInfo* info = mainRoutineInfo();
    // Saving and rebuilding crossings are left to the callers, since one edit may pass through
    // here many times.
    if (!routine || !info || !node || !node->info()) return;
    NodeInfo* record = node->info();
    std::vector<engine::Ref<Node>> bends;
    std::vector<engine::Ref<Node>> points;
    // Links are judged on the live objects here: inside ChangeNode the old node's record still
    // names its targets, but its paths have already moved to the node that replaces it.
    if (single && IsBendOrCrossing(record)) {
        // One bend or crossing out of a path: its two halves become one.
        if (Node* successor = node->NextNodeAt(0)) {
            // Walked as a copy, because the paths are rebuilt inside the loop.
            const std::vector<engine::Ref<Node>> nodes = routine->nodes;
            bool done = false;
            for (auto& ref : nodes) {
                Node* n = ref.get();
                if (!n || n == node) continue;
                for (size_t i = 0; i < n->nextNodes.size() && !done; ++i)
                    if (n->nextNodes[i].get() == node) {
                        // The old target must not be cleared here: it is the node being removed,
                        // and MakePath would start a second removal of it.
                        MakePath(n, static_cast<int>(i), successor, false);
                        done = true;
                    }
                if (done) break;
            }
        }
    } else {
        // Neighbours are collected before the removal, while the links still show them. If A leads
        // through T1 and T2 to B and B goes, T2 is collected here; its own removal then collects
        // T1, and A stays with an open path.
        for (auto& ref : routine->nodes) {
            Node* n = ref.get();
            if (!n || n == node || !IsBendOrCrossing(n->info())) continue;
            if (std::any_of(n->nextNodes.begin(), n->nextNodes.end(), [node](const auto& t) { return t.get() == node; }))
                bends.emplace_back(n);
        }
        for (auto& t : node->nextNodes) {
            Node* target = t.get();
            if (!target || target == node || !target->info()) continue;
            if (IsBendOrCrossing(target->info()))
                bends.emplace_back(target);
            else if (target->info()->type == NodeType::Point)
                points.emplace_back(target);
        }
    }
    std::unique_ptr<NodeInfo> removed = info->RemoveNode(record);
    routine->RemoveNode(node);
    // Checked again each time, because one removal can already have taken a later entry of the
    // list with it, and the same bend may be listed twice.
    for (auto& b : bends)
        if (IsLive(b.get())) RemoveNodeInternal(b.get(), false);
    for (auto& p : points)
        if (IsLive(p.get())) CheckPointNode(p.get());
    // The node object goes at the end of the frame and points at its record until then.
    if (removed) retired_.push_back(std::move(removed));
}

void LevelEditor::CheckPointNode(Node* node) {
    Routine* routine = mainRoutine();
    if (!routine || !IsLive(node)) return;
    const NodeInfo* record = node->info();
    // Links are counted, not nodes: a condition whose two exits both lead here gives 2.
    int inputs = 0;
    for (auto& ref : routine->nodes)
        if (Node* n = ref.get(); n && n->info())
            for (const auto& link : n->info()->nextNodes) inputs += link.info == record ? 1 : 0;
    // A point is kept for as long as at least two paths join in it.
    if (inputs >= 2) return;
    // One input and a live target make it a plain bend. With no input, or nowhere to lead, it goes
    // together with the bends next to it.
    const bool leads = !record->nextNodes.empty() && LiveNodeOf(record->nextNodes[0].info);
    if (inputs == 1 && leads)
        ChangeNode(node, NodeType::Turn);
    else
        RemoveNodeInternal(node, false);
}

Vector3 LevelEditor::RoundVector(const Vector3& v) {
    // Rounds to hundredths, with halves going to the even neighbour: 0.125 becomes 12.5, then 12,
    // then 0.12. Ends and crossings rounded alike can be compared.
    auto r = [](float c) { return static_cast<float>(engine::Invariant::RoundHalfEven(static_cast<double>(c) * 100.0) / 100.0); };
    return Vector3(r(v.x), r(v.y), r(v.z));
}

int LevelEditor::JumperAngle(const Vector3& from, const Vector3& to) {
    // The factor turns radians into degrees. A line looks the same from both ends, so the angle is
    // folded into -90 (excluded) to 90 (included): 135 becomes -45, and -90 becomes 90.
    int angle = engine::Invariant::RoundToInt(std::atan2(to.y - from.y, to.x - from.x) * 57.29578);
    if (angle > 90) angle -= 180;
    if (angle <= -90) angle += 180;
    return angle;
}

void LevelEditor::MakeJumpers() {
    Routine* routine = mainRoutine();
    if (!routine) return;
    // Gathers the live paths of the routine, each one once.
    auto collect = [routine] {
        std::vector<NodePath*> paths;
        for (auto& ref : routine->nodes)
            if (Node* n = ref.get())
                for (auto& p : n->pathes)
                    if (NodePath* path = p.get(); path && std::find(paths.begin(), paths.end(), path) == paths.end())
                        paths.push_back(path);
        return paths;
    };
    std::vector<NodePath*> paths = collect();
    // Each split ends a segment at a mark on the other path, so a pair crosses at most once;
    // the bound keeps rounding from ever making a crossing reappear without end.
    size_t splitsLeft = paths.size() * (paths.size() - (paths.empty() ? 0 : 1)) / 2;
    // The bound is the number of pairs, so four paths allow at most six splits. Each pass looks
    // for one crossing and then starts again with a fresh list.
    bool found = true;
    while (found && splitsLeft > 0) {
        found = false;
        for (size_t i = 0; i < paths.size() && !found; ++i) {
            for (size_t j = i + 1; j < paths.size() && !found; ++j) {
                NodePath* a = paths[i];
                NodePath* b = paths[j];
                const Node* ends[] = {a->fromNode.get(), a->toNode.get()};
                const Node* others[] = {b->fromNode.get(), b->toNode.get()};
                bool shared = false;
                for (const Node* e : ends)
                    for (const Node* o : others) shared = shared || e == o;
                // Paths with a common end node meet there anyway, which is not a crossing.
                if (shared) continue;
                const Vector3 a1 = RoundVector(a->worldFromPos), a2 = RoundVector(a->worldToPos);
                const Vector3 b1 = RoundVector(b->worldFromPos), b2 = RoundVector(b->worldToPos);
                Vector3 x;
                if (!Geom::GetIntersection(a1, a2, b1, b2, x)) continue;
                x = RoundVector(x);
                // Touching at an end needs no jumper. This also settles a pair once split: both
                // halves now end at the crossing, so the same place is not found again.
                if (SamePoint(x, a1) || SamePoint(x, a2) || SamePoint(x, b1) || SamePoint(x, b2)) continue;
                std::string params = "\"r\":";
                LevelText::AppendInt(params, JumperAngle(b1, b2));
                // Only the second path is split; the first runs on through the crossing. The
                // jumper therefore takes the angle of the second path.
                SplitPath(b, x, NodeType::Jumper, params, nullptr);
                --splitsLeft;
                found = true;
            }
        }
        // The split path was replaced by two halves, so the old pointers cannot be used any more.
        if (found) paths = collect();
    }
}

void LevelEditor::RemoveJumpers() {
    Routine* routine = mainRoutine();
    if (!routine) return;
    // Collected first, because each removal changes the list of live nodes.
    std::vector<engine::Ref<Node>> jumpers;
    for (auto& ref : routine->nodes)
        if (Node* n = ref.get(); n && n->info() && n->info()->type == NodeType::Jumper) jumpers.emplace_back(n);
    // Removing them singly joins the halves, so each path runs again as it did before it was
    // split.
    for (auto& j : jumpers)
        if (IsLive(j.get())) RemoveNodeInternal(j.get(), true);
}

EnemyWaveInfo* LevelEditor::AddEnemyWaveForNode(EnemyType type, int nodeId) {
    RoutineInfo* info = mainRoutineInfo();
    if (!info) return nullptr;
    // A Bit wave for node 4, when the last wave id is 2, reads
    // {"id":3,"t":"b","n":4,"d":0,"p":0,"s":0}. Types not listed in the switch leave out "t".
    std::string text = "{\"id\":";
    LevelText::AppendInt(text, info->lastEnemyWaveId + 1);
    text += ",";
    switch (type) {
        case EnemyType::Bit: text += "\"t\":\"b\","; break;
        case EnemyType::Glitch: text += "\"t\":\"g\","; break;
        case EnemyType::Battery: text += "\"t\":\"f\","; break;
        default: break;
    }
    text += "\"n\":";
    LevelText::AppendInt(text, nodeId);
    text += ",\"d\":0,\"p\":0,\"s\":0}";
    auto parsed = engine::Json::Parse(text);
    if (!parsed) return nullptr;
    EnemyWaveInfo* wave = info->AddEnemyWave(parsed.value);
    // Adding a wave is a finished edit by itself, so it makes its own undo step.
    Save();
    return wave;
}

void LevelEditor::SetEnemyWaveForObjectNode(EnemyType type, int nodeId) {
    RoutineInfo* info = mainRoutineInfo();
    if (!info) return;
    EnemyWaveInfo* wave = info->GetEnemyWaveByNodeId(nodeId);
    // An existing wave only changes its type and keeps its other values, while None removes it.
    // Without a wave, None changes nothing and saves nothing.
    if (wave) {
        if (type == EnemyType::None)
            info->RemoveEnemyWave(wave);
        else
            wave->type = type;
        Save();
    } else if (type != EnemyType::None) {
        AddEnemyWaveForNode(type, nodeId);
    }
}

void LevelEditor::RemoveEnemyWavesByNodeId(int nodeId) {
    RoutineInfo* info = mainRoutineInfo();
    if (!info) return;
    // This does not save; RemoveNode does so once, when the whole removal is done.
    for (EnemyWaveInfo* wave : info->GetEnemyWavesByNodeId(nodeId)) info->RemoveEnemyWave(wave);
}

void LevelEditor::StoreLevel() {
    const auto& list = Profile::currentLevelsList;
    const auto& level = Profile::currentLevel;
    if (!list || !level) return;
    // A store that refuses the write says so (App's error dialog) and keeps the text for its
    // next save; the level stays on screen as it is.
    list->SaveLevel(level->id());
}

void LevelEditor::OnTestButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // During a drag the crossings are out and the move is not stored yet, so a test would play an
    // unfinished state.
    if (dragging_) return;
    Deselect();  // ends a pick, which stores it
    Game* g = game.get();
    if (!g || !g->levelInfo || !mainRoutine()) return;
    const std::vector<LevelLint::Problem> problems = LevelLint::Check(*g->levelInfo);
    if (problems.empty()) return PlayTest();
    auto* dialog = WindowsManager::ShowWindow<ConfirmDialog>("LintDialog");
    // If the dialog cannot be shown, the test starts despite the problems.
    if (!dialog) return PlayTest();
    std::string text = Strings::Text("LevelEditor_LintMessage");
    std::vector<int> ids;
    for (const auto& p : problems) {
        text += "\n" + p.line;
        // The ids of all problems go into one list, which the handler below copies, because the
        // player answers after this method has returned.
        ids.insert(ids.end(), p.nodeIds.begin(), p.nodeIds.end());
    }
    dialog->SetMessage(text);
    // Drops the handlers of an earlier dialog before new ones are added.
    lintLinks_.clear();
    lintLinks_.emplace_back(dialog->OnYes.Add([this] { PlayTest(); }));
    lintLinks_.emplace_back(dialog->OnNo.Add([this, ids] { AlertNodes(ids); }));
}

void LevelEditor::PlayTest() { ScenesManager::LoadScene("Level", false); }

void LevelEditor::AlertNodes(const std::vector<int>& ids) {
    Routine* routine = mainRoutine();
    if (!routine) return;
    // An id without a live node is skipped.
    for (int id : ids)
        if (Node* node = routine->GetNodeById(id)) EditorNodeAlert::Alert(*node->gameObject());
}

void LevelEditor::OnUndoButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Undo();
}

void LevelEditor::OnRedoButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Redo();
}

void LevelEditor::OnBackButtonClick() {
    SoundManager::PlaySoundFX("tap");
    GoBack();
}

void LevelEditor::GoBack() {
    // Back undoes the innermost state first: it is ignored during a drag, then it ends a pick,
    // then listeners may claim it by setting handled. Only an unclaimed back leaves the editor.
    if (dragging_) return;
    if (nodePickMode != NodePickMode::None) return StopNodePick();
    bool handled = false;
    OnBack.Invoke(handled);
    if (!handled) ScenesManager::LoadScene("LevelsList", false);
}

void LevelEditor::Save() {
    StoreLevel();
    // The history takes the main routine as it is now, so every edit must be complete, crossings
    // included, before Save is called.
    if (RoutineInfo* info = mainRoutineInfo()) history.Record(*info);
}

void LevelEditor::OpenHistory(const std::string& levelKey) {
    if (RoutineInfo* info = mainRoutineInfo()) history.Open(levelKey, *info);
}

bool LevelEditor::Undo() {
    Routine* routine = mainRoutine();
    // The result of the history's Undo is dereferenced below, so CanUndo has to be asked first. A
    // routine that is not fully created yet is not replaced.
    if (!CanStepHistory() || !routine || !routine->isCreated() || !history.CanUndo()) return false;
    Restore(*history.Undo());
    return true;
}

bool LevelEditor::Redo() {
    Routine* routine = mainRoutine();
    // The same conditions as for Undo, asked of the forward direction.
    if (!CanStepHistory() || !routine || !routine->isCreated() || !history.CanRedo()) return false;
    Restore(*history.Redo());
    return true;
}

void LevelEditor::Restore(const RoutineInfo& state) {
    Game* g = game.get();
    Routine* old = mainRoutine();
    LevelInfo* level = g ? g->levelInfo.get() : nullptr;
    RoutinesManager* manager = g ? g->routinesManager.get() : nullptr;
    if (!old || !level || !manager) return;
    // The place in the level is found by the live routine's record, so the restored one takes the
    // same position among the routines.
    auto slot = std::find_if(level->routines.begin(), level->routines.end(),
                             [&](const auto& r) { return r.get() == old->info; });
    if (slot == level->routines.end()) return;
    // A copy is used so that later edits do not alter the state held in the history. The wave
    // counter takes the larger value: with 3 in the state and 5 now, it stays 5.
    std::unique_ptr<RoutineInfo> restored = EditorHistory::Copy(state, level);
    // Counters never go back: what was handed out before the undo stays taken.
    restored->lastEnemyWaveId = std::max(restored->lastEnemyWaveId, (*slot)->lastEnemyWaveId);
    // Read before the old routine is removed, and given to the new one below, so that undone node
    // ids are not handed out again.
    const int lastId = old->lastId;
    selectedNode.Reset();  // its object goes with the old routine
    if (NodeMenu* menu = nodeMenu.get()) menu->HideAll();
    // Kept as a plain pointer, because ownership moves into the level's slot next.
    RoutineInfo* info = restored.get();
    // The old records stay until the old live objects are gone at the end of the frame.
    retiredRoutines_.push_back(std::exchange(*slot, std::move(restored)));
    // The main routine is determined again after the exchange, since the record it referred to is
    // no longer in the list.
    level->ResolveMainRoutine();
    manager->RemoveRoutine(old);
    if (Routine* routine = manager->CreateRoutine(info)) {
        routine->isMain = true;
        routine->lastId = lastId;
        manager->mainRoutine = routine;
    }
    // StoreLevel is called directly, not Save: recording here would add the restored state to the
    // history as a new edit.
    StoreLevel();
}
