#pragma once
// RenderDevice: the drawing seam between the scene renderer and a graphics backend. Everything
// is given in screen pixels (origin top left, y down). Pictures are named by their resource
// path without extension ("Game/Skin1/Nodes/Node"); the backend finds the file (SVG or PNG) and
// rasterises it at the size it is drawn. SdlRenderDevice draws with SDL; NullRenderDevice draws
// nothing so that headless runs and tests keep working.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace engine::platform {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class RenderDevice {
public:
    // A whole picture stretched over a rectangle, rotated about its pivot.
    struct Sprite {
        std::string_view picture;
        Vector3 pivot;              // screen point the picture turns about
        float width = 0.0f;         // drawn size in pixels (negative sizes draw nothing)
        float height = 0.0f;
        float pivotX = 0.5f;        // where the pivot sits in the rectangle, 0..1 from the left
        float pivotY = 0.5f;        // ... and from the top
        float angle = 0.0f;         // degrees, clockwise on screen
        bool flipX = false;
        bool flipY = false;
        Color color = Color::White();  // multiplies the picture's colour and alpha
        Rect source{0.0f, 0.0f, 1.0f, 1.0f};  // part of the picture, in fractions from its top left
    };

    // A nine-slice picture: the corners keep their size, the edges stretch along one direction,
    // the middle both ways. Borders are in the picture's own pixels (left, top, right, bottom)
    // and are drawn `borderScale` screen pixels per picture pixel.
    struct Sliced {
        Sprite sprite;
        float borderLeft = 0.0f, borderTop = 0.0f, borderRight = 0.0f, borderBottom = 0.0f;
        float borderScale = 1.0f;
        bool fillCenter = true;

        // Borders as templates give them: left, bottom, right, top.
        static Sliced Of(const Sprite& s, float left, float bottom, float right, float top, float scale) {
            Sliced out;
            out.sprite = s;
            out.borderLeft = left;
            out.borderBottom = bottom;
            out.borderRight = right;
            out.borderTop = top;
            out.borderScale = scale;
            return out;
        }
    };

    struct Text {
        std::string_view text;      // UTF-8; '\n' breaks lines
        std::string_view font;      // resource path of a TrueType font ("Fonts/DejaVuSans")
        float pixelSize = 32.0f;    // em height in screen pixels
        Rect box;                   // screen rectangle the text is placed in
        TextAlign align = TextAlign::Left;
        TextVAlign valign = TextVAlign::Top;
        bool wrap = false;          // break lines at the box width
        float angle = 0.0f;         // degrees clockwise about the box centre
        Color color = Color::White();
    };

    virtual ~RenderDevice() = default;

    // Output size in pixels; changes when a window is resized.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Starts a frame; clearScreen false leaves the old pixels (a full opaque cover comes next).
    virtual void BeginFrame(const Color& clear, bool clearScreen = true) = 0;
    virtual void DrawSprite(const Sprite& s) = 0;
    virtual void DrawSliced(const Sliced& s) = 0;
    // `area` covered with copies of its picture, each tileWidth x tileHeight pixels, from the
    // area's lower-left corner; the last row and column are cut to fit. Meant for backdrops that
    // are mostly transparent: a device may draw only their visible parts, from a picture made at
    // a nearby size. The default draws every tile on the screen as a sprite of its own.
    virtual void DrawTiled(const Sprite& area, float tileWidth, float tileHeight);
    virtual void DrawText(const Text& t) = 0;
    virtual void FillRect(const Rect& r, const Color& c) = 0;
    // Limits drawing to a screen rectangle (scroll views); nullptr lifts the limit.
    virtual void SetClip(const Rect* clip) = 0;
    virtual void Present() = 0;

    // Offscreen layers of the screen's size, kept by id until the size changes. BeginLayer sends
    // drawing into the layer (cleared to `clear`); false means layers are not supported and the
    // caller draws straight to the screen. DrawLayer copies a layer onto the screen (inside the
    // clip, its alpha multiplied by `alpha` unless opaque).
    virtual bool BeginLayer(int /*id*/, const Color& /*clear*/) { return false; }
    // Sends drawing into a kept layer as it stands, so that what is drawn now goes on top of
    // what it holds (until EndLayer); false when there is no such layer to draw on.
    virtual bool ResumeLayer(int /*id*/) { return false; }
    virtual void EndLayer() {}
    virtual bool HasLayer(int /*id*/) const { return false; }
    virtual void DrawLayer(int /*id*/, bool /*opaque*/, float /*alpha*/ = 1.0f) {}

    // Pictures of a part of the screen, kept by id (a widget group drawn once and copied while
    // it stays the same). BeginPicture sends drawing into a clear picture of width x height
    // pixels, in its own coordinates from its top left, until EndPicture; DrawPicture copies it
    // with its top left at device pixel (x, y), blended as its parts would have been drawn
    // there. False from BeginPicture or DrawPicture: not supported here, draw straight to the
    // screen instead. DropPicture frees one.
    virtual bool BeginPicture(std::uint64_t /*id*/, int /*width*/, int /*height*/) { return false; }
    virtual void EndPicture() {}
    virtual bool DrawPicture(std::uint64_t /*id*/, int /*x*/, int /*y*/) { return false; }
    virtual void DropPicture(std::uint64_t /*id*/) {}

    // The picture's own size in pixels (from its SVG width/height or PNG header); zero when it
    // does not exist. World sizes of sprites derive from it (100 picture pixels per unit).
    virtual Vector3 PictureSize(std::string_view picture) = 0;
    // Size in pixels that `t` takes (its box width matters only when wrapping).
    virtual Vector3 MeasureText(const Text& t) = 0;

    // Writes the frame drawn so far as a PNG (call it before Present); false, with a log line,
    // when that is not possible.
    virtual bool SaveScreenshot(const std::string& file) = 0;
};

}  // namespace engine::platform
