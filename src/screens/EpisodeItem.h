#pragma once
// EpisodeItem: the card of one episode on the episodes screen: the episode's picture framed in
// its skin's menu colours, a pulsing focus frame on the card in view, and a lock on an episode
// that is not open yet (with the picture's locked look). A tap on an open card opens its level
// grid; on a locked card it tells that the episode is being built or offers to skip to it.
//
// Template fields: "image", "lockedImage", "stroke", "frame", "focusFrame1", "focusFrame2"
// (Images), "focusAnimation" (object), "lockIcon" (object with an Animator whose "Hide" flag
// hides the lock), "lockIconImages", "lockIconFills" (arrays of Images); the Button on the
// same object.
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "engine/ui/Image.h"

class LevelsListProfile;
class EpisodeInfo;

class EpisodeItem : public engine::Component {
public:
    static constexpr float kFocusCycle = 1.0f;
    static constexpr float kSecondFrameDelay = 0.5f;
    static constexpr float kFrameInset = 200.0f;
    static constexpr float kUnlockDelay = 3.0f;
    static constexpr float kLockedImageFade = 1.0f;

    engine::CallbackList<EpisodeItem*> OnSelect;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> lockedImage;
    engine::Ref<engine::Image> stroke;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::GameObject> focusAnimation;
    engine::Ref<engine::Image> focusFrame1;
    engine::Ref<engine::Image> focusFrame2;
    engine::Ref<engine::GameObject> lockIcon;
    std::vector<engine::Ref<engine::Image>> lockIconImages;
    std::vector<engine::Ref<engine::Image>> lockIconFills;
    int index = -1;
    std::string skinId = "1";
    bool locked = false;
    bool focusAnimationShown = true;
    engine::Vector3 framesDestScale = engine::Vector3::One();
    float frameStartAlpha = 0.3f;

    // Fills card `cardIndex` of `list`; `startsLocked` for the episode whose unlocking is about to
    // be shown, `focused` for the card in view.
    void SetUp(int cardIndex, const std::shared_ptr<LevelsListProfile>& list, const std::string& skin,
               bool startsLocked, bool focused);
    // The catalogue episode of the card (null past the catalogue).
    const EpisodeInfo* episode() const;
    void StopFocusAnimation();
    void StartFocusAnimation();
    // The lock goes away; the picture's locked look fades 3 s later.
    void Unlock();
    // The focus frames' scale at the end of a cycle for a picture of w × h.
    static engine::Vector3 FramesDestScale(float w, float h);

    void OnButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    void StartFrame(engine::Image* f, engine::TweenHandle& tween, float delay);

    std::weak_ptr<LevelsListProfile> list_;
    // One tween per focus frame scales and fades it together.
    engine::TweenHandle frame1Tween_;
    engine::TweenHandle frame2Tween_;
    engine::TweenHandle unlockTimer_;
    engine::ScopedConnection click_;
};
