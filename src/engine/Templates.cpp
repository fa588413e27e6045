#include "engine/Templates.h"

#include <map>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"

namespace engine {
namespace {
constexpr const char* kTag = "Templates";

std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
    return cache;
}

struct Pending {
    Component* component;
    GameObject* object;
    const Json::Value* fields;
};

GameObject* Build(const Json::Value& desc, GameObject* parent, const std::string& path, std::vector<Pending>& pending,
                  int depth) {
    if (depth > 64) {
        Log::Error(kTag, "template \"{}\" nests too deep", path);
        return nullptr;
    }
    GameObject* obj = GameObject::Create(Json::GetString(desc, "name", "Object"), parent);
    if (const auto* p = Json::Find(desc, "position")) obj->SetLocalPosition(TemplateFields::ReadVector(*p));
    obj->SetLocalRotation(Json::GetFloat(desc, "rotation"));
    if (const auto* s = Json::Find(desc, "scale")) obj->SetLocalScale(TemplateFields::ReadVector(*s, Vector3::One()));
    obj->SetLayer(Json::GetInt(desc, "layer"));
    obj->SetTag(Json::GetString(desc, "tag"));
    for (const auto& c : Json::GetArray(desc, "components")) {
        std::string type = Json::GetString(c, "type");
        auto comp = ComponentRegistry::Create(type);
        if (!comp) {
            Log::Warn(kTag, "template \"{}\": unknown component type \"{}\" skipped", path, type);
            continue;
        }
        if (Json::Has(c, "enabled")) comp->SetEnabled(Json::GetBool(c, "enabled", true));
        Component* raw = obj->Attach(std::move(comp), /*awaken=*/false);
        pending.push_back({raw, obj, &c});
    }
    for (const auto& ch : Json::GetArray(desc, "children")) Build(ch, obj, path, pending, depth + 1);
    return obj;
}

void SetActiveQuietly(GameObject* obj, const Json::Value& desc) {
    // Inactive flags are applied before anything is awoken, so OnEnable only reaches live parts.
    if (!Json::GetBool(desc, "active", true)) obj->SetActive(false);
    const auto& kids = Json::GetArray(desc, "children");
    for (size_t i = 0; i < kids.size() && i < obj->children().size(); ++i) SetActiveQuietly(obj->children()[i], kids[i]);
}
}  // namespace

std::shared_ptr<const Template> Templates::FromText(std::string_view text, std::string path) {
    auto parsed = Json::Parse(text);
    if (!parsed.ok || !parsed.value.is_object()) {
        Log::Error(kTag, "template \"{}\" is not a JSON object: {}", path, parsed.ok ? "wrong shape" : parsed.error);
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path = std::move(path);
    t->root = std::move(parsed.value);
    return t;
}

std::shared_ptr<const Template> Templates::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Template> t;
    if (auto text = Resources::LoadText(path)) t = FromText(*text, std::string(path));
    cache.emplace(std::string(path), t);  // misses are remembered too: logged once
    return t;
}

GameObject* Templates::Instantiate(const Template& tmpl, GameObject* parent) {
    std::vector<Pending> pending;
    GameObject* root = Build(tmpl.root, parent, tmpl.path, pending, 0);
    if (!root) return nullptr;
    SetActiveQuietly(root, tmpl.root);
    for (auto& p : pending) p.component->LoadFields(TemplateFields(*p.fields, *root, *p.object));
    for (auto& p : pending) p.object->Awaken(*p.component);
    return root;
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    auto t = Load(path);
    return t ? Instantiate(*t, parent) : nullptr;
}

void Templates::ClearCache() { Cache().clear(); }

}  // namespace engine

