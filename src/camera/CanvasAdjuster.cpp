/*
 * Compares the screen's aspect with the last one applied each frame, and on a change sets which
 * side the canvas scaler matches.
 */
#include "camera/CanvasAdjuster.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

TIBERON_COMPONENT(CanvasAdjuster);

void CanvasAdjuster::OnEnable() { Adjust(); }

void CanvasAdjuster::Update() {
    if (engine::Screen::Current().aspect() != ratio) Adjust();
}

void CanvasAdjuster::Adjust() {
    // Stored even when there is no scaler, so Update does not retry.
    ratio = engine::Screen::Current().aspect();
    fullHDRatio = kFullHdRatio;
    if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>())
        scaler->matchWidthOrHeight = ratio < fullHDRatio ? 0.0f : 1.0f;
}
