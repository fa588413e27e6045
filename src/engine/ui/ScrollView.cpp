/*
 * Scrolls by writing the content's anchoredPosition, while edges and pointer positions are
 * measured in the viewport's local space. Drag events place the content directly; once the drag
 * ends, Step, run from LateUpdate, applies the spring, the inertia and the clamping. During a drag
 * Step moves nothing but measures the content's speed into velocity_, which then carries on after
 * release. Moves go through SetContentPosition, which holds locked axes still and reports real
 * changes through OnValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TIBERON_COMPONENT(ScrollView);

namespace {

// How far a pull past the edge shows: less and less the farther it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A pull of 100 in a view of 200 shows as about 43. The result nears viewSize however long the
    // pull, and keeps the pull's sign.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime, x = omega * dt;
    // Approximates e to the power of -x and stays between 0 and 1 for a long frame too, so a large
    // dt cannot make the spring blow up.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Ending on the other side of the target from the start is an overshoot: the value lands on
    // the target and the speed becomes 0. The division needs a dt above zero, which Step ensures.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

RectTransform* ScrollView::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect ScrollView::ViewBounds() const {
    RectTransform* v = view();
    return v ? v->rect() : Rect();
}

Rect ScrollView::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return Rect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // The four corners are folded into a box along the view's axes, so rotated or scaled content
    // is measured by its bounding box.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        Vector3 p = v->gameObject()->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect b = Rect::MinMax(x0, y0, x1, y1);
    // Content smaller than the view counts as view-sized, around the content's pivot.
    Rect vb = ViewBounds();
    Vector3 pv = c->pivot();
    // Content 60 wide in a view of 100 with pivot 0.5 grows by 40, of which 20 goes to the left.
    if (b.width < vb.width) {
        b.x -= (vb.width - b.width) * pv.x;
        b.width = vb.width;
    }
    if (b.height < vb.height) {
        b.y -= (vb.height - b.height) * pv.y;
        b.height = vb.height;
    }
    return b;
}

Vector3 ScrollView::CalculateOffset(const Vector3& delta) const {
    Vector3 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect c = ContentBounds(), v = ViewBounds();
    if (horizontal) {
        // Content from -20 to 180 moved by 30 starts at 10; in a view from 0 to 100 that leaves a
        // gap at the left, so the offset is -10. The bounds are at least as wide as the view, so
        // both sides cannot gape at once.
        float min = c.x + delta.x, max = c.xMax() + delta.x;
        if (min > v.x) offset.x = v.x - min;
        else if (max < v.xMax()) offset.x = v.xMax() - max;
    }
    if (vertical) {
        float min = c.y + delta.y, max = c.yMax() + delta.y;
        if (max < v.yMax()) offset.y = v.yMax() - max;
        else if (min > v.y) offset.y = v.y - min;
    }
    return offset;
}

Vector3 ScrollView::LocalPoint(const Vector3& screen) const {
    RectTransform* v = view();
    Canvas* canvas = gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
    Vector3 world = canvas ? canvas->ScreenToCanvasWorld(screen) : screen;
    return v ? v->gameObject()->InverseTransformPoint(world) : world;
}

void ScrollView::SetContentPosition(Vector3 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector3 now = c->anchoredPosition();
    // Locked axes are reset before the comparison, so a drag along a locked axis alone neither
    // moves the content nor raises the event.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p.x == now.x && p.y == now.y) return;
    c->SetAnchoredPosition(p);
    OnValueChanged.Invoke(normalizedPosition());
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (!content.get()) return;
    dragging_ = true;
    velocity_ = {};
    // From where the finger went down, so the content stays under it once the drag starts.
    pointerStart_ = LocalPoint(e.pressPosition);
    contentStart_ = content->anchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content.get()) return;
    // Measured from the start of the drag and not added up frame by frame, so edge corrections do
    // not pile up and the content returns when the finger does.
    Vector3 delta = LocalPoint(e.position) - pointerStart_;
    Vector3 pos = contentStart_ + Vector3(delta.x, delta.y, 0.0f);
    // CalculateOffset starts from where the content is now, so it is given the remaining move and
    // not the whole drag.
    Vector3 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    // The offset has put the content back at the edge; Elastic lets part of the pull show again.
    // In a view of 200 an offset of -100 leaves the content about 43 past the edge.
    if (movementType == MovementType::Elastic) {
        Rect v = ViewBounds();
        if (offset.x != 0.0f) pos.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0.0f) pos.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(pos);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::LateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollView::Step(float dt) {
    RectTransform* c = content.get();
    // The negated test also turns away a NaN, and the divisions by dt further down rely on it.
    if (!c || !(dt > 0.0f)) return;
    Vector3 offset = CalculateOffset({});
    Vector3 pos = c->anchoredPosition();
    if (!dragging_ && (offset.x != 0.0f || offset.y != 0.0f || velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        float* p[2] = {&pos.x, &pos.y};
        float* v[2] = {&velocity_.x, &velocity_.y};
        float o[2] = {offset.x, offset.y};
        // Each axis springs or glides on its own. Raising the rate to the power dt makes the
        // slowdown independent of the frame rate: at 0.135 a speed of 1000 is 135 after one
        // second. Speeds under 1 become 0 so that the movement ends.
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && o[axis] != 0.0f) {
                *p[axis] = SmoothDamp(*p[axis], *p[axis] + o[axis], *v[axis], elasticity, dt);
                if (std::fabs(*v[axis]) < 1.0f) *v[axis] = 0.0f;
            } else if (inertia) {
                *v[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(*v[axis]) < 1.0f) *v[axis] = 0.0f;
                *p[axis] += *v[axis] * dt;
            } else {
                *v[axis] = 0.0f;
            }
        }
        // The step is tested before it is applied, so the content stops exactly at the edge, and
        // the speed is cleared only on the axis that hit it.
        if (movementType == MovementType::Clamped) {
            Vector3 fix = CalculateOffset(pos - c->anchoredPosition());
            pos += fix;
            if (fix.x != 0.0f) velocity_.x = 0.0f;
            if (fix.y != 0.0f) velocity_.y = 0.0f;
        }
        SetContentPosition(pos);
    }
    Vector3 now = c->anchoredPosition();
    // Blends the measured speed in gradually, by a fifth for a frame of 0.02 seconds, so one jerky
    // frame does not decide the fling. Without hasPrevious_ the first step would measure from a
    // zero position.
    if (dragging_ && inertia && hasPrevious_) {
        Vector3 fresh = (now - previous_) / dt;
        velocity_ = Vector3::Lerp(velocity_, fresh, dt * 10.0f);
    }
    if (!horizontal) velocity_.x = 0.0f;
    if (!vertical) velocity_.y = 0.0f;
    previous_ = now;
    hasPrevious_ = true;
}

Vector3 ScrollView::normalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vector3 out;
    // Content from -50 to 150 in a view from 0 to 100 gives 50 / 100 = 0.5. Content that has no
    // room to scroll gives 0, which avoids dividing by zero.
    out.x = c.width > v.width ? (v.x - c.x) / (c.width - v.width) : 0.0f;
    out.y = c.height > v.height ? (v.y - c.y) / (c.height - v.height) : 0.0f;
    return out;
}

void ScrollView::SetNormalizedPosition(const Vector3& n) {
    RectTransform* ct = content.get();
    if (!ct) return;
    Rect c = ContentBounds(), v = ViewBounds();
    Vector3 pos = ct->anchoredPosition();
    // The first term brings the content to its 0 end, the second moves it on by n of the range.
    // With content from -50 to 150, a view from 0 to 100 and n of 1 the move is 50 - 100 = -50.
    if (c.width > v.width) pos.x += (v.x - c.x) - n.x * (c.width - v.width);
    if (c.height > v.height) pos.y += (v.y - c.y) - n.y * (c.height - v.height);
    velocity_ = {};
    SetContentPosition(pos);
}

void ScrollView::LoadFields(const TemplateFields& f) {
    if (auto* c = f.Get<RectTransform>("content")) content = c;
    if (auto* v = f.Get<RectTransform>("viewport")) viewport = v;
    horizontal = f.Bool("horizontal", horizontal);
    vertical = f.Bool("vertical", vertical);
    // A missing or different name leaves movementType as it was.
    std::string m = f.String("movementType");
    if (m == "Clamped") movementType = MovementType::Clamped;
    else if (m == "Unrestricted") movementType = MovementType::Unrestricted;
    elasticity = f.Float("elasticity", elasticity);
    inertia = f.Bool("inertia", inertia);
    decelerationRate = f.Float("decelerationRate", decelerationRate);
}

}  // namespace engine
