#pragma once
// EditorPathWrapper: the editor's handle on a path. Its box collider covers the drawn line
// (with a little to spare at both ends); a press clears the selection, and once the finger has
// moved more than kBendDistance from where it went down the path is split there by a new bend
// that the same finger goes on dragging. Paths lie a little behind the nodes, so a press on a
// node's edge where its path starts takes the node.
#include "editor/EditorFinger.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/PointerHandler.h"

class NodePath;
namespace engine {
class BoxCollider;
}

class EditorPathWrapper : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float kBendDistance = 0.5f;
    static constexpr float kBehindNodes = 0.05f;  // local z

    engine::Ref<NodePath> path;
    engine::Ref<engine::BoxCollider> boxCollider;
    bool down = false;
    engine::Vector3 downPos;  // world position where the press began

    // Bends the path at a world position; the new bend is dragged on.
    void Split(const engine::Vector3& pos);

    bool HandlesPress() const override { return true; }
    void OnPointerDown(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void FitCollider();
    // Only paths of the editor's main routine are bent: others take no presses.
    bool Editable() const;
    EditorFinger finger_;
};
