#pragma once
// SplashScreen: the presenter line of the first screen. It fades in after 1.5 s and the intro
// follows 3 s after the screen opened (game time).
//
// Template fields: "presentText" (an object with an AlphaGroup).
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/AlphaGroup.h"

class SplashScreen : public engine::Component {
public:
    engine::Ref<engine::AlphaGroup> presentText;
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void OnEnable() override;

private:
    engine::Coroutine GoToIntro();
    bool started_ = false;
};
