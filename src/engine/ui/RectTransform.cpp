/*
 * Computes a widget's rectangle from its parent's and keeps its position relative to its anchors.
 * Sizes are worked out on demand up the chain of parents, while the position is stored in the
 * object itself. lastReference_ links the two: it records the anchor point that the local position
 * was last set against, so Layout can move the object by exactly the change of that point.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

namespace engine {

TIBERON_COMPONENT(RectTransform);

namespace {
Vector3 Mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, 0.0f}; }
Vector3 Flat(const Vector3& v) { return {v.x, v.y, 0.0f}; }
}  // namespace

void RectTransform::SetAnchorMin(const Vector3& v) {
    // Read before the anchor changes, since an object not yet placed is measured against the
    // current anchors. Setting it again moves the object to the same offset from the new
    // reference.
    Vector3 keep = anchoredPosition();
    anchorMin_ = Flat(v);
    SetAnchoredPosition(keep);
}

void RectTransform::SetAnchorMax(const Vector3& v) {
    Vector3 keep = anchoredPosition();
    anchorMax_ = Flat(v);
    SetAnchoredPosition(keep);
}

Rect RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    // rect() of the parent asks for its own parent's rectangle in turn, so nothing is cached and a
    // changed ancestor size shows at once.
    RectTransform* rt = p ? p->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->rect() : Rect();
}

Vector3 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    // The pivot picks the point between the two anchors: anchors 0.25 and 0.75 with pivot 0 give
    // 0.25, which in a parent from -400 to 400 is -200.
    Vector3 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height, 0.0f};
}

Rect RectTransform::rect() const {
    Rect pr = parentRect();
    // Anchors 0 and 1 in a parent 800 wide with sizeDelta -20 give a width of 780.
    Vector3 size = Mul(anchorMax_ - anchorMin_, {pr.width, pr.height, 0.0f}) + Flat(sizeDelta_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::anchoredPosition() const {
    if (!gameObject()) return {};
    // Counted from the reference the object was last placed against: until the layout pass has
    // followed a change of the parent's rectangle, the local position still stands on the old
    // one, and reading it against the new one would move the object by the change.
    return Flat(gameObject()->localPosition() - (placed_ ? lastReference_ : AnchorReference()));
}

void RectTransform::SetAnchoredPosition(const Vector3& p) {
    if (!gameObject()) return;
    Vector3 ref = AnchorReference();
    float z = gameObject()->localPosition().z;
    gameObject()->SetLocalPosition({ref.x + p.x, ref.y + p.y, z});
    // Recorded together with the move, or the next Layout would shift the object a second time.
    lastReference_ = ref;
    placed_ = true;
}

Vector3 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector3 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector3(1.0f - pivot_.x, 1.0f - pivot_.y, 0.0f));
}

void RectTransform::SetOffsetMin(const Vector3& v) {
    Vector3 offset = Flat(v) - offsetMin();
    Vector3 ap = anchoredPosition();
    sizeDelta_ -= offset;
    // The upper-right corner must stay. With pivot 0.5, position 0 and sizeDelta 100, moving
    // offsetMin from -50 to -30 gives sizeDelta 80 and position 10, so offsetMax is still 50.
    SetAnchoredPosition(ap + Mul(offset, Vector3(1.0f - pivot_.x, 1.0f - pivot_.y, 0.0f)));
}

void RectTransform::SetOffsetMax(const Vector3& v) {
    Vector3 offset = Flat(v) - offsetMax();
    Vector3 ap = anchoredPosition();
    sizeDelta_ += offset;
    // Here the lower-left corner stays, so the position moves by the pivot's share of the growth.
    SetAnchoredPosition(ap + Mul(offset, pivot_));
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    const Vector3 local[4] = {{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
    for (int i = 0; i < 4; ++i) out[i] = gameObject()->TransformPoint(local[i]);
}

bool RectTransform::ContainsWorldPoint(const Vector3& world) const {
    if (!gameObject()) return false;
    Vector3 s = gameObject()->lossyScale();
    // A zero scale has no inverse to bring the point into local space.
    if (s.x == 0.0f || s.y == 0.0f) return false;
    Vector3 local = gameObject()->InverseTransformPoint(world);
    Rect r = rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void RectTransform::Layout() {
    if (!gameObject()) return;
    Vector3 ref = AnchorReference();
    // The first pass accepts the local position as it stands and only notes the reference.
    if (!placed_) {
        lastReference_ = ref;
        placed_ = true;
        return;
    }
    if (ref != lastReference_) {
        // Adding the difference keeps movement made directly on the local position. A reference
        // going from 0 to 50 takes a local 10 to 60, still 10 from its anchors.
        gameObject()->SetLocalPosition(gameObject()->localPosition() + (ref - lastReference_));
        lastReference_ = ref;
    }
}

void RectTransform::SetRootSize(const Vector3& size) {
    // Equal anchors make the parent's share of the size zero, so sizeDelta alone is the size.
    anchorMin_ = anchorMax_ = {0.0f, 0.0f, 0.0f};
    sizeDelta_ = Flat(size);
}

void RectTransform::LoadFields(const TemplateFields& f) {
    anchorMin_ = Flat(f.Vector("anchorMin", anchorMin_));
    anchorMax_ = Flat(f.Vector("anchorMax", anchorMax_));
    pivot_ = Flat(f.Vector("pivot", pivot_));
    sizeDelta_ = Flat(f.Vector("sizeDelta", sizeDelta_));
    // Must follow the anchors and pivot, which determine the reference point.
    if (f.Has("anchoredPosition")) SetAnchoredPosition(f.Vector("anchoredPosition"));
}

}  // namespace engine
