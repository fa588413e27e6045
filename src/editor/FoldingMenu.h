#pragma once
// FoldingMenu: the small pop-up menus of the editor (an action's kind, an action's value, a
// loop's count, an enemy type). A dimming back covers the scene and closes the menu when
// pressed; the buttons stand in a column that unfolds on show (the grid's spacing opens from
// (18, -132) to (18, 18)) and folds back on hide. Value menus also grow their labels in.
// Every animation runs on unscaled time; a new show or hide first stops the running ones.
//
// Template fields: "content" (object with an AlphaGroup), "back" (object with an Image and a
// Button), "buttons" (object), "buttonsLayout" (object with a GridLayout), "labels" (object,
// optional).
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace engine {
class AlphaGroup;
class GridLayout;
class Image;
}  // namespace engine

class EditorNodeWrapper;

class FoldingMenu : public engine::Component {
public:
    static constexpr float kShowTime = 0.2f;
    static constexpr float kHideTime = 0.1f;
    static inline const engine::Vector3 kFoldedSpacing{18.0f, -132.0f, 0.0f};
    static inline const engine::Vector3 kOpenSpacing{18.0f, 18.0f, 0.0f};
    static constexpr float kLabelsHiddenScale = 0.7f;

    engine::Ref<engine::AlphaGroup> content;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<engine::GridLayout> buttonsLayout;
    engine::Ref<engine::GameObject> labels;
    engine::Ref<EditorNodeWrapper> nodeWrapper;
    bool shown = false;
    float backAlpha = 1.0f;  // the back's alpha as designed

    // Ignored while shown. `w` may be null (the enemy type menu has no node).
    void Show(EditorNodeWrapper* w);
    // Ignored while hidden.
    void Hide();
    // The dimming back: hide.
    virtual void OnBackClick();
    // Puts the button column at a local position of the menu canvas.
    void PlaceButtons(const engine::Vector3& localPosition);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    // After the show has started (visibility of the menu's own parts, labels).
    virtual void Shown() {}
    // When the hide has finished, before the node is forgotten.
    virtual void Hidden() {}

private:
    void StopTweens();
    void TraceOpened();
    void SetSpacing(const engine::Vector3& spacing);

    engine::TweenHandle backTween_;
    engine::TweenHandle layoutTween_;
    engine::TweenHandle alphaTween_;
    engine::TweenHandle scaleTween_;
    engine::ScopedConnection backClick_;
};
