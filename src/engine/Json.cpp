/*
 * Parses JSON text into a value tree and reads it leniently, so callers give a default instead of
 * checking types. The Get functions look a member up with Find and pass it to the matching As
 * function, which converts across types or falls back to the default. Number text goes through
 * Invariant, which keeps the results independent of the locale. Output takes a separate path:
 * AppendQuoted escapes text straight into a string the caller is building.
 */
#include "engine/Json.h"

#include <cmath>
#include <limits>

#include "engine/Invariant.h"

namespace engine {

Json::ParseResult Json::Parse(std::string_view text) {
    ParseResult r;
    // nlohmann's lexer takes a NUL byte for the end of input and would ignore whatever
    // follows it; JSON text never holds a raw NUL, so such text is refused outright.
    if (auto nul = text.find('\0'); nul != std::string_view::npos) {
        r.value = nullptr;
        r.error = "syntax error at byte " + std::to_string(nul) + ": NUL byte in JSON text";
        return r;
    }
    // The parser reports errors by throwing; both handlers turn that into ok == false with a null
    // value, so no half-built tree reaches the caller.
    try {
        r.value = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true,
                               /*ignore_comments=*/false);
        r.ok = true;
    } catch (const nlohmann::json::exception& e) {
        r.value = nullptr;
        r.error = e.what();
    } catch (const std::exception& e) {
        r.value = nullptr;
        r.error = e.what();
    }
    return r;
}

// The pointer refers into obj, so it lasts only while obj lives and that member is not removed.
const Json::Value* Json::Find(const Value& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    return &*it;
}

long long Json::AsLong(const Value& v, long long def) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        return u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                   ? std::numeric_limits<long long>::max() : static_cast<long long>(u);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Casting a double outside the range of long long is undefined. 9.2e18 lies just below the
        // limit of about 9.223e18, so whatever passes can be cast. NaN and infinities give def.
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return def;
        // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<long long>(d);
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // Integer text is tried first because it keeps every digit, while a double is exact only
        // up to 2^53. Text such as "2.5" fails here, parses as a double below and gives 2.
        if (auto i = Invariant::ParseInt(s)) return *i;
        if (auto d = Invariant::ParseDouble(s)) {
            if (std::isfinite(*d) && *d < 9.2e18 && *d > -9.2e18) return static_cast<long long>(*d);
        }
    }
    return def;
}

int Json::AsInt(const Value& v, int def) {
    long long l = AsLong(v, def);
    // Out-of-range numbers give def instead of wrapping: 3000000000 does not fit an int and reads
    // as def.
    if (l > std::numeric_limits<int>::max() || l < std::numeric_limits<int>::min()) return def;
    return static_cast<int>(l);
}

double Json::AsDouble(const Value& v, double def) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_string()) {
        if (auto d = Invariant::ParseDouble(v.get_ref<const std::string&>())) return *d;
    }
    return def;
}

float Json::AsFloat(const Value& v, float def) { return static_cast<float>(AsDouble(v, def)); }

bool Json::AsBool(const Value& v, bool def) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // Only these exact spellings count; other text, such as "TRUE" or "2", gives def.
        if (s == "true" || s == "True" || s == "1") return true;
        if (s == "false" || s == "False" || s == "0") return false;
    }
    return def;
}

std::string Json::AsString(const Value& v, const std::string& def) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
    // Fifteen significant digits hide binary rounding noise: the sum 0.1 + 0.2 is written as
    // "0.3".
    if (v.is_number_float()) return Invariant::FormatGeneral(v.get<double>(), 15);
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return def;
}

int Json::GetInt(const Value& obj, std::string_view key, int def) {
    const Value* v = Find(obj, key);
    return v ? AsInt(*v, def) : def;
}
long long Json::GetLong(const Value& obj, std::string_view key, long long def) {
    const Value* v = Find(obj, key);
    return v ? AsLong(*v, def) : def;
}
float Json::GetFloat(const Value& obj, std::string_view key, float def) {
    const Value* v = Find(obj, key);
    return v ? AsFloat(*v, def) : def;
}
double Json::GetDouble(const Value& obj, std::string_view key, double def) {
    const Value* v = Find(obj, key);
    return v ? AsDouble(*v, def) : def;
}
bool Json::GetBool(const Value& obj, std::string_view key, bool def) {
    const Value* v = Find(obj, key);
    return v ? AsBool(*v, def) : def;
}
std::string Json::GetString(const Value& obj, std::string_view key, const std::string& def) {
    const Value* v = Find(obj, key);
    return v ? AsString(*v, def) : def;
}
// Returns a reference into obj or to a shared static, so a caller can loop over the result without
// a null check; a member of another type counts as empty.
const Json::Value& Json::GetArray(const Value& obj, std::string_view key) {
    const Value* v = Find(obj, key);
    return (v && v->is_array()) ? *v : EmptyArray();
}
const Json::Value& Json::GetObject(const Value& obj, std::string_view key) {
    const Value* v = Find(obj, key);
    return (v && v->is_object()) ? *v : EmptyObject();
}
const Json::Value& Json::EmptyArray() {
    static const Value empty = Value::array();
    return empty;
}
const Json::Value& Json::EmptyObject() {
    static const Value empty = Value::object();
    return empty;
}

void Json::AppendQuoted(std::string& out, std::string_view text) {
    static const char* hex = "0123456789abcdef";
    out.push_back('"');
    for (char ch : text) {
        // Goes through unsigned char because plain char may be signed; UTF-8 bytes from 0x80 up
        // would then be negative and be taken for control characters below.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20) {
            out += "\\u00";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    out.push_back('"');
}

std::string Json::Quote(std::string_view text) {
    std::string out;
    // The 2 is for the quotes; escapes may still make the string grow.
    out.reserve(text.size() + 2);
    AppendQuoted(out, text);
    return out;
}

}  // namespace engine
