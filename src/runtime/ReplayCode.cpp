/*
 * Packs a recorded play into bytes and writes them as grouped base32 text, and reads such text
 * back. Encode and Decode walk the same order: version, list, id length and text, seed, tap count,
 * three varints per tap, and last the check bytes over all of that. A change to one side needs the
 * same change on the other. Decode tests the check before it reads any field, and each refusal
 * gives a reason.
 */
#include "runtime/ReplayCode.h"

#include <algorithm>

#include "engine/Md5.h"

namespace {

constexpr std::uint8_t kVersion = 1;
constexpr size_t kCheckBytes = 3;
constexpr size_t kMaxIdLength = 256;
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// Low seven bits first, with the high bit set on each byte but the last: 300 becomes 0xAC 0x02.
void PutVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// Reads the payload from front to back; at_ never passes the end. Decode gives up at the first
// failed read, so a half-read position is not used again.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Varint(std::uint64_t& v, int maxBytes = 5) {
        v = 0;
        for (int shift = 0, n = 0; n < maxBytes; ++n, shift += 7) {
            if (at_ >= bytes_.size()) return false;
            auto b = static_cast<std::uint8_t>(bytes_[at_++]);
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool U32(std::uint32_t& v) {
        std::uint64_t w = 0;
        // Five bytes carry 35 bits, so a value can be well formed and still too large for 32.
        if (!Varint(w) || w > 0xFFFFFFFFull) return false;
        v = static_cast<std::uint32_t>(w);
        return true;
    }
    bool Text(std::string& out, size_t length) {
        if (bytes_.size() - at_ < length) return false;
        out.assign(bytes_.substr(at_, length));
        at_ += length;
        return true;
    }
    bool done() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

std::string Check(std::string_view payload) {
    const std::string hex = engine::Md5Hex(payload);
    std::string out;
    for (size_t i = 0; i < kCheckBytes; ++i) out += static_cast<char>(std::stoi(hex.substr(i * 2, 2), nullptr, 16));
    return out;
}

// Only the low bits of buffer counted by bits still matter; older ones shift out of the top. The
// byte 0xFF gives 31 and then 111 padded to 11100, which is 28: "74".
std::string ToBase32(std::string_view bytes) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : bytes) {
        buffer = (buffer << 8) | static_cast<std::uint8_t>(c);
        bits += 8;
        while (bits >= 5) {
            out += kAlphabet[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    if (bits > 0) out += kAlphabet[(buffer << (5 - bits)) & 31];
    return out;
}

// Undoes ToBase32. Leftover bits must be fewer than five and zero: "74" gives 0xFF, "75" is
// refused for its last bit, and a three-character text for its seven spare bits.
std::optional<std::string> FromBase32(std::string_view text) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '-' || c == ' ') continue;
        int v = -1;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= '2' && c <= '7') v = c - '2' + 26;
        if (v < 0) return std::nullopt;
        buffer = (buffer << 5) | static_cast<std::uint32_t>(v);
        bits += 5;
        if (bits >= 8) {
            out += static_cast<char>((buffer >> (bits - 8)) & 0xFF);
            bits -= 8;
        }
    }
    // What is left are the zero bits that filled the last character.
    if (bits >= 5 || (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}


}  // namespace

std::string_view ReplayCode::ListName(List list) {
    switch (list) {
        case List::Preset: return "preset";
        case List::Strong: return "strong";
    }
    return "preset";
}

std::optional<ReplayCode::List> ReplayCode::ParseList(std::string_view name) {
    for (List l : {List::Preset, List::Strong})
        if (ListName(l) == name) return l;
    return std::nullopt;
}

// Decode takes ids of 1 to 256 bytes and at most kMaxTaps taps, so a recording must keep to these
// to be read back.
std::string ReplayCode::Encode(const Recording& recording) {
    std::string bytes;
    bytes += static_cast<char>(kVersion);
    bytes += static_cast<char>(recording.list);
    PutVarint(bytes, recording.levelId.size());
    bytes += recording.levelId;
    PutVarint(bytes, recording.seed);
    std::vector<Tap> taps = recording.taps;
    // The gaps are unsigned, so frames must ascend; a stable sort also keeps the order of taps
    // within one frame.
    std::stable_sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.frame < b.frame; });
    PutVarint(bytes, taps.size());
    // Frames as the gap since the previous tap: most gaps fit in one or two bytes.
    std::uint32_t last = 0;
    for (const Tap& t : taps) {
        // Frames 100, 160, 160 are written as 100, 60, 0.
        PutVarint(bytes, t.frame - last);
        PutVarint(bytes, t.routineId);
        PutVarint(bytes, t.nodeId);
        last = t.frame;
    }
    bytes += Check(bytes);
    std::string plain = ToBase32(bytes), grouped;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i && i % 5 == 0) grouped += '-';
        grouped += plain[i];
    }
    return grouped;
}

std::optional<ReplayCode::Recording> ReplayCode::Decode(std::string_view code, std::string* error) {
    auto refuse = [error](const char* why) {
        if (error) *error = why;
        return std::optional<Recording>{};
    };
    auto bytes = FromBase32(code);
    if (!bytes) return refuse("not a replay code (letters A-Z and digits 2-7 only)");
    // This also keeps the subtraction below from wrapping.
    if (bytes->size() < 1 + 1 + kCheckBytes) return refuse("the code is too short");
    std::string_view payload(bytes->data(), bytes->size() - kCheckBytes);
    if (Check(payload) != bytes->substr(bytes->size() - kCheckBytes))
        return refuse("the code fails its check (a character is wrong or missing)");
    Reader in(payload);
    std::uint64_t version = 0, list = 0, length = 0, count = 0;
    Recording r;
    if (!in.Varint(version, 1) || version != kVersion) return refuse("the code is of an unknown version");
    // A new List value needs this limit raised, and an entry in ListName and ParseList.
    if (!in.Varint(list, 1) || list > 1) return refuse("the code names an unknown level list");
    r.list = static_cast<List>(list);
    if (!in.Varint(length) || length == 0 || length > kMaxIdLength || !in.Text(r.levelId, length))
        return refuse("the code's level id is unreadable");
    if (!in.U32(r.seed) || !in.Varint(count) || count > kMaxTaps)
        return refuse("the code's taps are unreadable");
    std::uint64_t frame = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint32_t gap = 0;
        Tap t;
        // frame has 64 bits, so the sum cannot wrap before it is compared with the 32-bit limit.
        if (!in.U32(gap) || !in.U32(t.routineId) || !in.U32(t.nodeId) || frame + gap > 0xFFFFFFFFull)
            return refuse("the code's taps are unreadable");
        frame += gap;
        t.frame = static_cast<std::uint32_t>(frame);
        r.taps.push_back(t);
    }
    if (!in.done()) return refuse("the code has bytes after its taps");
    return r;
}
