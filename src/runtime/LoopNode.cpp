/*
 * Steers runners either into the loop body or out of it, by a count or by a switch. Reset reads
 * the mode from the node record; after that DoAction and Switch change the direction, and
 * GetNextNode turns it into link 0 or 1. Changes pass through UpdateDirection, which copies the
 * state to the pictures and to their flash twins before a flash starts. Creating or arranging
 * paths also turns the skip arrows towards the exit.
 */
#include "runtime/LoopNode.h"

#include <string>

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/TextMesh.h"
#include "level/NodeInfo.h"
#include "runtime/NodeFlash.h"
#include "runtime/ValueParsing.h"

TIBERON_COMPONENT(LoopNode);

// Every reference loaded here is optional, as its users test it for null.
void LoopNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    nextImage = fields.Object("nextImage");
    skipImage = fields.Object("skipImage");
    valueObject = fields.Object("valueObject");
    valueText = fields.Get<engine::TextMesh>("valueText");
    flash = fields.Get<NodeFlash>("flash");
    flashNextImage = fields.Object("flashNextImage");
    flashSkipImage = fields.Object("flashSkipImage");
    flashValue = fields.Get<NodeFlash>("flashValue");
    flashValueText = fields.Get<engine::TextMesh>("flashValueText");
}

void LoopNode::Reset() {
    const std::string v = info() ? info()->value : std::string();
    if (v == "n" || v == "s") {
        type = LoopType::Switched;
        direction = v == "n" ? LoopDirection::Next : LoopDirection::Skip;
    } else {
        // A count that does not read as an integer counts as 0: the loop is skipped.
        const int c = ValueParsing::ParseInt(v).value_or(0);
        type = LoopType::Counter;
        maxValue = value = c;
        direction = c == 0 ? LoopDirection::Skip : LoopDirection::Next;
    }
    SetShown(valueObject, type == LoopType::Counter);
    UpdateDirection();
}

Node* LoopNode::GetNextNode() { return NextNodeAt(direction == LoopDirection::Skip ? 1 : 0); }

// The count drops only while the direction is Next. With a count of 2 and the next node asked for
// before this call, the first two arrivals enter the body (2 to 1, 1 to 0) and the third leaves.
void LoopNode::DoAction(Enemy&) {
    if (type != LoopType::Counter) return;
    const int oldValue = value;
    const LoopDirection oldDirection = direction;
    if (direction == LoopDirection::Next) {
        --value;
        if (value <= 0) direction = LoopDirection::Skip;
    }
    UpdateDirection();
    if (value != oldValue && flashValue) {
        FlashOf(flashValue);
        PlaySoundFX(SoundFX::LoopCountdown);
    }
    if (direction != oldDirection) FlashOf(flash);
}

void LoopNode::Switch(bool animated) {
    direction = direction == LoopDirection::Next ? LoopDirection::Skip : LoopDirection::Next;
    UpdateDirection();
    if (animated) {
        FlashOf(flash);
        PlaySoundFX(SoundFX::ActionSwitch);
    }
}

void LoopNode::UpdateDirection() {
    const std::string text = std::to_string(value);
    if (engine::TextMesh* t = valueText.get()) t->text = text;
    if (engine::TextMesh* t = flashValueText.get()) t->text = text;
    const bool next = direction == LoopDirection::Next;
    const bool skip = direction == LoopDirection::Skip;
    SetShown(nextImage, next);
    SetShown(flashNextImage, next);
    SetShown(skipImage, skip);
    SetShown(flashSkipImage, skip);
}

void LoopNode::CreatePathes() {
    Node::CreatePathes();
    // NextNodeAt(1) is empty until the base call has filled nextNodes, so this must come second.
    PointSkipArrows();
}

void LoopNode::ArrangePathes() {
    Node::ArrangePathes();
    PointSkipArrows();
}

void LoopNode::PointSkipArrows() {
    // The skip arrow shows where a runner leaves the loop, so it points along the exit (link
    // 1) whatever the node's flip, in a mirrored routine or not. The pictures point along
    // their own x axis; one that points away from the exit is turned round.
    Node* exit = NextNodeAt(1);
    if (!exit) return;
    const engine::Vector3 from = gameObject()->position();
    const engine::Vector3 way = exit->gameObject()->position() - from;
    for (const engine::Ref<engine::GameObject>& picture : {skipImage, flashSkipImage}) {
        engine::GameObject* p = picture.get();
        if (!p) continue;
        // Subtracting the transformed origin leaves only the direction, with the rotation and
        // mirroring of the parents included.
        const engine::Vector3 points = p->TransformPoint(engine::Vector3(1.0f, 0.0f, 0.0f)) - p->TransformPoint(engine::Vector3::Zero());
        // The sign of the dot product decides: way (2, 0) and points (-1, 0) give -2, so the
        // picture is turned; a right angle gives 0 and leaves it.
        if (points.x * way.x + points.y * way.y >= 0.0f) continue;
        const engine::Vector3 s = p->localScale();
        p->SetLocalScale(engine::Vector3(-s.x, s.y, s.z));
    }
}
