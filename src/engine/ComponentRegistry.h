#pragma once
// ComponentRegistry: component types by name, so that templates can create them.
// Register a type once, in its own .cpp:  TIBERON_COMPONENT(SpriteRenderer);
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <typename T>
    static bool Register(const std::string& name) {
        Factories()[name] = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return true;
    }
    // nullptr when no type has that name.
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name) { return Factories().count(name) > 0; }
    static std::vector<std::string> Names();
    // The registry's slot for a name, looked up once by callers that create the same type many
    // times (templates); nullptr when no type has that name. The slot stays valid for the run
    // and follows a later registration under the same name.
    static const Factory* Find(const std::string& name);

private:
    static std::map<std::string, Factory>& Factories();
};

}  // namespace engine

#define TIBERON_COMPONENT_CONCAT2(a, b) a##b
#define TIBERON_COMPONENT_CONCAT(a, b) TIBERON_COMPONENT_CONCAT2(a, b)
#define TIBERON_COMPONENT(Type)                                                         \
    [[maybe_unused]] static const bool TIBERON_COMPONENT_CONCAT(registered_, __LINE__) = \
        ::engine::ComponentRegistry::Register<Type>(#Type)
#define TIBERON_COMPONENT_NAMED(Type, Name)                                             \
    [[maybe_unused]] static const bool TIBERON_COMPONENT_CONCAT(registered_, __LINE__) = \
        ::engine::ComponentRegistry::Register<Type>(Name)
