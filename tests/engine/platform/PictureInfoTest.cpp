// PictureInfo: the size an SVG's header gives.
#include <gtest/gtest.h>

#include "engine/platform/PictureInfo.h"

namespace engine::platform {
namespace {

// Explicit width and height win over the viewBox, so the first row gives 128 by 64, not 10 by 10;
// the viewBox supplies the size when both are absent.
TEST(PictureInfoTest, SvgSizeFromItsHeader) {
    struct Case {
        const char* svg;
        float width, height;
    };
    // A size is whole or zero: width 30 with neither height nor viewBox gives 0 by 0, as does a
    // header cut off inside its height value.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 10 10"><rect/></svg>)", 128, 64},
        {R"(<svg viewBox="0 0 720 1070" xmlns="http://www.w3.org/2000/svg"></svg>)", 720, 1070},
        {R"(<svg width = '12.5px' height='7'></svg>)", 12.5f, 7},
        // Attributes that end in a size's name are not it.
        {R"(<svg stroke-width="9" width="30" line-height="2" height="40"></svg>)", 30, 40},
        {R"(<svg width="30"></svg>)", 0, 0},
        {R"(<svg width="30" height="40)", 0, 0},
        {"not a picture", 0, 0},
    };
    for (const Case& c : cases) {
        const Vector3 size = PictureInfo::NaturalSizeOf(c.svg, true);
        // EXPECT lets later rows run after a mismatch, and the streamed text tells which row
        // failed.
        EXPECT_FLOAT_EQ(size.x, c.width) << c.svg;
        EXPECT_FLOAT_EQ(size.y, c.height) << c.svg;
    }
}

}  // namespace
}  // namespace engine::platform
