#pragma once
// Template: a parsed object tree from a template resource, ready to be instantiated many times.
// Format (JSON):
//   { "name": "BeginNode", "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//     "active": true, "layer": 0, "tag": "",
//     "components": [ { "type": "BeginNode", "inDistanceX": 0.45, "body": "Body" } ],
//     "children": [ { "name": "Body", "components": [ { "type": "SpriteRenderer", ... } ] } ] }
// Component fields are read by the component's LoadFields; strings naming objects are paths
// from the template's root.
#include <string>

#include "engine/Json.h"

namespace engine {

struct Template {
    std::string path;   // resource path it came from (for messages)
    Json::Value root;   // the root object description
};

}  // namespace engine
