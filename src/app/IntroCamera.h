#pragma once
// IntroCamera: the intro always shows a 3:4 picture across the whole width of the screen,
// centred vertically, letterboxed on taller screens.
#include "engine/Component.h"

class IntroCamera : public engine::Component {
public:
    static constexpr float kAspect = 0.75f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Fit();
};
