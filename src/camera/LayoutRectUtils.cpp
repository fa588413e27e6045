/*
 * Converts a wanted corner into the pivot position that the object's local position stands for,
 * and a wanted size into offset changes. The corner setters read size and pivot at the time of the
 * call, so set those first: a later SetSize works about the pivot and can move the corner. Null
 * rectangles are ignored, or measured as a default vector.
 */
#include "camera/LayoutRectUtils.h"

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::RectTransform;
using engine::Vector3;

namespace {
void Place(RectTransform* r, float x, float y) {
    if (!r) return;
    // Keeps z, so that placing in the plane does not change the depth.
    float z = r->gameObject()->localPosition().z;
    r->gameObject()->SetLocalPosition({x, y, z});
}
}  // namespace

void LayoutRectUtils::SetDefaultScale(RectTransform* r) {
    if (r) r->gameObject()->SetLocalScale(Vector3::One());
}

void LayoutRectUtils::SetPivotAndAnchors(RectTransform* r, const Vector3& v) {
    if (!r) return;
    r->SetPivot(v);
    r->SetAnchorMin(v);
    r->SetAnchorMax(v);
}

Vector3 LayoutRectUtils::GetSize(RectTransform* r) { return r ? r->size() : Vector3(); }
float LayoutRectUtils::GetWidth(RectTransform* r) { return GetSize(r).x; }
float LayoutRectUtils::GetHeight(RectTransform* r) { return GetSize(r).y; }

void LayoutRectUtils::SetPivotPosition(RectTransform* r, const Vector3& p) { Place(r, p.x, p.y); }

void LayoutRectUtils::SetLeftBottomPosition(RectTransform* r, const Vector3& p) {
    if (!r) return;
    Vector3 s = r->size(), pv = r->pivot();
    // The pivot lies its share of the size in from the corner: corner x 10, width 200 and pivot
    // 0.5 put it at 110.
    Place(r, p.x + pv.x * s.x, p.y + pv.y * s.y);
}

void LayoutRectUtils::SetLeftTopPosition(RectTransform* r, const Vector3& p) {
    if (!r) return;
    Vector3 s = r->size(), pv = r->pivot();
    Place(r, p.x + pv.x * s.x, p.y - (1.0f - pv.y) * s.y);
}

void LayoutRectUtils::SetRightBottomPosition(RectTransform* r, const Vector3& p) {
    if (!r) return;
    Vector3 s = r->size(), pv = r->pivot();
    Place(r, p.x - (1.0f - pv.x) * s.x, p.y + pv.y * s.y);
}

void LayoutRectUtils::SetRightTopPosition(RectTransform* r, const Vector3& p) {
    if (!r) return;
    Vector3 s = r->size(), pv = r->pivot();
    Place(r, p.x - (1.0f - pv.x) * s.x, p.y - (1.0f - pv.y) * s.y);
}

void LayoutRectUtils::SetSize(RectTransform* r, const Vector3& size) {
    if (!r) return;
    Vector3 d = size - r->size(), pv = r->pivot();
    // The change is split at the pivot: 40 more units of width with pivot 0.25 move the left edge
    // by -10 and the right edge by +30.
    r->SetOffsetMin(r->offsetMin() - Vector3(pv.x * d.x, pv.y * d.y, 0.0f));
    r->SetOffsetMax(r->offsetMax() + Vector3((1.0f - pv.x) * d.x, (1.0f - pv.y) * d.y, 0.0f));
}

void LayoutRectUtils::SetWidth(RectTransform* r, float width) {
    if (r) SetSize(r, {width, r->size().y, 0.0f});
}

void LayoutRectUtils::SetHeight(RectTransform* r, float height) {
    if (r) SetSize(r, {r->size().x, height, 0.0f});
}

std::optional<engine::Rect> LayoutRectUtils::GetScreenRect(RectTransform* r, engine::Canvas* canvas) {
    if (!r || !canvas || canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceOverlay) return std::nullopt;
    Vector3 corners[4];
    r->GetWorldCorners(corners);
    float h = static_cast<float>(engine::Screen::Current().height());
    // Corner 1 serves as the upper left and corner 3 as the lower right. Flipping y turns 1500 on
    // a screen 1920 high into 420, and makes the height below come out positive.
    Vector3 upperLeft = canvas->CanvasWorldToScreen(corners[1]);
    Vector3 lowerRight = canvas->CanvasWorldToScreen(corners[3]);
    upperLeft.y = h - upperLeft.y;
    lowerRight.y = h - lowerRight.y;
    return engine::Rect(upperLeft.x, upperLeft.y, lowerRight.x - upperLeft.x, lowerRight.y - upperLeft.y);
}
