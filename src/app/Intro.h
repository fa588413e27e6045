#pragma once
// Intro: the animated opening. A tap anywhere shows a skip button for 3 s; a tap while it shows,
// the skip button itself, the back key (with no window open) or the end of the animation goes
// on: to the lobby, or on the very first run straight into the first level.
//
// Template fields: "skipButton" (object with a Button), "touchMask" (object with a Button).
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class Intro : public engine::Component {
public:
    static constexpr double kSkipShowTime = 3.0;

    engine::Ref<engine::GameObject> skipButton;
    int oldSleepTimeout = 0;
    double touchTime = 0.0;

    void OnTouchMaskClick();
    void OnSkipButtonClick();
    void OnAnimationComplete();
    void PlaySoundFX(const std::string& key);

    // Whether the intro has asked for the next scene.
    bool leaving() const { return leaving_; }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GoToNextScene();
    // The very first run: the first preset level becomes the current one.
    void StartFirstLevel();
    engine::Ref<engine::GameObject> touchMask_;
    engine::ConnectionGroup clicks_;
    bool leaving_ = false;
    bool started_ = false;
};
