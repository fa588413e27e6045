/*
 * Shows the play's bits as a lit row of icons or as one icon with a number. Start settles which
 * form applies, builds the icons from the template and leaves oldBits at -1; Update then compares
 * the game's count with oldBits and redraws only on a change. showValue, set in Start, decides the
 * branch in Update and whether a language change matters.
 */
#include "tasks/BitsIndicator.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(BitsIndicator);

void BitsIndicator::LoadFields(const engine::TemplateFields& f) {
    TaskIndicator::LoadFields(f);
    if (auto* o = f.Object("sourceIcon")) sourceIcon = o;
    spacing = f.Float("spacing", spacing);
    f.StringInto("iconTemplate", iconTemplate);
}

// The target is floored first: 4.7 gives a row of 4 and 6.9 a row of 6, while 7 or 0.5 gives one
// icon with the number. A target that is not finite counts as 0, so it is never cast to an
// integer.
int BitsIndicator::IconsFor(float target, bool* withValue) {
    const double whole = std::isfinite(target) ? std::floor(target) : 0.0;
    const bool row = whole >= 1.0 && whole <= kMaxIcons;
    if (withValue) *withValue = !row;
    return row ? static_cast<int>(whole) : 1;
}

void BitsIndicator::Start() {
    StartBase();
    if (engine::Text* t = value.get()) t->SetText({});
    showValue = true;
    if (!task && !isRunner()) {
        Hide();
        return;
    }
    int count = 1;
    // Runner mode skips this and keeps one icon with the number, whatever its task asks.
    if (!isRunner() && task) count = IconsFor(task->info().value, &showValue);
    MakeIcons(count);
    // No real count equals -1, so the first Update draws even when 0 bits are held.
    oldBits = -1;
    InitUnits("CollectBits");
}

void BitsIndicator::OnLanguageChange() {
    if (!showValue) return;
    InitUnits("CollectBits");
    // Before the first Update oldBits is still -1, which is shown as 0.
    UpdateValue(static_cast<float>(std::max(oldBits, 0)));
}

void BitsIndicator::Update() {
    const Game* g = game.get();
    if (!g || g->bits == oldBits) return;
    oldBits = g->bits;
    if (showValue) {
        if (!icons.empty())
            if (TaskIndicatorIcon* i = icons.front().get()) i->SetHighlight(task && task->IsValueSatisfy(static_cast<float>(oldBits)));
        UpdateValue(static_cast<float>(oldBits));
        return;
    }
    // Icon i stands for bit i + 1: with 3 bits the icons 0, 1 and 2 are lit and the rest dimmed.
    for (size_t i = 0; i < icons.size(); ++i)
        if (TaskIndicatorIcon* icon = icons[i].get()) icon->SetHighlight(oldBits >= static_cast<int>(i) + 1);
}

void BitsIndicator::MakeIcons(int count) {
    engine::GameObject* source = sourceIcon.get();
    if (!source) return;
    source->SetActive(false);
    engine::GameObject* parent = source->parent();
    auto* sourceRect = source->GetComponent<engine::RectTransform>();
    // Place and parent are read while the source still exists; it is destroyed once the copies are
    // laid out.
    const engine::Vector3 at = sourceRect ? sourceRect->anchoredPosition() : source->localPosition();
    auto tmpl = engine::Templates::Load(iconTemplate);
    // The bits of the level's own look, so the HUD icon matches what the hero collects.
    const Game* g = game.get();
    const std::string sprite = "Game/Skin" + (g ? g->charactersSkinId() : std::string("1")) + "/Characters/bit_1";
    for (int i = 0; i < count && tmpl; ++i) {
        engine::GameObject* copy = engine::Templates::Instantiate(*tmpl, parent);
        if (!copy) break;
        copy->SetName("Icon" + std::to_string(i + 1));
        const engine::Vector3 place = at + engine::Vector3{spacing * static_cast<float>(i), 0.0f, 0.0f};
        if (auto* rt = copy->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition(place);
        else
            copy->SetLocalPosition(place);
        auto* icon = copy->GetComponentInChildren<TaskIndicatorIcon>(true);
        if (icon)
            if (engine::Image* image = icon->iconImage.get()) image->sprite = sprite;
        icons.emplace_back(icon);
    }
    engine::GameObject::Destroy(source);
    if (!icons.empty()) icon = icons.front();
}
