#pragma once
// HouseAdView: one house ad on screen, made from "Ads/HouseBanner" or "Ads/HouseFullScreen".
// A banner is a strip across the bottom whose height follows the screen (HouseAdsSdk::
// BannerPixels) and takes presses only inside itself. A full-screen ad takes every press and
// the back key; it counts down on real time and shows "AdCloseButton" when the countdown ends
// (or from the start); while it shows, the game is paused and the music with it.
//
// Template fields: "picture" (Image), "title", "message", "countdown" (Texts), "closeButton"
// (the object "AdCloseButton" with a Button), "fullScreen".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HouseAdView : public engine::Component {
public:
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::GameObject> closeButton;
    bool fullScreen = false;

    // Called once each; the view may be gone right after onClose.
    std::function<void()> onClose;
    std::function<void()> onCountdownEnd;

    void ShowCreative(std::string_view creative);
    // Full-screen only: pauses the game and starts counting; the close button shows at the end
    // or, with closeFromStart, at once. The label reads "countdownKey" with the seconds left.
    void Start(float seconds, bool closeFromStart, std::string countdownKey);
    void Close();
    const std::string& creative() const { return creative_; }
    float secondsLeft() const { return left_; }
    bool closeShown() const;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void RefreshCountdown();
    void Release();

    std::string creative_;
    std::string countdownKey_;
    float left_ = 0.0f;
    bool counting_ = false;
    bool paused_ = false;
    bool closed_ = false;
    float savedTimeScale_ = 1.0f;
    std::shared_ptr<const void> cover_;
    engine::Ref<engine::Button> closeButton_;
    engine::ScopedConnection closeClick_;
};
