#pragma once
// SafeArea: keeps a full-screen panel inside the part of the screen that content may use (not
// under notches or system bars). On tall screens (narrower than 9:16) a strip of 85 pixels at
// the bottom is kept free as well. GetSafeArea is what the level cameras fit routines into.
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

class SafeArea : public engine::Component {
public:
    static constexpr float kLongRatio = 0.5625f;  // 9:16
    static constexpr float kLongBottom = 85.0f;   // pixels

    // Set once a screen narrower than 9:16 has been seen; never cleared during a run.
    static inline bool isLong = false;

    engine::Ref<engine::RectTransform> panel;
    engine::Rect lastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};

    // Pixels, origin at the lower left.
    static engine::Rect GetSafeArea();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void Apply(const engine::Rect& r);
};
