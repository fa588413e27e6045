/*
 * Keeps a line's two ends and the points' own references to it in step, and lays the renderer and
 * the box out between two world positions. Both setters go through SetEnd. Update redraws only
 * while both points exist; with one end free, the dragged ConnectionPoint calls SetPositions
 * itself.
 */
#include "editor/ConnectionLine.h"

#include <cmath>

#include "editor/ConnectionPoint.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/BoxCollider.h"

TIBERON_COMPONENT(ConnectionLine);

using engine::Vector3;

void ConnectionLine::Awake() {
    lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->useWorldSpace = true;
    if (!capsule) capsule = gameObject()->GetComponentInChildren<engine::BoxCollider>(true);
}

void ConnectionLine::SetEnd(engine::Ref<ConnectionPoint>& end, ConnectionPoint* point) {
    // The old point is cleared only if it still refers to this line, since it may have been given
    // another one meanwhile. A null point just frees the end.
    if (ConnectionPoint* old = end.get(); old && old != point && old->line.get() == this) old->line.Reset();
    end = point;
    if (point) point->line = this;
}

void ConnectionLine::SetFromPoint(ConnectionPoint* point) { SetEnd(_fromPoint, point); }
void ConnectionLine::SetToPoint(ConnectionPoint* point) { SetEnd(_toPoint, point); }

void ConnectionLine::SetPositions(const Vector3& start, const Vector3& end) {
    if (engine::LineRenderer* l = lineRenderer.get()) l->SetPositions({start, end});
    engine::BoxCollider* box = capsule.get();
    if (!box) return;
    engine::GameObject* o = box->gameObject();
    // For a start of (0, 3) and an end of (0, 0) the box is centred at (0, 1.5), turned 90 degrees
    // and 3 long.
    o->SetPosition((start + end) * 0.5f);
    // Along the line, facing its start.
    o->SetRotation(std::atan2(start.y - end.y, start.x - end.x) * 57.29578f);
    box->size.x = Vector3::Distance(start, end);
}

void ConnectionLine::Update() {
    ConnectionPoint* from = _fromPoint.get();
    ConnectionPoint* to = _toPoint.get();
    if (from && to) SetPositions(from->gameObject()->position(), to->gameObject()->position());
}
