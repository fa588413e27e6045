#pragma once
// ConnectionPoint: one end of a connection line drawn by dragging from a point to a point of
// the other direction (an Out point to an In point or back). Drawing only: no level data
// changes. While a point is dragged its line runs from it to the finger; released over a
// point that takes it, the line joins the two.
#include "editor/EditorFinger.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/PointerHandler.h"

class ConnectionLine;
class Node;

class ConnectionPoint : public engine::Component, public engine::PointerHandler {
public:
    enum class Direction { Out = 0, In = 1 };

    // The point being dragged, and the point the finger is over during that drag.
    static inline engine::Ref<ConnectionPoint> dragPoint;
    static inline engine::Ref<ConnectionPoint> overPoint;

    engine::Ref<Node> node;
    Direction direction = Direction::Out;
    bool multipleIn = false;  // an In point that takes more than one line
    engine::Ref<ConnectionLine> line;
    bool drag = false;
    engine::Vector3 dragPos;  // world position of the dragged end

    bool isConnected() const { return static_cast<bool>(line); }

    bool HandlesPress() const override { return true; }
    bool HandlesHover() const override { return true; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Update() override;

private:
    EditorFinger finger_;
};
