#include "ui/LoadingIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"

TIBERON_COMPONENT(LoadingIndicator);

void LoadingIndicator::LoadFields(const engine::TemplateFields& f) {
    if (auto* t = f.Get<engine::Text>("value")) value = t;
    if (auto* t = f.Get<engine::Text>("label")) label = t;
}

void LoadingIndicator::SetProgress(float p) {
    if (!(p >= 0.0f)) p = 0.0f;  // NaN reads as nothing loaded
    p = std::min(p, 1.0f);
    if (p == progress_) return;
    progress_ = p;
    auto* t = value.get();
    if (!t) return;
    // A small allowance keeps values such as 0.29 (stored a hair below) from reading 28%,
    // and nothing short of a finished load reads 100%.
    int percent = static_cast<int>(std::floor(static_cast<double>(p) * 100.0 + 1e-5));
    if (p < 1.0f) percent = std::min(percent, 99);
    t->SetText(std::to_string(percent) + "%");
}

void LoadingIndicator::OnEnable() {
    if (labelBound_) return;
    labelBound_ = true;
    RefreshLabel();
    languageChange_ = Localizing::OnLanguageChange().Add([this] { RefreshLabel(); });
}

void LoadingIndicator::RefreshLabel() {
    if (auto* t = label.get()) t->SetText(Strings::Text("LoadingIndicator_Label"));
}

void LoadingIndicator::OnDestroy() { languageChange_.Disconnect(); }
