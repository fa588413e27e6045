#pragma once
// Json: a thin, never-throwing layer over nlohmann::json with the game's reading rules.
// A missing key, or a value of another shape, reads as absent / 0 / empty. Numbers and
// strings are interchangeable where the other is expected ("12" reads as 12, 2.5 reads as
// "2.5"). Writers build text by hand; Json::Quote gives a correctly escaped string literal.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Json {
public:
    using Value = nlohmann::json;

    struct ParseResult {
        bool ok = false;
        Value value;          // null when !ok
        std::string error;    // what went wrong and where (byte offset), empty when ok
        explicit operator bool() const { return ok; }
    };

    // Parses UTF-8 text; never throws. Trailing garbage, bad UTF-8 and too deep nesting fail.
    static ParseResult Parse(std::string_view text);

    // Member lookup; nullptr when `obj` is not an object or lacks the key.
    static const Value* Find(const Value& obj, std::string_view key);
    static bool Has(const Value& obj, std::string_view key) { return Find(obj, key) != nullptr; }

    // Scalar conversions of a value (not a member). Bad shapes give `def`.
    static int AsInt(const Value& v, int def = 0);
    static long long AsLong(const Value& v, long long def = 0);
    static float AsFloat(const Value& v, float def = 0.0f);
    static double AsDouble(const Value& v, double def = 0.0);
    static bool AsBool(const Value& v, bool def = false);
    // Strings as they are, numbers in invariant form, booleans as "true"/"false".
    static std::string AsString(const Value& v, const std::string& def = "");

    // Member conversions.
    static int GetInt(const Value& obj, std::string_view key, int def = 0);
    static long long GetLong(const Value& obj, std::string_view key, long long def = 0);
    static float GetFloat(const Value& obj, std::string_view key, float def = 0.0f);
    static double GetDouble(const Value& obj, std::string_view key, double def = 0.0);
    static bool GetBool(const Value& obj, std::string_view key, bool def = false);
    static std::string GetString(const Value& obj, std::string_view key, const std::string& def = "");
    // The member if it is an array / object; otherwise a shared empty one.
    static const Value& GetArray(const Value& obj, std::string_view key);
    static const Value& GetObject(const Value& obj, std::string_view key);

    static const Value& EmptyArray();
    static const Value& EmptyObject();

    // "text" with JSON escapes for '"', '\\' and control characters (\u00XX); everything else,
    // including UTF-8, is copied byte for byte.
    static std::string Quote(std::string_view text);
    static void AppendQuoted(std::string& out, std::string_view text);
};

}  // namespace engine
