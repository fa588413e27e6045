/*
 * Finds a picture's file and works out its pixel size from the SVG tag or the PNG header.
 * NaturalSize reads the file that Find returned and passes the bytes to NaturalSizeOf, which picks
 * the parser. No state is kept between calls, and a step that fails gives a zero size instead of
 * an error, so callers test for zero.
 */
#include "engine/platform/PictureInfo.h"

#include <cstdint>
#include <cctype>
#include <string>

#include "engine/Invariant.h"
#include "engine/Resources.h"

namespace engine::platform {
namespace {

// Reads the number at the start of an SVG length ("128", "128px", "12.5"); units other than
// pixels are rare in our art and read as pixels.
float LeadingNumber(const std::string& text) {
    size_t end = 0;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                 text[end] == '-' || text[end] == '+' || text[end] == 'e' || text[end] == 'E'))
        ++end;
    auto v = Invariant::ParseDouble(std::string_view(text).substr(0, end));
    // Empty, unreadable, zero and negative lengths all become 0, which SvgSize takes as "not
    // given".
    return v && *v > 0.0 ? static_cast<float>(*v) : 0.0f;
}

// The value of attribute `name` in an opening tag (a regular expression here costs more than
// reading the rest of the picture's header).
std::string Attribute(std::string_view tag, const char* name) {
    const std::string_view key(name);
    for (size_t at = tag.find(key); at != std::string_view::npos; at = tag.find(key, at + 1)) {
        // The name must follow white space, otherwise a search for "width" would stop at the end
        // of "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t i = at + key.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return {};
        return std::string(tag.substr(i + 1, end - i - 1));
    }
    return {};
}

Vector3 SvgSize(std::string_view text) {
    size_t start = text.find("<svg");
    if (start == std::string_view::npos) return {};
    size_t end = text.find('>', start);
    if (end == std::string_view::npos) return {};
    std::string_view tag = text.substr(start, end - start);
    float w = LeadingNumber(Attribute(tag, "width"));
    float h = LeadingNumber(Attribute(tag, "height"));
    // Both lengths are needed; with just one of them the viewBox decides the whole size.
    if (w > 0.0f && h > 0.0f) return {w, h, 0.0f};
    std::string box = Attribute(tag, "viewBox");
    if (box.empty()) return {};
    for (char& c : box)
        if (c == ',') c = ' ';
    // Holds the viewBox as x, y, width, height: "0 0 64 32" and "0,0,64,32" both give 64 x 32.
    // Numbers that are absent stay 0, so a short list is refused by the test below.
    float v[4] = {0, 0, 0, 0};
    size_t pos = 0;
    for (float& item : v) {
        while (pos < box.size() && box[pos] == ' ') ++pos;
        size_t next = box.find(' ', pos);
        // For the last number `next` is npos; the count is then larger than what is left, and
        // substr cuts it at the end of the text.
        auto num = Invariant::ParseDouble(std::string_view(box).substr(pos, next - pos));
        item = num ? static_cast<float>(*num) : 0.0f;
        if (next == std::string::npos) break;
        pos = next;
    }
    if (v[2] <= 0.0f || v[3] <= 0.0f) return {};
    return {v[2], v[3], 0.0f};
}

Vector3 PngSize(std::string_view bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The height is the last field read and occupies bytes 20 to 23, so 24 bytes are enough.
    if (bytes.size() < 24) return {};
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(bytes[i]) != signature[i]) return {};
    auto be32 = [&](size_t at) {
        std::uint32_t v = 0;
        // Most significant byte first: 0, 0, 1, 0 gives 256. The cast keeps bytes from 0x80 up
        // from turning negative where char is signed.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {static_cast<float>(be32(16)), static_cast<float>(be32(20)), 0.0f};
}

}  // namespace

std::filesystem::path PictureInfo::Find(std::string_view picture) {
    if (picture.empty()) return {};
    return Resources::Find(picture, {".svg", ".png"});
}

Vector3 PictureInfo::NaturalSize(const std::filesystem::path& file) {
    if (file.empty()) return {};
    auto bytes = Resources::ReadFile(file);
    if (!bytes) return {};
    // Everything but ".svg" goes to the PNG reader, whose signature test turns other content into
    // a zero size.
    return NaturalSizeOf(*bytes, file.extension() == ".svg");
}

Vector3 PictureInfo::NaturalSizeOf(std::string_view bytes, bool isSvg) {
    return isSvg ? SvgSize(bytes) : PngSize(bytes);
}

}  // namespace engine::platform
