#pragma once
// Enemy: every moving character (the hero and the enemies) shares this movement: along the
// path from prevNode towards nextNode at moveSpeed; on reaching a node it first asks the node
// for the next one, then lets the node act. Show, hide, merge (squash) and kill animations run
// on unscaled time, and while one runs the character does not move.
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Coroutine.h"
#include "engine/Easing.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "level/EnemyType.h"
#include "runtime/RoutineItem.h"

class CharactersManager;
class EnemyEye;
class EnemyWaveInfo;
class Node;
class RoutineCharacters;
namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

class alignas(64) Enemy : public RoutineItem {
public:
    // What every frame's step and touch check read comes first and together, so that moving
    // a crowd touches as few cache lines per character as possible.
    float radius = 0.3f;
    float step = 0.0f;
    float distance = 0.0f;

protected:
    bool isAlive_ = true;
    bool isShown_ = true;
    bool checksTouchesWhenMoving_ = false;  // Move ends with CheckCollisions

private:
    bool moveParticlesPlaying_ = false;
    float moveSpeed_ = 0.0f;
    engine::Vector3 place_;  // the local position last given (read by the others' touch checks)
    // Where prevNode and nextNode stand (their local positions when they were taken): nodes do
    // not move during a play, so a step needs no look at them.
    engine::Vector3 prevPos_;
    engine::Vector3 nextPos_;
    float dirX_ = 1.0f;  // cos and sin of angle
    float dirY_ = 0.0f;

public:
    // The list of its routine's characters under which the characters manager files this
    // character for meetings (owned by the manager), and its place in that list.
    RoutineCharacters* filedIn = nullptr;
    size_t filedIndex = 0;
    engine::Ref<Node> nextNode;
    engine::Ref<Node> prevNode;
    engine::TweenHandle showTween;
    engine::Ref<CharactersManager> charactersManager;
    std::vector<engine::Ref<EnemyEye>> eyes;

private:
    std::vector<Enemy*> touching_;  // scratch list of a touch check

public:
    static constexpr float kMinSpeed = 1.0f;
    static constexpr float kMaxSpeed = 30.0f;
    static constexpr float kShowTime = 0.3f;
    static constexpr float kMergeTime = 0.2f;
    static constexpr float kRemoveDelay = 1.0f;

    engine::CallbackList<Enemy&> OnFinishMoving;
    engine::CallbackList<Enemy&> OnKill;
    engine::CallbackList<Enemy&> OnRemove;
    engine::CallbackList<Enemy&, Node&> OnSwitchToNode;
    engine::CallbackList<Enemy&> OnShowComplete;
    engine::CallbackList<Enemy&> OnHideComplete;
    engine::CallbackList<Enemy&> OnMergeComplete;

    engine::Ref<engine::GameObject> all;
    engine::Ref<engine::GameObject> moveParticles;
    engine::Ref<engine::GameObject> killParticles;
    bool showAfterMerge = false;
    engine::Ref<Node> startNode;
    float baseSpeed = 0.0f;
    const EnemyWaveInfo* waveInfo = nullptr;
    float angle = 0.0f;
    float lastMoveSpeed = 0.0f;
    bool removeAfterHiding = false;
    engine::Ref<Node> continueNode;
    bool moveToNextNodeAfterMerge = false;
    // Creation order among the characters of a play (the order they move and meet in).
    long long serial = 0;

    // What kind of character this is; heroes answer None.
    virtual EnemyType enemyType() const = 0;
    bool isHero() const { return enemyType() == EnemyType::None; }

    float moveSpeed() const { return moveSpeed_; }
    virtual void SetMoveSpeed(float value);
    float moveDistance() const { return distance; }
    bool isAlive() const { return isAlive_; }
    bool isShown() const { return isShown_; }
    bool inMove() const { return static_cast<bool>(prevNode); }
    bool isAnimating() const { return showTween.isActive(); }
    // On a node that gives no way on: it waits there with speed 0.
    bool standing() const { return prevNode && !nextNode; }
    // The speed it runs at or, while it stands or hides, the speed it will go on at.
    float movingSpeed() const { return moveSpeed_ > 0.0f ? moveSpeed_ : lastMoveSpeed; }

    virtual void SwitchToNode(Node* node);
    void StartFromNode(Node* node, float delay);
    virtual void Respawn(const engine::Vector3& position, Node* node, float distance);
    void MoveToNode(Node* node);
    virtual void FinishMoving();
    void GetNextNode();
    // One frame: the step along the path, then (for the kinds that act on what they touch
    // as they go) the touch check.
    virtual void Move();
    void Show(float delay);
    virtual void ShowComplete();
    void Hide(bool removeAfterHiding);
    void HideComplete();
    virtual void Kill();
    void Merge(bool removeAfterHiding);
    virtual void MergeComplete();

    Game* GetGame() const override;
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    // Collisions with every other shown character of the same routine (the mover's side of
    // the interaction table).
    void CheckCollisions();
    // What this mover does to a touching character; the base does nothing.
    virtual void Interact(Enemy& other);
    // Two characters of the same kind touched: this one survives, `other` goes.
    void MergeWith(Enemy& other);
    // Takes out the components that only show (eyes, circling parts, particles) for a play
    // that nothing draws; what the character does is the same without them.
    void DropVisuals();
    // Takes `speed` now or, while it stands, keeps it as the speed it will go on at.
    void GoOnAt(float speed);
    // Fires OnRemove after `seconds` of real time.
    void RemoveLater(float seconds);
    void SetMoveParticles(bool playing);
    // The end of a kill that takes the whole picture away at once: hidden now, removed after
    // the usual delay of real time.
    void VanishAfterKill();

private:
    // Stops where there is no way on, keeping its speed for when the way opens.
    void Stand();
    // The step of Move; true for a step on the way between two nodes (alive, moving, nothing
    // else happened), with `cm` the manager it looked up.
    bool Step(CharactersManager*& cm);
    // The touch check's search and handling, for a character known to be alive and moving.
    void TouchOthers(CharactersManager* cm);
    // This frame's step at the given time scale, `cm` being its manager (or nullptr).
    float FrameStep(float timeScale, const CharactersManager* cm) const;
    // Whether this character lives on real time (a manual page's example plays over a screen
    // that owns the clock); otherwise on the play's clock.
    bool OnRealTime() const;
    engine::Coroutine RemoveAfter(float seconds);
    void AnimateAll(const engine::Vector3& to, float duration, engine::Ease ease, float delay, void (Enemy::*done)());

    // Puts the character at `local`: its object and, while its manager `cm` lives, its filing.
    void Place(const engine::Vector3& local, const CharactersManager* cm);
    void Place(const engine::Vector3& local);
};
