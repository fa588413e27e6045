#pragma once
// ScrollView: drags its content inside a viewport, keeps moving with inertia after the finger
// lifts (the speed falling to decelerationRate of itself per second) and springs back when
// pulled past an edge (Elastic) or stops at the edges (Clamped). It runs on real time, so it
// scrolls while the game is paused. normalizedPosition is 0 at the left/bottom end and 1 at
// the right/top end of the scrollable range.
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class ScrollView : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;         // this object's rectangle when not set
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;             // seconds the spring-back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;

    CallbackList<Vector3> OnValueChanged;

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v) { velocity_ = v; }
    bool isDragging() const { return dragging_; }
    Vector3 normalizedPosition() const;
    void SetNormalizedPosition(const Vector3& p);
    // Stops any movement where the content is.
    void StopMovement() { velocity_ = {}; }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void LoadFields(const TemplateFields& fields) override;

    // Moves content by `frameSeconds` of inertia and spring (LateUpdate does it each frame).
    void Step(float frameSeconds);

protected:
    void LateUpdate() override;

private:
    RectTransform* view() const;
    // Content and view rectangles in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move (after moving by `delta`) to be back within the edges.
    Vector3 CalculateOffset(const Vector3& delta) const;
    Vector3 LocalPoint(const Vector3& screen) const;
    void SetContentPosition(Vector3 p);

    bool dragging_ = false;
    Vector3 velocity_;
    Vector3 pointerStart_;
    Vector3 contentStart_;
    Vector3 previous_;
    bool hasPrevious_ = false;
};

}  // namespace engine
