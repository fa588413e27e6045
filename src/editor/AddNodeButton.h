#pragma once
// AddNodeButton: one node type in the editor's palette. A node is made by dragging it out: once
// the finger that pressed the button has left the palette's widgets, the palette closes (unless
// locked), a node of the type appears under the finger, snapped to the grid, and the same
// finger carries it on. A tap on the button adds nothing.
//
// Template fields: "addNodesList" (object with an AddNodesList), "nodeType" (a NodeType name,
// "End"), plus the UIButton fields.
#include "editor/EditorFinger.h"
#include "engine/Ref.h"
#include "level/NodeType.h"
#include "ui/UIButton.h"

class AddNodesList;
class Node;

class AddNodeButton : public UIButton {
public:
    engine::Ref<AddNodesList> addNodesList;
    NodeType nodeType = NodeType::None;
    bool down = false;
    engine::Ref<Node> newNode;  // made by the current press

    // A world position snapped to the grid in x and y (halves to even), z 0.
    static engine::Vector3 Snap(const engine::Vector3& world, float step);

    void OnPointerDown(engine::PointerEventData& e) override;
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Update() override;

private:
    EditorFinger finger_;  // the one that pressed the button
};
