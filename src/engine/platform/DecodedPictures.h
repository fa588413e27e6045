#pragma once
// DecodedPictures: pictures that arrive as bytes at run time (PNG or JPEG downloads), decoded
// once into pixels and named "Decoded/<n>", so an Image or a sprite can name them like any
// picture of the resources. The size is read from the file's header before anything is
// decoded: a picture wider or taller than the limit is refused without allocating for it.
// They are drawn with nearest filtering and live for the rest of the run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

class DecodedPictures {
public:
    static constexpr const char* kPrefix = "Decoded/";
    static constexpr int kMaxSide = 4096;

    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // ARGB8888, row after row
    };

    // Decodes the bytes and gives the picture's name; empty, with `error` set, when they are
    // not a PNG or JPEG, cannot be decoded, or are larger than maxSide on a side.
    static std::string Add(std::string_view bytes, std::string* error, int maxSide = kMaxSide);
    // The picture of that name, or nullptr.
    static const Picture* Find(std::string_view name);
    // Width and height from a PNG or JPEG header, without decoding; false when unreadable.
    static bool HeaderSize(std::string_view bytes, int& width, int& height);
    static size_t count();
    // Forgets every picture (tests).
    static void Clear();
};

}  // namespace engine::platform
