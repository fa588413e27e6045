/*
 * Keeps a two-way switch as one direction value that both the routing and the pictures read. Reset
 * takes it from the level record and Switch turns it over; both then call UpdateDirection, so the
 * images match the link GetNextNode returns.
 */
#include "runtime/ConditionNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "level/NodeInfo.h"
#include "runtime/NodeFlash.h"

TIBERON_COMPONENT(ConditionNode);

void ConditionNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    leftImage = fields.Object("leftImage");
    rightImage = fields.Object("rightImage");
    flash = fields.Get<NodeFlash>("flash");
    flashLeftImage = fields.Object("flashLeftImage");
    flashRightImage = fields.Object("flashRightImage");
}

void ConditionNode::Reset() {
    // Only the value "r" starts the fork to the right; another value, or no record, gives left.
    direction = info() && info()->value == "r" ? ConditionDirection::Right : ConditionDirection::Left;
    UpdateDirection();
}

Node* ConditionNode::GetNextNode() { return NextNodeAt(direction == ConditionDirection::Right ? 1 : 0); }

void ConditionNode::Switch(bool animated) {
    direction = direction == ConditionDirection::Right ? ConditionDirection::Left : ConditionDirection::Right;
    UpdateDirection();
    if (animated) FlashOf(flash);
}

void ConditionNode::UpdateDirection() {
    const bool right = direction == ConditionDirection::Right;
    SetShown(leftImage, !right);
    SetShown(flashLeftImage, !right);
    SetShown(rightImage, right);
    SetShown(flashRightImage, right);
}
