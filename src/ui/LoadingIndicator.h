#pragma once
// LoadingIndicator: shows how far a download has got ("42%") under a localized label.
//
// Template fields: "value" and "label" (Text objects, both optional).
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class LoadingIndicator : public engine::Component {
public:
    engine::Ref<engine::Text> value;
    engine::Ref<engine::Text> label;

    float progress() const { return progress_; }
    // Clamped to 0..1; the whole percent shown is rounded down, so only a finished load
    // reads 100%.
    void SetProgress(float progress);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RefreshLabel();
    float progress_ = -1.0f;  // below the range, so the first value always shows
    bool labelBound_ = false;
    engine::ScopedConnection languageChange_;
};
