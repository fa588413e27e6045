/*
 * Stores the latest banner state from the feed and writes it to the panel's lower offset, doing
 * nothing on an object without a RectTransform.
 */
#include "camera/LayoutRectAdjuster.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

TIBERON_COMPONENT(LayoutRectAdjuster);

void LayoutRectAdjuster::OnEnable() {
    banner_.Connect([this](bool shown, float height) { SetBanner(shown, height); });
}

void LayoutRectAdjuster::SetBanner(bool shown, float height) {
    shown_ = shown;
    height_ = height;
    Apply();
}

void LayoutRectAdjuster::Apply() {
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
        rt->SetOffsetMin({0.0f, shown_ ? height_ : 0.0f, 0.0f});
}
