#include "editor/EditorNodeWrapper.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "runtime/Node.h"

TIBERON_COMPONENT(EditorNodeWrapper);

void EditorNodeWrapper::Awake() { node = gameObject()->GetComponent<Node>(); }
