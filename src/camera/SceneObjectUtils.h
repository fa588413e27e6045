#pragma once
// SceneObjectUtils: helpers over scene object trees. Drawing layers are named; cameras choose
// the layers they draw (the manual window draws its level on a layer of its own).
#include <string_view>

namespace engine {
class GameObject;
}

class SceneObjectUtils {
public:
    // The layer number of a name; -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    // Puts the object and all its descendants, depth first, on the named layer; an unknown
    // name changes nothing and returns false.
    static bool ChangeLayersRecursively(engine::GameObject* object, std::string_view layerName);
};
