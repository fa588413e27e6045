/*
 * Turns a press on a path into a new bend that the same finger goes on dragging. OnPointerDown
 * keeps the finger and its world position, Update follows that finger frame by frame, and Split
 * passes it to the new node's wrapper once it has gone far enough. The collider is refitted in
 * each Update, so it keeps up with a line whose end nodes move.
 */
#include "editor/EditorPathWrapper.h"

#include "editor/EditorNodeWrapper.h"
#include "editor/LevelEditor.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "input/TouchManager.h"
#include "runtime/Node.h"
#include "runtime/NodePath.h"
#include "runtime/Routine.h"

TIBERON_COMPONENT(EditorPathWrapper);

using engine::Vector3;

void EditorPathWrapper::Awake() {
    path = gameObject()->GetComponent<NodePath>();
    boxCollider = gameObject()->GetComponent<engine::BoxCollider>();
}

void EditorPathWrapper::Start() {
    if (engine::BoxCollider* box = boxCollider.get(); box && !Editable()) box->SetEnabled(false);
}

bool EditorPathWrapper::Editable() const {
    const LevelEditor* editor = LevelEditor::instance();
    const NodePath* p = path.get();
    const Node* from = p ? p->fromNode.get() : nullptr;
    return editor && from && from->routine.get() == editor->mainRoutine();
}

void EditorPathWrapper::FitCollider() {
    engine::BoxCollider* box = boxCollider.get();
    NodePath* p = path.get();
    engine::GameObject* image = p ? p->image.get() : nullptr;
    if (!box || !image) return;
    const Vector3 at = image->localPosition();
    const float length = image->localScale().x;
    // The line starts at at.x and runs along local x. With a start of 1 and a length of 3 the box
    // is 3.4 wide around 2.6, covering 0.9 to 4.3.
    box->size.x = length + 0.4f;
    box->offset.x = at.x + length * 0.5f + 0.1f;
}

void EditorPathWrapper::OnPointerDown(engine::PointerEventData& e) {
    LevelEditor* editor = LevelEditor::instance();
    if (!editor || !Editable() || editor->nodePickMode != NodePickMode::None ||
        TouchManager::IsPointerOverUIObject(e.position))
        return;
    if (down) return;
    editor->Deselect();
    finger_ = EditorFinger::FromPointer(e.pointerId, e.position);
    down = true;
    downPos = EditorFinger::ToWorld(e.position);
}

void EditorPathWrapper::Update() {
    FitCollider();
    if (!down) return;
    // A finger that can no longer be followed ends the press, and the path stays as it was.
    if (!finger_.Step()) {
        down = false;
        return;
    }
    const Vector3 at = EditorFinger::ToWorld(finger_.screenPosition());
    if (Vector3::Distance(downPos, at) > kBendDistance) Split(at);
}

void EditorPathWrapper::LateUpdate() {
    // Laying the path out puts it back at its node's depth.
    const Vector3 at = gameObject()->localPosition();
    if (at.z != kBehindNodes) gameObject()->SetLocalPosition(Vector3(at.x, at.y, kBehindNodes));
}

void EditorPathWrapper::Split(const Vector3& pos) {
    // Cleared before the split, so Update stops following the finger even when no bend could be
    // made.
    down = false;
    LevelEditor* editor = LevelEditor::instance();
    Node* bend = editor ? editor->SplitPath(path.get(), pos) : nullptr;
    auto* wrapper = bend ? bend->gameObject()->GetComponent<EditorNodeWrapper>() : nullptr;
    if (!wrapper) return;
    wrapper->StartDrag(finger_);
    // Made by this drag: saved at its release even if it never leaves the pointer's place.
    wrapper->MarkMoved();
}
