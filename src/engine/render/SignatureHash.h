#pragma once
// SignatureHash: an FNV-1a hash built field by field, for telling whether what a renderer
// would draw has changed since the last frame (cached camera pictures).
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector3.h"

namespace engine {

class SignatureHash {
public:
    SignatureHash& Add(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
        return *this;
    }
    SignatureHash& Add(float v) { return Add(&v, sizeof v); }
    SignatureHash& Add(int v) { return Add(&v, sizeof v); }
    SignatureHash& Add(std::uint64_t v) { return Add(&v, sizeof v); }
    SignatureHash& Add(bool v) { return Add(v ? 1 : 0); }
    SignatureHash& Add(const void* p) { return Add(reinterpret_cast<std::uintptr_t>(p)); }
    SignatureHash& Add(std::string_view s) { return Add(s.data(), s.size()).Add(static_cast<int>(s.size())); }
    SignatureHash& Add(const Vector3& v) { return Add(v.x).Add(v.y).Add(v.z); }
    SignatureHash& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603ull;
};

}  // namespace engine
