#pragma once
// LevelText: the reading and writing rules shared by the level records.
// Reading: a missing key or a value of another shape gives the field's default; numbers and
// strings are interchangeable; a float that is not finite (or does not fit a 32-bit float)
// reads as 0, so every record can always be written back as valid JSON.
// Writing: integers in plain decimal, floats in the 7-significant-digit general form of
// engine::Invariant::FormatFloat, texts between double quotes with JSON escapes.
#include <string>
#include <string_view>

#include "engine/Json.h"

class LevelText {
public:
    using Value = engine::Json::Value;

    static int ReadInt(const Value& obj, std::string_view key, int def = 0);
    static float ReadFloat(const Value& obj, std::string_view key, float def = 0.0f);
    // Text of a string or a number (3 gives "3"); empty when missing or of another shape.
    static std::string ReadText(const Value& obj, std::string_view key);
    // The member when it is an array, else a shared empty array.
    static const Value& ReadArray(const Value& obj, std::string_view key);

    static void AppendInt(std::string& out, long long value);
    // Invariant 7-digit general form; a value that is not finite writes "0" (JSON has no NaN).
    static void AppendFloat(std::string& out, float value);
    // "text" with \" \\ and \u00XX escapes; ordinary text is copied byte for byte.
    static void AppendQuoted(std::string& out, std::string_view text);
};
