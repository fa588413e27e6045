#pragma once
// TemplateFields: the fields of one component in a template, with the reading rules of
// engine::Json and references to other objects of the same template by path from the
// template's root ("" is the root, "Body/Flash" a descendant).
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Vector3.h"

namespace engine {

class TemplateFields {
public:
    TemplateFields(const Json::Value& fields, GameObject& root, GameObject& self)
        : fields_(fields), root_(root), self_(self) {}

    const Json::Value& json() const { return fields_; }
    bool Has(std::string_view key) const { return Json::Has(fields_, key); }
    float Float(std::string_view key, float def = 0.0f) const { return Json::GetFloat(fields_, key, def); }
    int Int(std::string_view key, int def = 0) const { return Json::GetInt(fields_, key, def); }
    bool Bool(std::string_view key, bool def = false) const { return Json::GetBool(fields_, key, def); }
    std::string String(std::string_view key, const std::string& def = "") const {
        return Json::GetString(fields_, key, def);
    }
    // [x, y, z] or {"x":..,"y":..,"z":..}; missing parts read as 0 (or def when absent).
    Vector3 Vector(std::string_view key, Vector3 def = {}) const;
    // "RRGGBB" / "RRGGBBAA" text or [r, g, b, a] floats 0..1.
    Color ColorValue(std::string_view key, Color def = Color::White()) const;

    // An object of the template named by a path in this field; nullptr when absent.
    GameObject* Object(std::string_view key) const;
    template <typename T>
    T* Get(std::string_view key) const {
        GameObject* o = Object(key);
        return o ? o->GetComponent<T>() : nullptr;
    }
    GameObject& root() const { return root_; }
    GameObject& self() const { return self_; }

    static Vector3 ReadVector(const Json::Value& v, Vector3 def = {});
    static Color ReadColor(const Json::Value& v, Color def = Color::White());

private:
    const Json::Value& fields_;
    GameObject& root_;
    GameObject& self_;
};

}  // namespace engine
