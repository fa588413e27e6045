/*
 * Fills a grid with one button per available language and animates its spacing from overlapping to
 * spread out. Awake sets the hidden spacing, Start creates the buttons, and ShowWindow moves to
 * the shown spacing at once or by a tween. All three go through SetSpacing, which also fits the
 * grid's height to its rows. A chosen button sets the language and closes the window.
 */
#include "screens/LanguagesWindow.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "localization/Localizing.h"

TIBERON_COMPONENT(LanguagesWindow);

void LanguagesWindow::LoadFields(const engine::TemplateFields& f) {
    // The base loads first, so nothing it reads can replace the minScale set below.
    CenterWindow::LoadFields(f);
    if (auto* g = f.Get<engine::GridLayout>("buttonsLayout")) buttonsLayout = g;
    sourceButton = f.String("sourceButton", sourceButton);
    // The grid spreads out by itself; the container only fades.
    minScale = 1.0f;
}

void LanguagesWindow::Awake() {
    CenterWindow::Awake();
    SetSpacing(hiddenLayoutSpacing);
}

void LanguagesWindow::OnDestroy() {
    spacingTween_.Kill();
    CenterWindow::OnDestroy();
}

void LanguagesWindow::SetSpacing(const engine::Vector3& spacing) {
    engine::GridLayout* g = buttonsLayout.get();
    if (!g) return;
    g->spacing = spacing;
    // The grid's height follows its rows, so the buttons spread from its centre (the height of
    // the language button), not from its top.
    if (auto* rect = g->gameObject()->GetComponent<engine::RectTransform>(); rect && !buttons.empty()) {
        const int columns = std::max(1, g->Columns());
        // Rows round up: 7 buttons in 3 columns make 3 rows. With cells 200 high, a spacing of 76
        // gives 600 + 152 = 752, and -185 gives 600 - 370 = 230. Strongly negative spacing is held
        // at a height of 0.
        const int rows = (static_cast<int>(buttons.size()) + columns - 1) / columns;
        engine::Vector3 size = rect->sizeDelta();
        size.y = std::max(0.0f, rows * g->cellSize.y + (rows - 1) * spacing.y);
        rect->SetSizeDelta(size);
    }
    g->Arrange();
}

void LanguagesWindow::Start() {
    engine::GridLayout* grid = buttonsLayout.get();
    if (!grid) return;
    engine::GameObject* layout = grid->gameObject();
    // The opener has to call SetButtonsY before Start for it to count; x and z are kept.
    if (hasButtonsY) {
        engine::Vector3 p = layout->position();
        p.y = buttonsY;
        layout->SetPosition(p);
    }
    // Loaded once and reused for every button.
    auto tmpl = engine::Templates::Load(sourceButton);
    if (!tmpl) return;
    const auto& codes = Localizing::availableLanguages();
    for (size_t i = 0; i < codes.size(); ++i) {
        engine::GameObject* made = engine::Templates::Instantiate(*tmpl, layout);
        auto* button = made ? made->GetComponent<LanguagesWindowButton>() : nullptr;
        if (!button) continue;
        made->SetName("Button" + std::to_string(i));
        button->language = codes[i];
        selects_ += button->OnSelect.Add([this](LanguagesWindowButton* b) { OnButtonSelect(b); });
        buttons.emplace_back(button);
    }
    // Applies the current spacing again now that buttons exist, since earlier calls had no rows to
    // compute a height from.
    SetSpacing(grid->spacing);
}

void LanguagesWindow::ShowWindow(bool immediate) {
    CenterWindow::ShowWindow(immediate);
    // A tween still running would go on overwriting the new spacing.
    spacingTween_.Kill();
    if (immediate) {
        SetSpacing(shownLayoutSpacing);
        return;
    }
    const engine::Vector3 from = hiddenLayoutSpacing, to = shownLayoutSpacing;
    // OutBack takes t past 1 before it settles: at 1.1 the x spacing is -185 + 209 * 1.1 = 44.9,
    // beyond the final 24. Unscaled time keeps it moving while the game is paused.
    spacingTween_ = engine::Tweens::To(lifeToken(), kSpreadSeconds, [this, from, to](float t) {
                        SetSpacing(from + (to - from) * t);
                    })
                        .SetEase(engine::Ease::OutBack)
                        .SetUnscaled();
}

void LanguagesWindow::OnButtonSelect(LanguagesWindowButton* button) {
    if (!button) return;
    // The current language again changes nothing: no event, nothing stored.
    Localizing::SetCurrentLanguage(button->language);
    Close();
}
