#pragma once
// RectTransform: the layout rectangle of a user-interface object, in its parent's rectangle.
// Anchors (fractions of the parent rectangle) fix where the rectangle's corners follow the
// parent; sizeDelta adds to the anchored size; the pivot (fractions of the own rectangle) is
// the point at the object's local position. The object's local position stays the truth (tweens
// move it); anchoredPosition is read from it, and when the parent's rectangle changes the
// canvas's layout pass moves the object so that its anchoredPosition stays the same (read or
// set in between, it already means the same place relative to the changed parent).
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector3 anchorMin() const { return anchorMin_; }
    Vector3 anchorMax() const { return anchorMax_; }
    Vector3 pivot() const { return pivot_; }
    Vector3 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector3& v);
    void SetAnchorMax(const Vector3& v);
    // The local position stays and the rectangle moves around it.
    void SetPivot(const Vector3& v) { pivot_ = v; }
    void SetSizeDelta(const Vector3& v) { sizeDelta_ = v; }

    Vector3 anchoredPosition() const;
    void SetAnchoredPosition(const Vector3& p);
    // Lower-left and upper-right corners relative to their anchors.
    Vector3 offsetMin() const;
    Vector3 offsetMax() const;
    void SetOffsetMin(const Vector3& v);
    void SetOffsetMax(const Vector3& v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    Vector3 size() const { return rect().size(); }
    // Lower-left, upper-left, upper-right, lower-right corners in world space.
    void GetWorldCorners(Vector3 out[4]) const;
    // Whether a world point falls inside the rectangle (rotation and scale included).
    bool ContainsWorldPoint(const Vector3& world) const;

    // The parent's rectangle, or a zero one at the origin when the parent has none.
    Rect parentRect() const;
    // The point the anchoredPosition counts from, in the parent's local space.
    Vector3 AnchorReference() const;
    // Keeps anchoredPosition when the parent's rectangle has changed (the canvas calls this).
    void Layout();
    // The canvas root's rectangle is set directly.
    void SetRootSize(const Vector3& size);

    void LoadFields(const TemplateFields& fields) override;

private:
    Vector3 anchorMin_{0.5f, 0.5f, 0.0f};
    Vector3 anchorMax_{0.5f, 0.5f, 0.0f};
    Vector3 pivot_{0.5f, 0.5f, 0.0f};
    Vector3 sizeDelta_{100.0f, 100.0f, 0.0f};
    Vector3 lastReference_;
    bool placed_ = false;
};

}  // namespace engine
