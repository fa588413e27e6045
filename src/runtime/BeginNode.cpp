/*
 * Extends a node with a flash that is bound from the template and triggered by each runner's
 * arrival.
 */
#include "runtime/BeginNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "runtime/NodeFlash.h"

TIBERON_COMPONENT(BeginNode);

void BeginNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    flash = fields.Get<NodeFlash>("flash");
}

void BeginNode::DoAction(Enemy&) { FlashOf(flash); }
