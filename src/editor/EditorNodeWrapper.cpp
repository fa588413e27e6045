/*
 * Lets nodes of the editor's main routine be picked, dragged and tapped. OnPointerDown branches on
 * the pick mode: a pick is armed there and completed by OnPointerUp, while otherwise StartDrag
 * begins a drag that Update steps each frame until the finger lifts. EndDrag then writes the
 * position into the node's record and raises OnRelease, then OnTap if nothing moved. Apart from
 * that, UpdateEnemyForObjectNode matches the enemy marker on an object node to the routine's
 * waves.
 */
#include "editor/EditorNodeWrapper.h"

#include <string>

#include "camera/EditorCamera.h"
#include "editor/LevelEditor.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/Templates.h"
#include "engine/ui/Collider.h"
#include "input/TouchManager.h"
#include "level/EnemyWaveInfo.h"
#include "level/NodeInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"

TIBERON_COMPONENT(EditorNodeWrapper);

using engine::Vector3;

namespace {
// Nearest multiple of step, with halves going to the even multiple: at step 0.25, 0.37 gives 0.25,
// while 0.375 and 0.625 both give 0.5. The step must not be zero.
float Snap(float v, float step) {
    return static_cast<float>(engine::Invariant::RoundHalfEven(static_cast<double>(v) / step) * step);
}
}  // namespace

void EditorNodeWrapper::Awake() { node = gameObject()->GetComponent<Node>(); }

void EditorNodeWrapper::Start() {
    UpdateEnemyForObjectNode();
    // Presses go through to what lies under a node of another routine.
    if (!Editable())
        if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

bool EditorNodeWrapper::Editable() const {
    const LevelEditor* editor = LevelEditor::instance();
    const Node* n = node.get();
    // A crossing mark goes as soon as anything moves: it is never held.
    if (!n || (n->info() && n->info()->type == NodeType::Jumper)) return false;
    return editor && n->routine.get() == editor->mainRoutine();
}

void EditorNodeWrapper::OnPointerDown(engine::PointerEventData& e) {
    LevelEditor* editor = LevelEditor::instance();
    if (!editor || !Editable() || TouchManager::IsPointerOverUIObject(e.position)) return;
    if (editor->nodePickMode != NodePickMode::None) {
        pickPressed_ = true;
        return;
    }
    if (down) return;  // a second finger does not take the node from the first
    StartDrag(EditorFinger::FromPointer(e.pointerId, e.position));
}

void EditorNodeWrapper::OnPointerUp(engine::PointerEventData&) {
    if (!pickPressed_) return;
    pickPressed_ = false;
    LevelEditor* editor = LevelEditor::instance();
    // The mode is checked again because the pick may have ended between press and release.
    if (editor && editor->nodePickMode != NodePickMode::None) editor->PickNode(*this);
}

void EditorNodeWrapper::StartDrag(const EditorFinger& finger) {
    finger_ = finger;
    // The hold is kept for the whole drag and given back in EndDrag.
    if (EditorCamera* cam = EditorCamera::instance()) pinchHold_ = cam->HoldPinch();
    down = true;
    moved_ = false;
    position = gameObject()->position();
    prevPos = finger.screenPosition();
    OnPress.Invoke(*this);
}

// Lets a caller count the drag as a move though the finger has not shifted the node, so its
// release is no tap. OnDrag is raised here only if nothing has moved yet.
void EditorNodeWrapper::MarkMoved() {
    if (!down || moved_) return;
    moved_ = true;
    OnDrag.Invoke(*this);
}

void EditorNodeWrapper::Update() {
    if (down) Step();
}

void EditorNodeWrapper::Step() {
    // The frame the finger lifts still moves the node to where it lifted.
    const bool held = finger_.Step();
    const Vector3 pointer = finger_.screenPosition();
    Vector3 delta = EditorFinger::ToWorld(pointer) - EditorFinger::ToWorld(prevPos);
    delta.z = 0.0f;
    // The unsnapped position is what accumulates. At step 1 and 0.3 a frame it reaches 0.3 and
    // then 0.6, which snaps to 1; adding to the snapped position instead would leave the node at 0
    // for good.
    position += delta;
    prevPos = pointer;
    const float step = LevelEditor::gridStep;
    const Vector3 now = gameObject()->position();
    const Vector3 snapped(Snap(position.x, step), Snap(position.y, step), now.z);
    if (snapped.x != now.x || snapped.y != now.y) {
        moved_ = true;
        // Raised before the node moves, so listeners still find it at its old place, and again for
        // each further grid move.
        OnDrag.Invoke(*this);
        gameObject()->SetPosition(snapped);
        if (Node* n = node.get())
            if (Routine* r = n->routine.get()) r->ArrangePathes();
    }
    if (!held) EndDrag();
}

void EditorNodeWrapper::EndDrag() {
    if (!down) return;
    down = false;
    pinchHold_.reset();
    if (Node* n = node.get(); n && n->info()) {
        const Vector3 local = gameObject()->localPosition();
        // The record holds the position relative to the parent with y reversed: a local y of 2 is
        // stored as -2.
        n->info()->x = local.x;
        n->info()->y = -local.y;
    }
    const bool tapped = !moved_;
    // A release listener may destroy this node. The tap result is therefore already in a local,
    // and the reference tells whether the wrapper still exists before OnTap.
    engine::Ref<EditorNodeWrapper> self(this);
    OnRelease.Invoke(*this);
    if (tapped && self) OnTap.Invoke(*this);
}

void EditorNodeWrapper::UpdateEnemyForObjectNode() {
    // The old marker goes before any check, so repeated calls never stack two, and a node that has
    // lost its wave ends up with none.
    if (engine::GameObject* old = enemy.get()) engine::GameObject::Destroy(old);
    enemy.Reset();
    Node* n = node.get();
    Routine* routine = n ? n->routine.get() : nullptr;
    if (!n || !n->info() || n->info()->type != NodeType::Object || !routine || !routine->info) return;
    const EnemyWaveInfo* wave = routine->info->GetEnemyWaveByNodeId(n->info()->id);
    if (!wave || wave->type == EnemyType::None) return;
    const std::string type(ToName(wave->type));
    engine::GameObject* marker = engine::Templates::Instantiate("LevelEditor/Skin/Characters/" + type + "Enemy1", gameObject());
    if (!marker) return;
    marker->SetName(type);
    marker->SetLocalPosition(Vector3::Zero());
    marker->SetLocalScale(Vector3::One());
    enemy = marker;
}
