/*
 * On arrival, fires the routine's completion for the runner if the routine still exists, then
 * plays the flash either way.
 */
#include "runtime/EndNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "runtime/NodeFlash.h"
#include "runtime/Routine.h"

TIBERON_COMPONENT(EndNode);

void EndNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    flash = fields.Get<NodeFlash>("flash");
}

void EndNode::DoAction(Enemy& runner) {
    if (Routine* r = routine.get()) r->FireComplete(runner);
    FlashOf(flash);
}
