#pragma once
// Templates: loading and instantiating templates (prefabs) by resource path, for example
// "Game/Skin1/Nodes/BeginNode". Loaded templates are cached by path for the whole run. A missing
// or broken template gives nullptr and one log line; an unknown component type inside one is
// skipped with a warning.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Template.h"

namespace engine {

class GameObject;

class Templates {
public:
    // nullptr when the resource is missing or not a valid template.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // A template from text (tests, generated content); nullptr when invalid.
    static std::shared_ptr<const Template> FromText(std::string_view text, std::string path = "<text>");
    // Builds the object tree under `parent`: every component is created, its fields loaded,
    // then the tree is awoken top-down (Awake, OnEnable). Returns the root, or nullptr.
    static GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // The same, without the components that the given factories make (as if the template did
    // not list them; nullptr entries are ignored). For callers that would destroy those parts
    // before they could do anything.
    static GameObject* Instantiate(const Template& tmpl, GameObject* parent,
                                   std::initializer_list<ComponentRegistry::Factory> leaveOut);
    static void ClearCache();

private:
    struct Pending;
    static GameObject* Build(const TemplateNode& node, GameObject* parent, const std::string& path,
                             std::vector<Pending>& pending, std::initializer_list<ComponentRegistry::Factory> leaveOut);
};

}  // namespace engine
