#pragma once
// ManualWindow: the manual, a scrolling page that plays a small demonstration level (the page
// the player's progress has reached, Profile::manualLevelId) with the current skin's parallax
// backdrop behind it. The page is built under a cover that fades in and out, so its routine
// is never seen half made. The examples move on real time and never pause the game; one that
// wins, loses or runs dry starts again a second later. Without a page (id 0, or a page that
// cannot be read) it shows a short message instead.
//
// Template fields: "backgroundContainer", "components", "level", "title", "emptyMessage", "message"
// (objects), "scrollContent" (object with a RectTransform), "scrollView" (object with a
// ScrollView), "fade" (object with an AlphaGroup), "view" (object with the CameraView that
// shows the page's routine), "closeButton" (object with a Button), plus the Window fields.
#include <functional>
#include <memory>

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Easing.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "runtime/Game.h"
#include "screens/ManualWindowSkinBackground.h"
#include "ui/Window.h"

class LevelInfo;
class Routine;

class ManualWindow : public Window {
public:
    // Canvas units per level unit of a page's routine.
    static constexpr float kUnit = 55.0f;
    // Room above a page's routine (the title) and below it (the message) together.
    static constexpr float kFrame = 800.0f;
    static constexpr float kTop = 400.0f;
    static constexpr float kMinHeight = 1920.0f;
    static constexpr float kEmptyMessageY = -540.0f;
    static constexpr float kMessageAboveBottom = 260.0f;
    // Real seconds before an example that ended starts again.
    static constexpr float kRestartDelay = 1.0f;
    static constexpr const char* kPagePath = "Levels/Manual/level_";

    engine::Ref<engine::GameObject> backgroundContainer;
    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::GameObject> components;
    // Where the page's game lives (at the top centre of the scrolled content).
    engine::Ref<engine::GameObject> level;
    engine::Ref<engine::AlphaGroup> fade;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> emptyMessage;
    engine::Ref<engine::GameObject> message;
    engine::Ref<engine::CameraView> view;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<Game> game;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;
    bool showImmediate = false;
    bool hideImmediate = false;
    engine::Ref<ManualWindowSkinBackground> skinBackground;
    // A page to show instead of the profile's (a window opened alone to try a page); -1: none.
    int pageOverride = -1;

    // The page's layout for a routine `h` level units high: the message's y and the height of
    // the scrolled content.
    struct PageLayout {
        float messageY;
        float contentHeight;
    };
    static PageLayout LayoutFor(float h);
    // The level of page `id`; null (with a log line) when it is missing, unreadable or has no
    // main routine with nodes.
    static std::shared_ptr<LevelInfo> LoadPage(int id);

    void OnCloseButtonClick();
    void OnScrollValueChange(const engine::Vector3& value);
    // The page being shown (0: the empty message).
    int page() const { return page_; }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowWindow(bool immediate) override;
    void ShowWindowComplete() override;
    void HideWindow(bool immediate) override;

private:
    // Under the cover: the backdrop, then the page or the empty message.
    void BuildContent();
    void LoadBackground();
    void ShowEmpty();
    void StartGame();
    void OnMainRoutineCreate(Routine& routine);
    void OnGameOver();
    void Uncover();
    // Fades the cover to `to` on real time, then calls `done`.
    void FadeCover(float to, float seconds, engine::Ease ease, std::function<void()> done);
    void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    void Trace(bool empty) const;

    std::shared_ptr<LevelInfo> level_;
    int page_ = 0;
    bool pageShown_ = false;
    engine::TweenHandle fadeTween_;
    engine::TweenHandle restart_;
    engine::ConnectionGroup gameLinks_;
};
