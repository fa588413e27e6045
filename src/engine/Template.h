#pragma once
// Template: a parsed object tree from a template resource, ready to be instantiated many times.
// Format (JSON):
//   { "name": "BeginNode", "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//     "active": true, "layer": 0, "tag": "",
//     "components": [ { "type": "BeginNode", "inDistanceX": 0.45, "body": "Body" } ],
//     "children": [ { "name": "Body", "components": [ { "type": "SpriteRenderer", ... } ] } ] }
// Component fields are read by the component's LoadFields; strings naming objects are paths
// from the template's root.
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/TemplateFields.h"
#include "engine/Vector3.h"

namespace engine {

// The description of a template read once, when it is loaded: every object's own fields with
// their defaults applied, and every component's type found in the registry, so that making an
// instance looks nothing up by name. It points into the template's JSON.
struct TemplateNode {
    struct ComponentDesc {
        std::string type;
        const ComponentRegistry::Factory* factory = nullptr;  // nullptr: unknown when loaded
        int enabled = -1;                                      // -1: not given
        const Json::Value* fields = nullptr;
        FieldIndex index;
    };
    std::string name;
    Vector3 position;
    float rotation = 0.0f;
    Vector3 scale = Vector3::One();
    int layer = 0;
    std::string tag;
    bool active = true;
    bool tooDeep = false;  // nested past the limit: instantiating it logs and makes nothing
    std::vector<ComponentDesc> components;
    std::vector<TemplateNode> children;
    size_t objectCount = 1;     // in this subtree
    size_t componentCount = 0;  // in this subtree
};

struct Template {
    Template() = default;
    Template(const Template&) = delete;  // `compiled` points into `root`
    Template& operator=(const Template&) = delete;

    std::string path;   // resource path it came from (for messages)
    Json::Value root;   // the root object description
    TemplateNode compiled;  // made from `root` by Templates when loaded
};

}  // namespace engine
