#pragma once
// EditorNodeWrapper: the editor's handle on a node object. It tells the editor when the node
// is pressed, dragged and released.
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class Node;

class EditorNodeWrapper : public engine::Component {
public:
    engine::CallbackList<EditorNodeWrapper&> OnPress;
    engine::CallbackList<EditorNodeWrapper&> OnRelease;
    engine::CallbackList<EditorNodeWrapper&> OnDrag;

    engine::Ref<Node> node;

protected:
    void Awake() override;
};
