/*
 * Turns JSON fields into record values and appends values as JSON text, with engine::Json and
 * engine::Invariant doing the conversions. No state is kept, and the Append methods extend the
 * caller's string, so a whole record can grow in one buffer.
 */
#include "level/LevelText.h"

#include <cmath>
#include <limits>

#include "engine/Invariant.h"

int LevelText::ReadInt(const Value& obj, std::string_view key, int def) { return engine::Json::GetInt(obj, key, def); }

float LevelText::ReadFloat(const Value& obj, std::string_view key, float def) {
    const Value* v = engine::Json::Find(obj, key);
    if (!v) return def;
    double d = engine::Json::AsDouble(*v, def);
    // The range is checked while the value is still a double, because narrowing one too large for
    // a float is undefined; 1e39 gives 0, not def.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return 0.0f;
    return static_cast<float>(d);
}

std::string LevelText::ReadText(const Value& obj, std::string_view key) {
    const Value* v = engine::Json::Find(obj, key);
    if (!v || !(v->is_string() || v->is_number())) return {};
    return engine::Json::AsString(*v);
}

const LevelText::Value& LevelText::ReadArray(const Value& obj, std::string_view key) {
    return engine::Json::GetArray(obj, key);
}

void LevelText::AppendInt(std::string& out, long long value) { out += engine::Invariant::FormatInt(value); }

void LevelText::AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    out += engine::Invariant::FormatFloat(value);
}

void LevelText::AppendQuoted(std::string& out, std::string_view text) { engine::Json::AppendQuoted(out, text); }
