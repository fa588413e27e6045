/*
 * Parses JSON templates, keeps them in a cache by path, and makes object trees from them. Loading
 * compiles the JSON into TemplateNode descriptions once; instantiating walks those descriptions
 * instead of the raw tree. An instance is made in three passes: Build creates all objects and
 * attaches their components asleep, then the components load their fields, then they are awoken.
 * The pending list carries the components from the first pass to the other two.
 */
#include "engine/Templates.h"

#include <algorithm>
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
constexpr int kMaxDepth = 64;

// The transparent comparator lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
    return cache;
}

// Reads one object description with the same rules (and defaults) as reading it at every
// instantiation would.
void Compile(const Json::Value& desc, TemplateNode& node, int depth) {
    // The root is depth 0, so depths 0 to 64 are compiled and a node at 65 is only marked. Its
    // objectCount drops to 0 because nothing will be made for it.
    if (depth > kMaxDepth) {
        node.tooDeep = true;
        node.objectCount = 0;
        return;
    }
    node.name = Json::GetString(desc, "name", "Object");
    if (const auto* p = Json::Find(desc, "position")) node.position = TemplateFields::ReadVector(*p);
    node.rotation = Json::GetFloat(desc, "rotation");
    if (const auto* s = Json::Find(desc, "scale")) node.scale = TemplateFields::ReadVector(*s, Vector3::One());
    node.layer = Json::GetInt(desc, "layer");
    node.tag = Json::GetString(desc, "tag");
    node.active = Json::GetBool(desc, "active", true);
    const auto& components = Json::GetArray(desc, "components");
    node.components.reserve(components.size());
    for (const auto& c : components) {
        auto& d = node.components.emplace_back();
        d.type = Json::GetString(c, "type");
        // May be null for a type not registered yet; Build then looks it up again for each
        // instance.
        d.factory = ComponentRegistry::Find(d.type);
        // When "enabled" is absent the value stays -1, and Build leaves the component's own
        // initial state alone.
        if (Json::Has(c, "enabled")) d.enabled = Json::GetBool(c, "enabled", true) ? 1 : 0;
        d.fields = &c;
        d.index.Build(c);
    }
    node.componentCount = node.components.size();
    const auto& children = Json::GetArray(desc, "children");
    node.children.resize(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        Compile(children[i], node.children[i], depth + 1);
        // Counts roll up from the leaves: a node with 2 components whose only child has 3 ends
        // with componentCount 5, which Instantiate uses to reserve its pending list.
        node.objectCount += node.children[i].objectCount;
        node.componentCount += node.children[i].componentCount;
    }
}
}  // namespace

// An attached component still waiting for its fields and awakening. The pointers own nothing, and
// desc points into the template, which must therefore outlive the instantiation.
struct Templates::Pending {
    Component* component;
    GameObject* object;
    const TemplateNode::ComponentDesc* desc;
};

GameObject* Templates::Build(const TemplateNode& node, GameObject* parent, const std::string& path,
                             std::vector<Pending>& pending, std::initializer_list<ComponentRegistry::Factory> leaveOut) {
    if (node.tooDeep) {
        Log::Error(kTag, "template \"{}\" nests too deep", path);
        return nullptr;
    }
    GameObject* obj = GameObject::Create(node.name, parent);
    obj->SetLocalPosition(node.position);
    obj->SetLocalRotation(node.rotation);
    obj->SetLocalScale(node.scale);
    obj->SetLayer(node.layer);
    if (!node.tag.empty()) obj->SetTag(node.tag);
    // Inactive flags are applied before anything is awoken, so OnEnable only reaches live parts.
    if (!node.active) obj->SetActive(false);
    obj->components_.reserve(node.components.size());
    obj->children_.reserve(node.children.size());
    for (const auto& d : node.components) {
        const ComponentRegistry::Factory* factory = d.factory ? d.factory : ComponentRegistry::Find(d.type);
        // Left-out types are matched by factory and skipped before construction, so they cause no
        // warning and never reach the pending list.
        if (factory && leaveOut.size() && std::find(leaveOut.begin(), leaveOut.end(), *factory) != leaveOut.end())
            continue;
        auto comp = factory ? (*factory)() : nullptr;
        if (!comp) {
            Log::Warn(kTag, "template \"{}\": unknown component type \"{}\" skipped", path, d.type);
            continue;
        }
        if (d.enabled >= 0) comp->SetEnabled(d.enabled != 0);
        // The object takes ownership here, so the raw pointer is kept for the later passes.
        Component* raw = obj->Attach(std::move(comp), /*awaken=*/false);
        pending.push_back({raw, obj, &d});
    }
    // A child that nests too deep returns nullptr, which is ignored: that branch is dropped and
    // the rest of the tree is still built. Components are queued parent first, in JSON order.
    for (const auto& ch : node.children) Build(ch, obj, path, pending, leaveOut);
    return obj;
}

std::shared_ptr<const Template> Templates::FromText(std::string_view text, std::string path) {
    auto parsed = Json::Parse(text);
    if (!parsed.ok || !parsed.value.is_object()) {
        Log::Error(kTag, "template \"{}\" is not a JSON object: {}", path, parsed.ok ? "wrong shape" : parsed.error);
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path = std::move(path);
    t->root = std::move(parsed.value);
    // Compiled from t->root rather than parsed.value, because the descriptions keep pointers into
    // the JSON they were read from.
    Compile(t->root, t->compiled, 0);
    return t;
}

// The cache key is the path exactly as given, so "a" and "a.json" are separate entries even when
// they lead to the same file. A cached result stays in use after Resources::SetRoot until
// ClearCache is called.
std::shared_ptr<const Template> Templates::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Template> t;
    if (auto text = Resources::LoadText(path)) t = FromText(*text, std::string(path));
    cache.emplace(std::string(path), t);  // misses are remembered too: logged once
    return t;
}

GameObject* Templates::Instantiate(const Template& tmpl, GameObject* parent) { return Instantiate(tmpl, parent, {}); }

GameObject* Templates::Instantiate(const Template& tmpl, GameObject* parent,
                                   std::initializer_list<ComponentRegistry::Factory> leaveOut) {
    std::vector<Pending> pending;
    pending.reserve(tmpl.compiled.componentCount);
    GameObject* root = Build(tmpl.compiled, parent, tmpl.path, pending, leaveOut);
    if (!root) return nullptr;
    // Runs only after the whole tree exists, so a field may name an object that comes later in the
    // template. The TemplateFields is a temporary, so a component must not keep a reference to it.
    for (auto& p : pending) p.component->LoadFields(TemplateFields(*p.desc->fields, p.desc->index, *root, *p.object));
    // A separate loop, so that no component is awoken before the others have read their fields.
    for (auto& p : pending) p.object->Awaken(*p.component);
    return root;
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    // The local shared_ptr keeps the template alive for the whole call, even if a component being
    // awoken clears the cache.
    auto t = Load(path);
    return t ? Instantiate(*t, parent) : nullptr;
}

// Templates still held by callers survive; remembered misses are forgotten, so the next Load tries
// the file again.
void Templates::ClearCache() { Cache().clear(); }

}  // namespace engine
