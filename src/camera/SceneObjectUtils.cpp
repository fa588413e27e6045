/*
 * Maps a layer name to its number through a fixed table and gives that number to an object and
 * everything below it.
 */
#include "camera/SceneObjectUtils.h"

#include <array>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"

int SceneObjectUtils::NameToLayer(std::string_view name) {
    // The numbers are not consecutive (3, 6 and 7 have no name here), so each is stored beside its
    // name and not taken from its position.
    static constexpr std::array<std::pair<std::string_view, int>, 10> layers = {{{"Default", 0},
                                                                                {"TransparentFX", 1},
                                                                                {"Ignore Raycast", 2},
                                                                                {"Water", 4},
                                                                                {"UI", 5},
                                                                                {"Background", 8},
                                                                                {"Level", 9},
                                                                                {"Manual", 10},
                                                                                {"Editor", 11},
                                                                                {"Windows", 12}}};
    for (const auto& [n, layer] : layers)
        if (n == name) return layer;
    // Names must match exactly, case included; -1 means unknown.
    return -1;
}

namespace {
void SetLayer(engine::GameObject* o, int layer) {
    o->SetLayer(layer);
    // Depth first; an object without children ends the recursion.
    for (engine::GameObject* c : o->children()) SetLayer(c, layer);
}
}  // namespace

bool SceneObjectUtils::ChangeLayersRecursively(engine::GameObject* object, std::string_view layerName) {
    int layer = NameToLayer(layerName);
    if (!object) return false;
    // Checked before the tree is touched, so an unknown name changes no layer. A null object has
    // already returned false without a warning.
    if (layer < 0) {
        engine::Log::Warn("Layers", "no layer named \"{}\"", layerName);
        return false;
    }
    SetLayer(object, layer);
    return true;
}
