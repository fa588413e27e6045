#pragma once
// TemplateFields: the fields of one component in a template, with the reading rules of
// engine::Json and references to other objects of the same template by path from the
// template's root ("" is the root, "Body/Flash" a descendant).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Vector3.h"

namespace engine {

// FieldIndex: the members of one JSON object in a flat list, made once (templates keep one per
// component) so that reading a field by name costs a short scan instead of a map search; most
// names a component asks for are absent, and those are nearly always turned away by a mask of
// the names' shapes without looking at any. The object must outlive the index and not change.
class FieldIndex {
public:
    FieldIndex() = default;
    explicit FieldIndex(const Json::Value& obj) { Build(obj); }
    void Build(const Json::Value& obj);
    // The same answer as Json::Find(obj, key).
    const Json::Value* Find(std::string_view key) const {
        if (!(mask_ & Bit(key))) return nullptr;
        if (!entries_.empty()) {
            for (const Entry& e : entries_)
                if (e.size == key.size() && std::char_traits<char>::compare(e.key, key.data(), key.size()) == 0)
                    return e.value;
            return nullptr;
        }
        return Json::Find(*obj_, key);  // a large object: the map's own search
    }

private:
    static constexpr size_t kMaxFlat = 24;
    struct Entry {
        const char* key;
        size_t size;
        const Json::Value* value;
    };
    static std::uint64_t Bit(std::string_view key) {
        const size_t n = key.size();
        if (n == 0) return 1;
        const unsigned h = static_cast<unsigned>(n) * 5u + static_cast<unsigned char>(key[0]) * 3u +
                           static_cast<unsigned char>(key[n - 1]);
        return std::uint64_t{1} << (h & 63u);
    }

    const Json::Value* obj_ = nullptr;
    std::vector<Entry> entries_;
    std::uint64_t mask_ = 0;
};

class TemplateFields {
public:
    TemplateFields(const Json::Value& fields, GameObject& root, GameObject& self)
        : fields_(fields), root_(root), self_(self) {}
    // With the fields' index (made by FieldIndex from `fields`).
    TemplateFields(const Json::Value& fields, const FieldIndex& index, GameObject& root, GameObject& self)
        : fields_(fields), index_(&index), root_(root), self_(self) {}

    const Json::Value& json() const { return fields_; }
    // The member named `key`, or nullptr (as Json::Find on json()).
    const Json::Value* Find(std::string_view key) const {
        return index_ ? index_->Find(key) : Json::Find(fields_, key);
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    float Float(std::string_view key, float def = 0.0f) const {
        const Json::Value* v = Find(key);
        return v ? Json::AsFloat(*v, def) : def;
    }
    int Int(std::string_view key, int def = 0) const {
        const Json::Value* v = Find(key);
        return v ? Json::AsInt(*v, def) : def;
    }
    bool Bool(std::string_view key, bool def = false) const {
        const Json::Value* v = Find(key);
        return v ? Json::AsBool(*v, def) : def;
    }
    std::string String(std::string_view key, const std::string& def = "") const {
        const Json::Value* v = Find(key);
        return v ? Json::AsString(*v, def) : def;
    }
    // target = String(key, target), without copying target when the field is absent.
    void StringInto(std::string_view key, std::string& target) const {
        const Json::Value* v = Find(key);
        if (!v) return;
        if (v->is_string())
            target = v->get_ref<const std::string&>();
        else
            target = Json::AsString(*v, target);
    }
    // The member if it is an array, else a shared empty one (as Json::GetArray on json()).
    const Json::Value& Array(std::string_view key) const {
        const Json::Value* v = Find(key);
        return (v && v->is_array()) ? *v : Json::EmptyArray();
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
    const FieldIndex* index_ = nullptr;
    GameObject& root_;
    GameObject& self_;
};

}  // namespace engine
