#pragma once
// ConnectionLine: a two-point line between two connection points, drawn only (it changes no
// level data). Setting an end tells the old point there that it lost the line and the new one
// that it has it. With both ends set it is redrawn every frame between them; an optional box
// along the line follows it (to make the line pressable).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

class ConnectionPoint;
namespace engine {
class BoxCollider;
class LineRenderer;
}  // namespace engine

class ConnectionLine : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::BoxCollider> capsule;  // may be absent

    ConnectionPoint* fromPoint() const { return _fromPoint.get(); }
    ConnectionPoint* toPoint() const { return _toPoint.get(); }
    void SetFromPoint(ConnectionPoint* point);
    void SetToPoint(ConnectionPoint* point);
    // The line's two world positions; the box, when there is one, lies between them.
    void SetPositions(const engine::Vector3& start, const engine::Vector3& end);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetEnd(engine::Ref<ConnectionPoint>& end, ConnectionPoint* point);
    engine::Ref<ConnectionPoint> _fromPoint;
    engine::Ref<ConnectionPoint> _toPoint;
};
