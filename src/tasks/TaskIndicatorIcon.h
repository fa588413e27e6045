#pragma once
// TaskIndicatorIcon: the picture of a HUD indicator, lit in gold once its task is met and
// dimmed otherwise.
//
// Template fields: "iconBack", "iconFrame", "iconImage" (objects with an Image; each optional).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

class TaskIndicatorIcon : public engine::Component {
public:
    engine::Ref<engine::Image> iconBack;
    engine::Ref<engine::Image> iconFrame;
    engine::Ref<engine::Image> iconImage;

    void SetHighlight(bool highlighted);
    // The last highlight set (false before the first).
    bool highlighted() const { return highlighted_; }

    void LoadFields(const engine::TemplateFields& fields) override;

private:
    bool highlighted_ = false;
};
