#pragma once
// TaskIndicatorIcon: the picture of a HUD indicator, lit in gold once its task is met and
// dimmed otherwise. A met task's frame also takes a ticked ring, so the two states differ in
// shape and not only in colour.
//
// Template fields: "iconBack", "iconFrame", "iconImage" (objects with an Image; each optional),
// "metFrame" (the frame's picture while met, "UI/ring_met" unless given).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

class TaskIndicatorIcon : public engine::Component {
public:
    engine::Ref<engine::Image> iconBack;
    engine::Ref<engine::Image> iconFrame;
    engine::Ref<engine::Image> iconImage;
    std::string metFrame = "UI/ring_met";

    void SetHighlight(bool highlighted) { SetHighlight(highlighted, highlighted); }
    // Lit or dimmed by `highlighted`; the ring with a tick only when `met` (an indicator without
    // a task is lit but has nothing to meet).
    void SetHighlight(bool highlighted, bool met);
    // The last highlight set (false before the first).
    bool highlighted() const { return highlighted_; }

    void LoadFields(const engine::TemplateFields& fields) override;

private:
    bool highlighted_ = false;
    std::string unmetFrame_;  // the frame's own picture, put back while unmet
    bool frameKept_ = false;
};
