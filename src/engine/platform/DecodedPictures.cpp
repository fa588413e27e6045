/*
 * Encoded bytes become ARGB pixels in a process-wide map keyed by a generated name. Add reads the
 * size from the header, refuses a picture over the limit, and only then has SDL_image decode it;
 * Find looks up the name later. Each Picture sits behind its own unique_ptr, so a pointer from
 * Find stays valid through later Adds, until Clear. The map and the counter have no lock of their
 * own.
 */
#include "engine/platform/DecodedPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>
#include <memory>

namespace engine::platform {

namespace {

// The std::less<> comparison lets Find search with a string_view without building a string.
std::map<std::string, std::unique_ptr<DecodedPictures::Picture>, std::less<>>& Store() {
    static std::map<std::string, std::unique_ptr<DecodedPictures::Picture>, std::less<>> store;
    return store;
}
// Clear does not reset this, so names are not reused: after three pictures and a Clear, the next
// is "Decoded/4".
int& Counter() {
    static int counter = 0;
    return counter;
}

// High byte first: 0x01 0x2C gives 256 + 44 = 300.
unsigned Be16(const unsigned char* p) { return (unsigned{p[0]} << 8) | p[1]; }
unsigned Be32(const unsigned char* p) { return (Be16(p) << 16) | Be16(p + 2); }

bool PngSize(std::string_view b, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The 24 bytes are the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
    // height (4).
    if (b.size() < 24 || std::memcmp(b.data(), sig, 8) != 0 || b.substr(12, 4) != "IHDR") return false;
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    const unsigned ww = Be32(p + 16), hh = Be32(p + 20);
    // The upper bound keeps both casts to int positive.
    if (ww == 0 || hh == 0 || ww > 1u << 30 || hh > 1u << 30) return false;
    w = static_cast<int>(ww);
    h = static_cast<int>(hh);
    return true;
}

bool JpegSize(std::string_view b, int& w, int& h) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    const size_t n = b.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return false;
        const unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone with no length after them, so only their two bytes are
        // skipped.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        const unsigned len = Be16(p + i + 2);
        if (len < 2) return false;
        // Start-of-frame markers (not DHT C4, JPG C8, DAC CC) carry the size.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // From the marker at i, the length is at i + 2, the sample precision at i + 4, the
            // height at i + 5 and the width at i + 7, nine bytes in all.
            if (i + 9 > n) return false;
            h = static_cast<int>(Be16(p + i + 5));
            w = static_cast<int>(Be16(p + i + 7));
            return w > 0 && h > 0;
        }
        if (marker == 0xDA) return false;  // image data before any frame header
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20.
        i += 2 + len;
    }
    return false;
}

}  // namespace

bool DecodedPictures::HeaderSize(std::string_view bytes, int& width, int& height) {
    return PngSize(bytes, width, height) || JpegSize(bytes, width, height);
}

std::string DecodedPictures::Add(std::string_view bytes, std::string* error, int maxSide) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::string();
    };
    int w = 0, h = 0;
    if (!HeaderSize(bytes, w, h)) return fail("not a PNG or JPEG picture");
    if (w > maxSide || h > maxSide)
        return fail("picture of " + std::to_string(w) + " x " + std::to_string(h) + " is over " +
                    std::to_string(maxSide) + " px a side");
    // SDL reads the caller's bytes in place, so they need to last only until the load returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw, also when decoding fails.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) return fail(std::string("cannot decode the picture: ") + IMG_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return fail("cannot convert the picture");
    auto picture = std::make_unique<Picture>();
    picture->width = argb->w;
    picture->height = argb->h;
    picture->pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    // Rows are copied one by one because a surface row may be padded: 3 pixels take 12 bytes, and
    // with a pitch of 16 the other 4 are skipped.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(picture->pixels.data() + static_cast<size_t>(y) * argb->w,
                    static_cast<const Uint8*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4u);
    SDL_FreeSurface(argb);
    std::string name = std::string(kPrefix) + std::to_string(++Counter());
    Store().emplace(name, std::move(picture));
    return name;
}

const DecodedPictures::Picture* DecodedPictures::Find(std::string_view name) {
    // Names without the prefix are turned away before the map is searched.
    if (name.rfind(kPrefix, 0) != 0) return nullptr;
    auto it = Store().find(name);
    return it == Store().end() ? nullptr : it->second.get();
}

size_t DecodedPictures::count() { return Store().size(); }

void DecodedPictures::Clear() { Store().clear(); }

}  // namespace engine::platform
