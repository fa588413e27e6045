/*
 * Keeps one On/Off state that decides both whether a runner gets a next node and which pictures
 * show. Reset and Switch set the state and then call UpdateState, so code that writes the state
 * directly must do the same.
 */
#include "runtime/InputNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "level/NodeInfo.h"
#include "runtime/NodeFlash.h"

TIBERON_COMPONENT(InputNode);

void InputNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    offImage = fields.Object("offImage");
    onImage = fields.Object("onImage");
    flash = fields.Get<NodeFlash>("flash");
    flashOffImage = fields.Object("flashOffImage");
    flashOnImage = fields.Object("flashOnImage");
}

void InputNode::Reset() {
    // Only the text "1" opens the input; another value, or a node without info, starts Off.
    state = info() && info()->value == "1" ? InputState::On : InputState::Off;
    UpdateState();
}

Node* InputNode::GetNextNode() { return state == InputState::On ? NextNodeAt(0) : nullptr; }

void InputNode::Switch(bool animated) {
    state = state == InputState::On ? InputState::Off : InputState::On;
    UpdateState();
    if (animated) FlashOf(flash);
}

void InputNode::UpdateState() {
    const bool on = state == InputState::On;
    SetShown(onImage, on);
    SetShown(flashOnImage, on);
    SetShown(offImage, !on);
    SetShown(flashOffImage, !on);
}
