#pragma once
// EditorNodeWrapper: the editor's handle on a node object. A press starts a drag that moves
// the node in grid steps (every path follows) and writes its place into its record on release;
// it tells the editor when the node is pressed, moved and released, and says separately when
// a press ended without moving it (a tap, which opens the node's menu). In a pick the press
// only picks the node. An object node shows the marker of the enemy its wave sends.
#include <memory>
#include <vector>

#include "editor/EditorFinger.h"
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/PointerHandler.h"

class ConnectionPoint;
class Node;
namespace engine {
class GameObject;
}

class EditorNodeWrapper : public engine::Component, public engine::PointerHandler {
public:
    engine::CallbackList<EditorNodeWrapper&> OnPress;
    engine::CallbackList<EditorNodeWrapper&> OnRelease;
    engine::CallbackList<EditorNodeWrapper&> OnDrag;
    // After OnRelease, when the press did not move the node.
    engine::CallbackList<EditorNodeWrapper&> OnTap;

    std::vector<engine::Ref<ConnectionPoint>> inPoints;
    std::vector<engine::Ref<ConnectionPoint>> outPoints;
    engine::Ref<Node> node;
    bool down = false;                 // a drag is in progress
    engine::Vector3 prevPos;           // the finger's screen position at the drag's last step
    engine::Vector3 position;          // the node's unsnapped world position during the drag
    engine::Ref<engine::GameObject> enemy;

    // Starts dragging the node with `finger` (a press on it, the palette, a path being bent).
    void StartDrag(const EditorFinger& finger);
    // Ends the drag: the record takes the node's place; OnRelease, then OnTap when unmoved.
    void EndDrag();
    // Counts the drag as a move although the node has not changed place yet (a new bend).
    void MarkMoved();
    void UpdateEnemyForObjectNode();

    bool HandlesPress() const override { return true; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Step();
    // Only the editor's main routine is edited: the nodes of other routines take no presses.
    bool Editable() const;
    EditorFinger finger_;
    std::shared_ptr<const void> pinchHold_;  // the camera does not pinch under a held node
    bool moved_ = false;        // OnDrag was raised during this drag
    bool pickPressed_ = false;  // pressed during a pick: the release picks the node
};
