#pragma once
// HelpWindow: a dark cover with a round hole over one spot of the screen and a message cloud
// beside it, on the side the help names ("t", "b", "l", "r"), kept 30 canvas units inside the
// screen for clouds above or below. A pointing hand or, after 3 s, a note asking for a tap may
// show. In-level help bubbles and the task explanations of the tasks window open it.
//
// The opener sets detailInfo, position, maskScale and alternateText in the frame it shows the
// window; the window lays itself out when it starts.
//
// Template fields: "content", "fadeMask", "fadeMaskImage", "hintHand" (objects); "touchMessage"
// (object with an AlphaGroup); for each side t, b, l, r: "<side>Content", "<side>Arrow",
// "<side>Cloud" (objects) and "<side>Message" (object with a Text), side being top, bottom,
// left, right; plus the PartsWindow fields.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "level/DetailInfo.h"
#include "ui/PartsWindow.h"

class HelpDetail;

class HelpWindow : public PartsWindow {
public:
    static constexpr const char* kType = "HelpWindow";
    // Distance from the hole's edge to the cloud's arrow tip, in canvas units per level unit.
    static constexpr float kArrowInset = 28.0f;
    static constexpr float kScreenMargin = 30.0f;
    // The window layer's own unit: the hole picture is 200 canvas units across at scale 1, so
    // `maskScale` counts a level unit in hundreds of canvas units.
    static constexpr float kCanvasUnitsPerUnit = 100.0f;

    struct Side {
        engine::Ref<engine::GameObject> content;
        engine::Ref<engine::GameObject> arrow;
        engine::Ref<engine::GameObject> cloud;
        engine::Ref<engine::Text> message;
    };

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> fadeMask;
    engine::Ref<engine::GameObject> fadeMaskImage;
    Side top, bottom, left, right;
    engine::Ref<engine::AlphaGroup> touchMessage;
    engine::Ref<engine::GameObject> hintHand;
    std::unique_ptr<DetailInfo> detailInfo;
    engine::Vector3 position;  // in the windows' canvas
    float maskScale = 1.0f;    // one level unit, in hundreds of canvas units
    std::string alternateText;

    // Opens the window for a help bubble of a routine: the bubble's place and one level unit
    // as the level's camera (else the runner's) shows them; the bubble hears when it has gone.
    static HelpWindow* Open(HelpDetail& detail);
    // Opens the window at a point of the windows' canvas (canvas world units).
    static HelpWindow* Show(const DetailInfo& detail, const engine::Vector3& position, float maskScale,
                            std::string alternateText = {});

    // The side group the help's kind names, or null.
    Side* SideOf(const std::string& kind);
    // Half the screen width in canvas units.
    static float HalfScreenWidth();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void HideWindow(bool immediate) override;
    void OnDestroy() override;

private:
    void Layout();
    engine::TweenHandle touchMessageTween_;
};
