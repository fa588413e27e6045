/*
 * Publishes the factory in Init and withdraws it on destroy, unless another has taken its place.
 */
#include "editor/EditorItemsFactory.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(EditorItemsFactory);

void EditorItemsFactory::Init() {
    RoutineItemsFactory::Init();
    instance_ = this;
}

void EditorItemsFactory::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}
