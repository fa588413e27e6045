/*
 * Maps type names to factory functions, with Create built on Find.
 */
#include "engine/ComponentRegistry.h"

namespace engine {

std::map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Factories() {
    // A function-local static is built on first use, so registrations running during static
    // initialisation find a ready map whatever the order of the .cpp files.
    static std::map<std::string, Factory> factories;
    return factories;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    const Factory* f = Find(name);
    return f ? (*f)() : nullptr;
}

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& name) {
    auto& f = Factories();
    auto it = f.find(name);
    // An entry holding a null factory counts as missing.
    return it == f.end() || !it->second ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Factories()) out.push_back(name);
    return out;
}

}  // namespace engine
