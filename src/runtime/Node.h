#pragma once
// Node: the live object of one node record inside a routine. Runners arriving at a node first
// ask it for their next node (GetNextNode), then let it act on them (DoAction). Node kinds
// override those two and Switch (the toggle of Action switches and of the player's taps).
// FiniteGame, EndlessGame and Button nodes use this class as it is.
#include <vector>

#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/PointerHandler.h"
#include "runtime/RoutineItem.h"

class Enemy;
class NodeFlash;
class NodeInfo;
class NodePath;
namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

class Node : public RoutineItem, public engine::PointerHandler {
public:
    engine::Ref<engine::GameObject> body;
    float inDistanceX = 0.5f;
    float inDistanceY = 0.5f;
    float outDistanceX = 0.5f;
    float outDistanceY = 0.5f;
    std::vector<engine::Ref<Node>> nextNodes;    // one per link; empty where unconnected
    std::vector<engine::Ref<NodePath>> pathes;   // one per link; empty where none
    engine::Vector3 initScale = engine::Vector3::One();

    NodeInfo* info() const { return info_; }
    // Sizes the link arrays and places the node in its routine.
    void SetInfo(NodeInfo* info);
    void UpdateRotation();

    virtual void CreatePathes();
    void CreatePath(int index);
    virtual void ArrangePathes();
    void RemovePath(int index);

    virtual void DoAction(Enemy& runner);
    virtual void Switch(bool animated);
    virtual Node* GetNextNode();
    // The player's tap on this node. False when this kind of node takes no taps (or the game
    // ignores taps now); true when the tap was taken.
    virtual bool OnTap() { return false; }
    // A press on the node's collider is the player's tap (tappable nodes carry a collider),
    // unless the game takes no presses of the player's now.
    bool HandlesPress() const override { return true; }
    void OnPointerDown(engine::PointerEventData&) override;

    // The target of link `index`, or nullptr.
    Node* NextNodeAt(size_t index) const { return index < nextNodes.size() ? nextNodes[index].get() : nullptr; }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override { Reset(); }
    // Flash of an overlay when there is one.
    static void FlashOf(const engine::Ref<NodeFlash>& flash);
    // Activates or deactivates an optional picture.
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    // Whether the owning game takes the player's taps now.
    bool IsInteractive() const;
    // Counts one accepted tap on the owning game.
    void CountTouch() const;

private:
    void Arrange(int index, bool fromInfo);
    NodeInfo* info_ = nullptr;
};
