#pragma once
// LanguagesWindow: every language of the string table as a flag with its own name, in the
// table's order. The grid opens at the height of the button that opened it, its buttons
// spreading out from one stack with a slight overshoot; the container only fades (it does not
// grow). Choosing a language makes it current (stored and announced only when it changes) and
// closes the window.
//
// Template fields: "buttonsLayout" (object with a GridLayout), "sourceButton" (template path of
// a button with a LanguagesWindowButton), plus the CenterWindow fields.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "engine/ui/GridLayout.h"
#include "screens/LanguagesWindowButton.h"
#include "ui/CenterWindow.h"

class LanguagesWindow : public CenterWindow {
public:
    static constexpr float kSpreadSeconds = 0.3f;

    engine::Ref<engine::GridLayout> buttonsLayout;
    std::string sourceButton;
    // World y of the grid, set by the opener.
    float buttonsY = 0.0f;
    bool hasButtonsY = false;
    std::vector<engine::Ref<LanguagesWindowButton>> buttons;
    engine::Vector3 hiddenLayoutSpacing{-185.0f, -185.0f, 0.0f};
    engine::Vector3 shownLayoutSpacing{24.0f, 76.0f, 0.0f};

    void SetButtonsY(float y) {
        buttonsY = y;
        hasButtonsY = true;
    }
    void OnButtonSelect(LanguagesWindowButton* button);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowWindow(bool immediate) override;

private:
    void SetSpacing(const engine::Vector3& spacing);

    engine::TweenHandle spacingTween_;
    engine::ConnectionGroup selects_;
};
