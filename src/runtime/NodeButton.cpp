/*
 * Handles a press in two steps: it restarts the optional flash, then calls the OnPress listeners
 * with this button.
 */
#include "runtime/NodeButton.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "runtime/NodeFlash.h"

TIBERON_COMPONENT(NodeButton);

void NodeButton::LoadFields(const engine::TemplateFields& fields) { flash = fields.Get<NodeFlash>("flash"); }

void NodeButton::Press() {
    if (NodeFlash* f = flash.get()) f->Flash(0.0f);
    OnPress.Invoke(*this);
}
