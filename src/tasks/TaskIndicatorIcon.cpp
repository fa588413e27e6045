/*
 * Recolours up to three images and swaps the frame's picture according to the lit and met states.
 * The frame's own picture is remembered on the first SetHighlight that finds a frame, so it can be
 * put back later.
 */
#include "tasks/TaskIndicatorIcon.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "level/MyUtils.h"

TIBERON_COMPONENT(TaskIndicatorIcon);

void TaskIndicatorIcon::LoadFields(const engine::TemplateFields& f) {
    if (auto* i = f.Get<engine::Image>("iconBack")) iconBack = i;
    if (auto* i = f.Get<engine::Image>("iconFrame")) iconFrame = i;
    if (auto* i = f.Get<engine::Image>("iconImage")) iconImage = i;
    f.StringInto("metFrame", metFrame);
}

void TaskIndicatorIcon::SetHighlight(bool highlighted, bool met) {
    highlighted_ = highlighted;
    auto paint = [](engine::Image* image, const char* hex) {
        // A missing image is skipped, and a colour text that does not parse paints white.
        if (image) image->color = MyUtils::HexToColor(hex).value_or(engine::Color::White());
    };
    paint(iconBack.get(), highlighted ? "e39000" : "775f30");
    paint(iconFrame.get(), highlighted ? "fff861" : "c8ae7b");
    paint(iconImage.get(), highlighted ? "ffffff" : "c8ae7b");
    if (engine::Image* frame = iconFrame.get()) {
        if (!frameKept_) {  // the first call: the frame still shows its template's picture
            unmetFrame_ = frame->sprite;
            frameKept_ = true;
        }
        // The original must be kept before this line first overwrites it.
        frame->sprite = met ? metFrame : unmetFrame_;
    }
}
