/*
 * Indexes the members of a component's JSON object and converts field values to vectors, colours
 * and object references. Vector and ColorValue look a field up and pass it to the static readers,
 * which hand back the caller's default when the value has an unsuitable JSON type.
 */
#include "engine/TemplateFields.h"

namespace engine {

void FieldIndex::Build(const Json::Value& obj) {
    obj_ = &obj;
    entries_.clear();
    mask_ = 0;
    if (!obj.is_object()) return;
    const auto& members = obj.get_ref<const Json::Value::object_t&>();
    // The mask is filled even for objects too large for the flat list, so Find can still turn
    // absent names away early. "x" gives 1*5 + 120*3 + 120 = 485, and 485 & 63 sets bit 37.
    for (const auto& [key, value] : members) mask_ |= Bit(key);
    if (members.size() > kMaxFlat) return;  // Find asks the map
    entries_.reserve(members.size());
    // Entries point at the map's own keys and values; nothing is copied.
    for (const auto& [key, value] : members) entries_.push_back({key.data(), key.size(), &value});
}

Vector3 TemplateFields::ReadVector(const Json::Value& v, Vector3 def) {
    if (v.is_array()) {
        Vector3 out;
        // For an array, def no longer matters: [2] reads as (2, 0, 0), while a plain 2 reads as
        // (2, 2, 2).
        if (v.size() > 0) out.x = Json::AsFloat(v[0]);
        if (v.size() > 1) out.y = Json::AsFloat(v[1]);
        if (v.size() > 2) out.z = Json::AsFloat(v[2]);
        return out;
    }
    if (v.is_object()) return {Json::GetFloat(v, "x"), Json::GetFloat(v, "y"), Json::GetFloat(v, "z")};
    if (v.is_number()) {
        float f = Json::AsFloat(v);
        return {f, f, f};
    }
    return def;
}

Color TemplateFields::ReadColor(const Json::Value& v, Color def) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        std::string_view text = s;
        if (!text.empty() && text.front() == '#') text.remove_prefix(1);
        auto c = Color::FromHex(text);
        if (!c) return def;
        if (text.size() >= 8) {
            // The alpha pair is parsed as the red of a padded colour: "FF000080" gives "800000",
            // so red 128 becomes alpha 128/255.
            if (auto a = Color::FromHex32(std::string(text.substr(6, 2)) + "0000")) c->a = a->r / 255.0f;
        }
        return *c;
    }
    if (v.is_array() && v.size() >= 3) {
        return {Json::AsFloat(v[0]), Json::AsFloat(v[1]), Json::AsFloat(v[2]), v.size() > 3 ? Json::AsFloat(v[3]) : 1.0f};
    }
    return def;
}

Vector3 TemplateFields::Vector(std::string_view key, Vector3 def) const {
    const Json::Value* v = Find(key);
    return v ? ReadVector(*v, def) : def;
}

Color TemplateFields::ColorValue(std::string_view key, Color def) const {
    const Json::Value* v = Find(key);
    return v ? ReadColor(*v, def) : def;
}

GameObject* TemplateFields::Object(std::string_view key) const {
    const Json::Value* v = Find(key);
    if (!v || !v->is_string()) return nullptr;
    const auto& path = v->get_ref<const std::string&>();
    if (path.empty() || path == ".") return &root_;
    return root_.Find(path);
}

}  // namespace engine
