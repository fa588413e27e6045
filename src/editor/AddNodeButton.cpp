/*
 * Creates a level node when a press that began on this button is dragged off the user interface.
 * The press only records the finger; Update then follows it frame by frame, makes one node through
 * the editor once the finger is over no widget, and hands the finger to the node's wrapper. `down`
 * says that a press is being followed, and `newNode` keeps that press from making a second node.
 */
#include "editor/AddNodeButton.h"

#include "editor/AddNodesList.h"
#include "editor/EditorNodeWrapper.h"
#include "editor/LevelEditor.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/TemplateFields.h"
#include "engine/ui/PointerEventData.h"
#include "input/TouchManager.h"
#include "runtime/Node.h"

TIBERON_COMPONENT(AddNodeButton);

using engine::Vector3;

void AddNodeButton::LoadFields(const engine::TemplateFields& f) {
    UIButton::LoadFields(f);
    addNodesList = f.Get<AddNodesList>("addNodesList");
    if (f.Has("nodeType")) nodeType = NodeTypeFromName(f.String("nodeType"), NodeType::None);
}

// With a step of 0.5, 1.3 becomes 2.6 steps, rounds to 3 and gives 1.5. With a step of 1, 2.5 goes
// to 2 and 3.5 to 4. The negated test also catches a NaN step, and then only z is changed.
Vector3 AddNodeButton::Snap(const Vector3& world, float step) {
    if (!(step > 0.0f)) return Vector3(world.x, world.y, 0.0f);
    auto snap = [step](float v) { return static_cast<float>(engine::Invariant::RoundHalfEven(static_cast<double>(v) / step) * step); };
    return Vector3(snap(world.x), snap(world.y), 0.0f);
}

void AddNodeButton::OnPointerDown(engine::PointerEventData& e) {
    UIButton::OnPointerDown(e);
    if (!IsInteractable()) return;
    down = true;
    newNode.Reset();
    finger_ = EditorFinger::FromPointer(e.pointerId, e.position);
    if (LevelEditor* editor = LevelEditor::instance()) editor->Deselect();
}

void AddNodeButton::Update() {
    if (!down) return;
    if (!finger_.Step()) {
        newNode.Reset();
        down = false;
        return;
    }
    // Until the finger leaves the widgets this returns each frame, so a press released over the
    // palette ends in the branch above with no node made.
    if (newNode || TouchManager::IsPointerOverUIObject(finger_.screenPosition())) return;
    LevelEditor* editor = LevelEditor::instance();
    if (!editor) return;
    if (AddNodesList* list = addNodesList.get()) list->Hide();
    const Vector3 pointer = EditorFinger::ToWorld(finger_.screenPosition());
    const Vector3 at = Snap(pointer, LevelEditor::gridStep);
    Node* node = editor->AddNode(nodeType, at, -1, {});
    // Clearing `down` ends the press; otherwise the next frame would try to add the node again.
    if (!node) {
        down = false;
        return;
    }
    newNode = node;
    // The same finger carries the new node on; being carried out of the palette is a move.
    if (auto* w = node->gameObject()->GetComponent<EditorNodeWrapper>()) {
        w->StartDrag(finger_);
        w->position = Vector3(pointer.x, pointer.y, w->position.z);  // the node keeps to the finger, not to its first snap
        w->MarkMoved();
    }
    editor->Save();
}
