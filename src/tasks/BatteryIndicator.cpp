/*
 * Polls the shared battery every frame and turns it into a bar length and colour, a rounded
 * percentage and a blinking text. Start follows the task, places the target marker once and
 * listens for palette changes; Update then does the drawing, passing the percentage to the base's
 * Show, which keeps it in oldBattery.
 */
#include "tasks/BatteryIndicator.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Invariant.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Canvas.h"
#include "engine/Time.h"
#include "level/ColourVision.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(BatteryIndicator);

BatteryIndicator::BatteryIndicator() : TaskIndicator(TaskType::BatteryLevel) { TakeColours(); }

void BatteryIndicator::TakeColours() {
    greenColor = ColourVision::Color("battery.full", "099a0c");
    yellowColor = ColourVision::Color("battery.half", "c7970a");
    redColor = ColourVision::Color("battery.low", "d40d0d");
}

void BatteryIndicator::OnDestroy() {
    // The callback captures this object, so it is dropped before the base part ends.
    colourChange_.Disconnect();
    TaskIndicator::OnDestroy();
}

void BatteryIndicator::LoadFields(const engine::TemplateFields& f) {
    TaskIndicator::LoadFields(f);
    if (auto* o = f.Object("fill")) fill = o;
    if (auto* r = f.Get<engine::RectTransform>("markerPlace")) markerPlace = r;
    if (auto* o = f.Object("marker")) marker = o;
}

float BatteryIndicator::battery() const {
    const Game* g = game.get();
    const CharactersManager* cm = g ? g->charactersManager.get() : nullptr;
    return cm ? cm->heroStats.battery : 1.0f;
}

// Solid bands with a blend between neighbours: 0.7 gives (0.7 - 0.6) / (0.8 - 0.6) = 0.5, halfway
// from yellow to green. The limits must descend from minGreen to maxRed; two equal ones only
// remove their blend, with no division by zero.
engine::Color BatteryIndicator::BatteryColor(float v) const {
    if (v >= minGreen) return greenColor;
    if (v >= maxYellow) return engine::Color::LerpUnclamped(yellowColor, greenColor, (v - maxYellow) / (minGreen - maxYellow));
    if (v >= minYellow) return yellowColor;
    if (v >= maxRed) return engine::Color::LerpUnclamped(redColor, yellowColor, (v - maxRed) / (minYellow - maxRed));
    return redColor;
}

void BatteryIndicator::Start() {
    StartBase();
    // The next frame's bar takes the new colours.
    colourChange_ = ColourVision::OnColourVisionChange().Add([this] { TakeColours(); });
    if (engine::GameObject* m = marker.get()) {
        if (task) {
            const float width = markerPlace ? markerPlace->rect().width : 0.0f;
            // Target percent to an offset from the bar's middle: 75 on a bar 200 wide gives (0.75
            // - 0.5) * 200 = 50.
            const float x = (task->info().value / 100.0f - 0.5f) * width;
            if (auto* rt = m->GetComponent<engine::RectTransform>())
                rt->SetAnchoredPosition({x, 0.0f, 0.0f});
            else
                m->SetLocalPosition({x, 0.0f, 0.0f});
        } else {
            m->SetActive(false);
        }
    }
    OnLanguageChange();
    // Sets the icon now, since Show does nothing while the percentage still equals oldBattery's
    // initial 0.
    UpdateIcon(0.0f);
}

float BatteryIndicator::BarPixels() const {
    engine::RectTransform* place = markerPlace.get();
    engine::Canvas* canvas = place ? place->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return 0.0f;
    engine::Vector3 corners[4];
    place->GetWorldCorners(corners);
    return std::fabs(canvas->CanvasWorldToScreen(corners[2]).x - canvas->CanvasWorldToScreen(corners[0]).x);
}

void BatteryIndicator::Update() {
    const float b = battery();
    // The bar follows the charge in whole pixels of its length: between two steps it holds
    // still, so the HUD panel it sits in is copied from its picture, not drawn afresh each frame.
    float bar = b;
    // On 150 pixels a charge of 0.503 becomes 75 / 150 = 0.5. Under one pixel, or without a
    // canvas, the raw charge stays and nothing is divided by 0.
    if (const float pixels = BarPixels(); pixels >= 1.0f) bar = std::round(b * pixels) / pixels;
    if (engine::GameObject* f = fill.get()) {
        f->SetLocalScale({bar, 1.0f, 1.0f});
        if (auto* g = f->GetComponent<engine::Graphic>()) g->color = BatteryColor(bar);
    }
    // Taken from the charge itself, not from the bar's pixel step.
    const float v = static_cast<float>(engine::Invariant::RoundHalfEven(b * 100.0f));
    Show(v, v, oldBattery);
    engine::GameObject* text = value ? value->gameObject() : nullptr;
    if (!text) return;
    if (b < kBlinkBelow) {
        const double now = engine::Time::unscaledTime();
        if (now - prevTime >= kBlinkStep) {
            prevTime = now;
            text->SetActive(!text->activeSelf());
        }
    } else if (!text->activeSelf()) {
        text->SetActive(true);
    }
}
