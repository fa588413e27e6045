#pragma once
// BatteryIndicator: the heroes' shared battery: a bar whose length and colour follow the charge
// every frame, the percentage (rebuilt only when it changes, blinking every quarter second of
// real time while the charge is below a quarter, also while paused) and, with a battery task,
// a marker at the target on the bar. Shown in every play.
//
// Template fields: "fill" (object scaled across), "markerPlace" (object with a RectTransform
// the width of the bar), "marker" (object), plus the TaskIndicator fields.
#include "engine/Color.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "tasks/TaskIndicator.h"

class BatteryIndicator : public TaskIndicator {
public:
    static constexpr float kBlinkBelow = 0.25f;
    static constexpr float kBlinkStep = 0.25f;  // seconds of real time

    engine::Ref<engine::GameObject> fill;
    engine::Ref<engine::RectTransform> markerPlace;
    engine::Ref<engine::GameObject> marker;
    float oldBattery = 0.0f;
    engine::Color greenColor, yellowColor, redColor;
    float minGreen = 0.8f, maxYellow = 0.6f, minYellow = 0.4f, maxRed = 0.2f;
    double prevTime = 0.0;

    BatteryIndicator();
    float shownValue() const override { return oldBattery; }
    engine::Color BatteryColor(float v) const;
    // The band colours of the colour-blind setting's palette (the ordinary ones when off).
    void TakeColours();
    // The shared battery of the play, 1 without a characters manager.
    float battery() const;
    // The bar's full length on the screen in pixels; 0 when it has no place on a canvas.
    float BarPixels() const;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection colourChange_;
};
