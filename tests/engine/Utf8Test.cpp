// One reading of UTF-8 for every text path: malformed forms (overlong, surrogate, out of range,
// stray or cut-off bytes) are one unit per byte, never a code point, and the text input, the
// font library and the null renderer's measuring agree on them.
#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/NullRenderDevice.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

struct Utf8Case {
    const char* name;
    std::string text;
    size_t units;       // what a font draws (a malformed byte is one replacement sign)
    size_t wellFormed;  // what the text input keeps
};

class Utf8CaseTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8CaseTest, CountsUnitsAndKeepsOnlyWellFormedCodePoints) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf8::Length(c.text), c.units);
    EXPECT_EQ(Utf8::CountWellFormed(c.text), c.wellFormed);
    EXPECT_EQ(Utf8::IsWellFormed(c.text), c.units == c.wellFormed);
    std::string kept;
    Utf8::ForEach(c.text, [&](const Utf8::CodePoint& cp) {
        if (cp.wellFormed) kept += cp.bytes;
        else EXPECT_EQ(cp.value, Utf8::kReplacement);
    });
    EXPECT_EQ(Utf8::CountWellFormed(kept), c.wellFormed);
    EXPECT_TRUE(Utf8::IsWellFormed(kept));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Utf8CaseTest,
    ::testing::Values(Utf8Case{"Ascii", "ab", 2, 2}, Utf8Case{"TwoThreeFourBytes", "\xc3\xa9\xe0\xa4\xb9\xf0\x9f\x98\x80", 3, 3},
                      Utf8Case{"OverlongSlash", "a\xc0\xaf" "b", 4, 2},
                      Utf8Case{"OverlongThreeByte", "\xe0\x80\xaf", 3, 0},
                      Utf8Case{"OverlongFourByte", "\xf0\x80\x80\xaf", 4, 0},
                      Utf8Case{"Surrogate", "x\xed\xa0\x80y", 5, 2},
                      Utf8Case{"PastTheLastCodePoint", "\xf4\x90\x80\x80", 4, 0},
                      Utf8Case{"StrayContinuation", "\x80z", 2, 1},
                      Utf8Case{"CutOffAtTheEnd", "z\xe2\x82", 3, 1},
                      Utf8Case{"ByteNeverUsed", "\xff", 1, 0}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(Utf8, TextInputFontLibraryAndMeasuringAgreeOnMalformedForms) {
    // An overlong slash and an encoded surrogate between letters: the input keeps the letters,
    // the measuring counts one sign per malformed byte, the script is still read from the letters.
    const std::string text = "\xd0\x9f\xc0\xaf\xed\xa0\x80\xd1\x80";
    test::UiTestScene scene;
    auto* field = scene.Widget("Field", {0, 0}, {400, 80})->gameObject()->AddComponent<InputField>();
    field->Focus();
    scene.events.TextInput(text);
    EXPECT_EQ(field->text(), "\xd0\x9f\xd1\x80");

    platform::NullRenderDevice device(100, 100);
    platform::RenderDevice::Text t;
    t.text = text;
    t.pixelSize = 20.0f;
    EXPECT_FLOAT_EQ(device.MeasureText(t).x, 7 * 0.55f * 20.0f);

    EXPECT_STREQ(platform::FontLibrary::ScriptOf(text), "Cyrl");
}

}  // namespace
}  // namespace engine
