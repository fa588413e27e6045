/*
 * Turns a press, hovering and the finger's movement into a dragged line. OnPointerDown publishes
 * the pressed point in the static dragPoint, OnPointerEnter of another point uses that to offer
 * itself as overPoint, and Update moves the free end until the finger lifts and then joins it to
 * overPoint. All points share the two statics, so they describe one drag at a time.
 */
#include "editor/ConnectionPoint.h"

#include "editor/ConnectionLine.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(ConnectionPoint);

void ConnectionPoint::LoadFields(const engine::TemplateFields& fields) {
    // Any text other than "in" gives an Out point.
    direction = fields.String("direction", "out") == "in" ? Direction::In : Direction::Out;
    multipleIn = fields.Bool("multipleIn", multipleIn);
}

void ConnectionPoint::OnPointerDown(engine::PointerEventData& e) {
    drag = true;
    dragPoint = this;
    finger_ = EditorFinger::FromPointer(e.pointerId, e.position);
    dragPos = EditorFinger::ToWorld(e.position);
    if (ConnectionLine* l = line.get()) direction == Direction::In ? l->SetToPoint(this) : l->SetFromPoint(this);
}

void ConnectionPoint::OnPointerEnter(engine::PointerEventData&) {
    ConnectionPoint* dragged = dragPoint.get();
    if (direction == Direction::In && !multipleIn && isConnected()) return;
    if (!dragged || dragged == this || dragged->direction == direction) return;
    overPoint = this;
}

void ConnectionPoint::OnPointerExit(engine::PointerEventData&) {
    // Clears only its own entry, so a point entered before this exit arrives stays the target.
    if (overPoint.get() == this) overPoint.Reset();
}

void ConnectionPoint::Update() {
    if (!drag) return;
    if (finger_.Step()) {
        dragPos = EditorFinger::ToWorld(finger_.screenPosition());
        if (ConnectionLine* l = line.get()) {
            const engine::Vector3 at = gameObject()->position();
            // The line's start is its from end, so an In point passes the finger first.
            direction == Direction::In ? l->SetPositions(dragPos, at) : l->SetPositions(at, dragPos);
        }
        return;
    }
    drag = false;
    if (dragPoint.get() == this) dragPoint.Reset();
    ConnectionPoint* over = overPoint.get();
    // The target takes the end opposite to the dragged point's own.
    if (ConnectionLine* l = line.get(); l && over) direction == Direction::In ? l->SetFromPoint(over) : l->SetToPoint(over);
}
