#pragma once
// Text: a text widget. fontSize is the em height in canvas units; the text is placed in its
// rectangle by `alignment` and wraps at the rectangle's width unless `wrap` is off.
// `bestFit` shrinks the size (down to minSize) until the text fits the rectangle; under a
// BestFitGroup the group's texts share the smallest of their fits.
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    using Alignment = TextAnchor;

    std::string text;
    std::string font = "Fonts/DejaVuSans";
    float fontSize = 48.0f;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 12.0f;

    Text() { raycastTarget = false; }
    void SetText(std::string value) { text = std::move(value); }

    void DrawGraphic(const UiDrawContext& context) override;
    // The pixel size the text fits its rectangle at when drawn with `context` (its own size
    // without bestFit); 0 when it would draw nothing.
    float FitPixelSize(const UiDrawContext& context) const;
    std::uint64_t ContentSignature() const override;
    void LoadFields(const TemplateFields& fields) override;

private:
    // The device text to draw with `context`, at the text's own best fit; false when nothing shows.
    bool Prepare(const UiDrawContext& context, platform::RenderDevice::Text& out) const;
};

}  // namespace engine
