/*
 * Turns a node record into a placed object with links to other nodes, and supplies the defaults
 * that node kinds override. SetInfo sizes nextNodes and pathes to the record's links, and the two
 * stay parallel: index i in both is link i. CreatePathes then looks the targets up by id in the
 * routine, so the target nodes must already be there. Arrange lays out the line of one link, from
 * the record when it is created and from live positions later. Taps come in through OnPointerDown
 * and go on to the virtual OnTap.
 */
#include "runtime/Node.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "level/NodeInfo.h"
#include "runtime/Game.h"
#include "runtime/NodeFlash.h"
#include "runtime/NodePath.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"

using engine::Vector3;

TIBERON_COMPONENT(Node);

void Node::LoadFields(const engine::TemplateFields& fields) {
    body = fields.Object("body");
    inDistanceX = fields.Float("inDistanceX", inDistanceX);
    inDistanceY = fields.Float("inDistanceY", inDistanceY);
    outDistanceX = fields.Float("outDistanceX", outDistanceX);
    outDistanceY = fields.Float("outDistanceY", outDistanceY);
}

void Node::Awake() {
    // Kept before any flip is applied: UpdateRotation sets the scale from this base each time, so
    // repeated calls do not add up.
    if (engine::GameObject* b = body.get()) initScale = b->localScale();
}

void Node::SetInfo(NodeInfo* info) {
    info_ = info;
    if (!info) return;
    nextNodes.assign(info->nextNodes.size(), {});
    pathes.assign(info->nextNodes.size(), {});
    // The record's y grows downwards: a y of 2 becomes -2 here.
    gameObject()->SetLocalPosition(Vector3(info->x, -info->y, 0.0f));
    UpdateRotation();
}

void Node::UpdateRotation() {
    engine::GameObject* b = body.get();
    if (!b || !info_) return;
    b->SetLocalRotation(info_->rotation);
    // A mirrored copy turns the other way round (its record says so) and, for a turned or
    // upside-down picture, is flipped as well: so its picture is the mirror image of its
    // source's, and a flag or an arrow reads the same way as the mirrored paths around it.
    const Vector3 turned = info_->mirrored ? Vector3(-initScale.x, initScale.y, initScale.z) : initScale;
    switch (info_->flip) {
        case NodeFlip::Default: b->SetLocalScale(initScale); break;
        case NodeFlip::TurnLeft:
            b->SetLocalRotation(90.0f);
            b->SetLocalScale(turned);
            break;
        case NodeFlip::TurnRight:
            b->SetLocalRotation(-90.0f);
            b->SetLocalScale(turned);
            break;
        case NodeFlip::Turn180:
            b->SetLocalRotation(180.0f);
            b->SetLocalScale(turned);
            break;
        case NodeFlip::FlipHorizontal: b->SetLocalScale(Vector3(-initScale.x, initScale.y, initScale.z)); break;
        // With an initScale of (1, 1, 1) this gives (1, -1, 1), or (-1, -1, 1) for a mirrored
        // record.
        case NodeFlip::FlipVertical: b->SetLocalScale(Vector3(turned.x, -initScale.y, initScale.z)); break;
        default: break;
    }
}

void Node::CreatePathes() {
    for (size_t i = 0; i < nextNodes.size(); ++i) CreatePath(static_cast<int>(i));
}

void Node::CreatePath(int index) {
    if (!info_ || index < 0 || static_cast<size_t>(index) >= info_->nextNodes.size()) return;
    Routine* r = routine.get();
    if (!r) return;
    Node* target = r->GetNodeById(info_->nextNodes[static_cast<size_t>(index)].id);
    if (!target) return;
    Game* game = GetGame();
    RoutineItemsFactory* factory = game ? game->routineItemsFactory.get() : nullptr;
    NodePath* path = factory ? factory->GetNodePath(*this, index) : nullptr;
    // Stored before the path is checked, so that GetNextNode still works when no line could be
    // made.
    nextNodes[static_cast<size_t>(index)] = target;
    if (!path) return;  // the run goes on without the drawn line
    pathes[static_cast<size_t>(index)] = path;
    Arrange(index, true);
}

void Node::Arrange(int index, bool fromInfo) {
    NodePath* path = pathes[static_cast<size_t>(index)].get();
    Node* target = nextNodes[static_cast<size_t>(index)].get();
    if (!path || !target) return;
    path->fromNode = this;
    path->toNode = target;
    const Vector3 from = gameObject()->localPosition();
    const Vector3 to = target->gameObject()->localPosition();
    path->toPos = to - from;
    path->showArrow = info_->nextNodes[static_cast<size_t>(index)].pathEndType == PathEndType::Arrow;
    // Nodes with different x use the X distances, nodes straight above one another the Y ones. The
    // test is exact, so at creation it compares the record's values rather than positions.
    const bool slanted = fromInfo ? (target->info_->x != info_->x) : (to.x != from.x);
    path->outDistance = slanted ? outDistanceX : outDistanceY;
    path->inDistance = slanted ? target->inDistanceX : target->inDistanceY;
    path->Arrange();
}

void Node::ArrangePathes() {
    for (size_t i = 0; i < pathes.size(); ++i) Arrange(static_cast<int>(i), false);
}

void Node::RemovePath(int index) {
    if (index < 0 || static_cast<size_t>(index) >= nextNodes.size()) return;
    // The slot is emptied, not erased, so the links after it keep their index: without link 0,
    // link 1 is still link 1.
    nextNodes[static_cast<size_t>(index)].Reset();
    if (NodePath* path = pathes[static_cast<size_t>(index)].get()) {
        path->fromNode.Reset();
        path->toNode.Reset();
        engine::GameObject::Destroy(path->gameObject());
    }
    pathes[static_cast<size_t>(index)].Reset();
}

void Node::DoAction(Enemy&) {}
void Node::Switch(bool) {}
Node* Node::GetNextNode() { return NextNodeAt(0); }

void Node::FlashOf(const engine::Ref<NodeFlash>& flash) {
    if (NodeFlash* f = flash.get()) f->Flash(0.0f);
}

void Node::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void Node::OnPointerDown(engine::PointerEventData&) {
    // A node without a game still takes the press; only a game with playerTaps off drops it.
    if (Game* game = GetGame(); game && !game->playerTaps) return;
    OnTap();
}

bool Node::IsInteractive() const {
    Game* game = GetGame();
    // Without a game the answer is no, unlike in OnPointerDown.
    return game && game->interactive;
}

void Node::CountTouch() const {
    if (Game* game = GetGame()) {
        // Counted first, so OnTouch listeners see the new total.
        ++game->touches;
        game->OnTouch.Invoke(*this);
    }
}
