#pragma once
// NodeButton: makes a node object a button: a press flashes it and raises OnPress.
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"

class NodeFlash;
namespace engine {
class TemplateFields;
}

class NodeButton : public engine::Component, public engine::PointerHandler {
public:
    engine::CallbackList<NodeButton&> OnPress;
    engine::Ref<NodeFlash> flash;

    // The pointer pressed this button (the input layer's tap).
    void Press();
    bool HandlesPress() const override { return true; }
    void OnPointerDown(engine::PointerEventData&) override { Press(); }
    void LoadFields(const engine::TemplateFields& fields) override;
};
