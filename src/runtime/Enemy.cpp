#include "runtime/Enemy.h"

#include <cmath>
#include <typeinfo>

#include "audio/SoundFX.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/BitPart.h"
#include "runtime/CharactersManager.h"
#include "runtime/EndNode.h"
#include "runtime/EnemyEye.h"
#include "runtime/Game.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutineCharacters.h"
#include "runtime/SubroutineNode.h"
#include "runtime/UnionEndNode.h"

using engine::Vector3;

namespace {
constexpr float kMergeMidpointReach = 0.1f;
// Shared by the end of Merge and by Start with showAfterMerge, so the two pictures match.
const Vector3 kSquashed(2.5f, 0.2f, 1.0f);
}  // namespace

void Enemy::LoadFields(const engine::TemplateFields& fields) {
    radius = fields.Float("radius", radius);
    all = fields.Object("all");
    moveParticles = fields.Object("moveParticles");
    killParticles = fields.Object("killParticles");
    for (const auto& path : fields.Array("eyes")) {
        if (!path.is_string()) continue;
        const std::string& name = path.get_ref<const std::string&>();
        engine::GameObject* o = fields.root().Find(name);
        if (!o && name.empty()) o = &fields.root();
        if (EnemyEye* eye = o ? o->GetComponent<EnemyEye>() : nullptr) {
            eye->enemy = this;
            eyes.emplace_back(eye);
        }
    }
}

Game* Enemy::GetGame() const {
    // The manager's game comes first; the item's own lookup serves only a character without a live
    // manager.
    CharactersManager* cm = charactersManager.get();
    return cm ? cm->game.get() : RoutineItem::GetGame();
}

void Enemy::Start() {
    if (Game* game = GetGame(); game && !game->visuals) DropVisuals();
    SetMoveParticles(false);
    if (engine::GameObject* k = killParticles.get()) k->SetActive(false);
    // Show grows the picture to full size from here: from nothing, or from the squashed shape when
    // showAfterMerge is set.
    if (engine::GameObject* a = all.get()) a->SetLocalScale(showAfterMerge ? kSquashed : Vector3::Zero());
    if (Node* start = startNode.get()) StartFromNode(start, 0.0f);
}

void Enemy::SetMoveSpeed(float value) {
    // Zero passes unclamped, because 0 is how a character is stopped; 0.5 becomes 1 and 40 becomes
    // 30.
    if (value > 0.0f && value < kMinSpeed)
        value = kMinSpeed;
    else if (value > kMaxSpeed)
        value = kMaxSpeed;
    moveSpeed_ = value;
}

void Enemy::SwitchToNode(Node* node) {
    if (!node) return;
    distance = 0.0f;
    prevNode = node;
    prevPos_ = node->gameObject()->localPosition();
    routine = node->routine;
    if (CharactersManager* cm = charactersManager.get()) cm->File(*this);
    GetNextNode();
    if (!nextNode) Stand();
    if (Routine* r = routine.get()) gameObject()->SetParent(r->gameObject(), false);
    Vector3 p = node->gameObject()->localPosition();
    p.z = 0.0f;
    Place(p);
    OnSwitchToNode.Invoke(*this, *node);
}

void Enemy::StartFromNode(Node* node, float delay) {
    SwitchToNode(node);
    Show(delay);
}

void Enemy::Respawn(const Vector3& position, Node* node, float dist) {
    if (!node) return;
    SwitchToNode(node);
    // SwitchToNode has set distance to 0 and placed the character on the node, so both are
    // overwritten here. The position should lie dist along the link, since the next step computes
    // the place from distance alone.
    distance = dist;
    Place(position);
    Show(0.7f);
}

void Enemy::MoveToNode(Node* node) {
    // The move itself waits for HideComplete, which restarts the character at this node once it
    // has shrunk away.
    continueNode = node;
    Hide(false);
}

void Enemy::FinishMoving() {
    OnFinishMoving.Invoke(*this);
    Hide(true);
}

void Enemy::GetNextNode() {
    Node* prev = prevNode.get();
    if (!prev) return;
    Node* next = prev->GetNextNode();
    nextNode = next;
    // Without a next node the old direction stays; Step then sets distance to 0, so it does not
    // affect the place.
    if (next) {
        const Vector3 a = prev->gameObject()->localPosition();
        const Vector3 b = next->gameObject()->localPosition();
        nextPos_ = b;
        angle = std::atan2(b.y - a.y, b.x - a.x);
        dirX_ = std::cos(angle);
        dirY_ = std::sin(angle);
    }
}

[[gnu::always_inline]] inline float Enemy::FrameStep(float timeScale, const CharactersManager* cm) const {
    bool realTime = false;
    if (cm && cm->movingAll()) {
        realTime = cm->realTimeSteps();
    } else {
        realTime = OnRealTime();
    }
    if (realTime) return moveSpeed_ * engine::Time::unscaledDeltaTime();
    if (timeScale == 0.0f) return 0.0f;
    return moveSpeed_ * engine::Time::smoothDeltaTime();
}

void Enemy::Move() {
    CharactersManager* cm = nullptr;
    const bool onTheWay = Step(cm);
    if (!checksTouchesWhenMoving_) return;
    // It looks only while alive, moving and shown; a step on the way between two nodes has
    // already made sure of the first two.
    if (!onTheWay)
        CheckCollisions();
    else if (isShown_)
        TouchOthers(cm);
}

[[gnu::always_inline]] inline bool Enemy::Step(CharactersManager*& cm) {
    for (auto& e : eyes)
        if (EnemyEye* eye = e.get()) eye->Move();
    const float timeScale = engine::Time::timeScale();  // read once: nothing here changes it
    const bool running = moveSpeed_ > 0.0f && timeScale > 0.0f;
    if (running != moveParticlesPlaying_) SetMoveParticles(running);

    // A character that does not move in this frame has stepped nothing: distance counters add
    // the step, so a stale one would count a standing (squashing, hiding) hero as running.
    step = 0.0f;
    // Checked after the eyes have moved, so a dead or animating character still looks around but
    // takes no step.
    if (!isAlive_ || showTween.isActive()) return false;

    if (Node* next = nextNode.get()) {
        cm = charactersManager.get();
        step = FrameStep(timeScale, cm);
        const Vector3 here = place_;
        const Vector3 there = nextPos_;
        const float dx = there.x - here.x, dy = there.y - here.y;
        const float q = dx * dx + dy * dy;
        // Far from the next node (the square clearly beyond the step's, whose root then is
        // beyond the step too) no root is needed; near it the exact distance decides.
        const bool far = q > step * step * 1.000004f;
        const float d = far ? 0.0f : std::sqrt(q);
        if (far || d > step) {
            distance += step;
            if (prevNode) {
                // On the way between two nodes: nothing else changed.
                Place(Vector3(prevPos_.x + distance * dirX_, prevPos_.y + distance * dirY_, 0.0f), cm);
                return true;
            }
            return false;
        } else {
            prevNode = next;
            prevPos_ = nextPos_;
            GetNextNode();
            next->DoAction(*this);
            Node* prev = prevNode.get();
            if (nextNode) {
                const bool restart = dynamic_cast<SubroutineNode*>(prev) || dynamic_cast<EndNode*>(prev);
                distance = restart ? 0.0f : step - d;
            } else {
                distance = 0.0f;
                if (!continueNode) {
                    Stand();
                    if (dynamic_cast<EndNode*>(prev))
                        FinishMoving();
                    else if (dynamic_cast<UnionEndNode*>(prev))
                        OnRemove.Invoke(*this);
                }
            }
        }
        if (prevNode) {
            Vector3 p = prevPos_;
            p.x += distance * dirX_;
            p.y += distance * dirY_;
            p.z = 0.0f;
            // The arrival may have moved this character into another routine: it is placed
            // there by SwitchToNode, in that routine's coordinates, like here.
            Place(p);
        }
    } else if (prevNode) {
        GetNextNode();
        if (nextNode) SetMoveSpeed(lastMoveSpeed);
    }
    return false;
}

[[gnu::always_inline]] inline void Enemy::Place(const Vector3& local, const CharactersManager* cm) {
    place_ = local;
    gameObject()->SetLocalPosition(local);
    // The touch search runs on the list, so its position must follow the object's. The manager
    // owns the list, hence the check that it is still alive.
    if (filedIn && cm) filedIn->SetPosition(filedIndex, local);
}

void Enemy::Place(const Vector3& local) { Place(local, charactersManager.get()); }

void Enemy::AnimateAll(const Vector3& to, float duration, engine::Ease ease, float delay, void (Enemy::*done)()) {
    showTween.Kill();
    engine::GameObject* target = all ? all.get() : gameObject();
    // On the play's clock: a pause, the start's hold or a frame step must not let a
    // character finish showing (and start moving) while the play stands still.
    showTween = engine::Tweens::Scale(target, to, duration)
                    .SetEase(ease)
                    .SetDelay(delay)
                    .SetUnscaled(OnRealTime())
                    .OnComplete([this, done] {
                        showTween = engine::TweenHandle();
                        (this->*done)();
                    });
}

void Enemy::Show(float delay) {
    // The character counts as shown from the start, delay included, so it can be touched while
    // still growing. Hide and Merge likewise clear the flag before their animation.
    isShown_ = true;
    AnimateAll(Vector3::One(), kShowTime, engine::Ease::OutCubic, delay, &Enemy::ShowComplete);
}

void Enemy::ShowComplete() {
    if (moveSpeed_ == 0.0f) GoOnAt(lastMoveSpeed > 0.0f ? lastMoveSpeed : baseSpeed);
    OnShowComplete.Invoke(*this);
}

void Enemy::Stand() {
    // Its speed is kept only once: standing again (an arrival action that puts it on another
    // closed node) must not overwrite it with the 0 it stands with.
    if (moveSpeed_ <= 0.0f) return;
    lastMoveSpeed = moveSpeed_;
    SetMoveSpeed(0.0f);
}

void Enemy::GoOnAt(float speed) {
    if (standing())
        lastMoveSpeed = speed;
    else
        SetMoveSpeed(speed);
}

void Enemy::Hide(bool removeAfter) {
    isShown_ = false;
    removeAfterHiding = removeAfter;
    // Hiding a character that already stands must not replace the speed saved when it stopped.
    if (moveSpeed_ > 0.0f) {
        lastMoveSpeed = moveSpeed_;
        SetMoveSpeed(0.0f);
    }
    AnimateAll(Vector3::Zero(), kShowTime, engine::Ease::InCubic, 0.0f, &Enemy::HideComplete);
    SetMoveParticles(false);
}

void Enemy::HideComplete() {
    if (Node* node = continueNode.get()) {
        Game* game = GetGame();
        const float delay = game && game->placement == GamePlacement::Manual ? 0.0f : 1.0f;
        // Cleared before the restart; otherwise the next dead end would look like a pending move
        // and would not stop the character.
        continueNode.Reset();
        StartFromNode(node, delay);
    }
    OnHideComplete.Invoke(*this);
    if (removeAfterHiding) RemoveLater(kRemoveDelay);
}

void Enemy::Merge(bool removeAfter) {
    isShown_ = false;
    removeAfterHiding = removeAfter;
    AnimateAll(kSquashed, kMergeTime, engine::Ease::OutCubic, 0.0f, &Enemy::MergeComplete);
    SetMoveParticles(false);
}

void Enemy::MergeComplete() {
    OnMergeComplete.Invoke(*this);
    if (removeAfterHiding)
        OnRemove.Invoke(*this);
    else
        Show(0.0f);
    // The survivor is put on the node by SwitchToNode, not by an arrival in Step, so this path
    // does not call the node's DoAction.
    if (moveToNextNodeAfterMerge) {
        moveToNextNodeAfterMerge = false;
        if (Node* next = nextNode.get()) SwitchToNode(next);
    }
}

void Enemy::Kill() {
    // Repeated hits do nothing: the flag falls before OnKill is fired, so the callbacks run once.
    if (!isAlive_) return;
    isAlive_ = false;
    SetMoveSpeed(0.0f);
    if (engine::GameObject* k = killParticles.get()) k->SetActive(true);
    SetMoveParticles(false);
    OnKill.Invoke(*this);
}

void Enemy::CheckCollisions() {
    if (!isAlive_ || !isShown_ || !inMove()) return;
    TouchOthers(charactersManager.get());
}

[[gnu::always_inline]] inline void Enemy::TouchOthers(CharactersManager* cm) {
    if (!cm) return;
    // The characters of this routine, in creation order (the manager keeps them filed, and
    // drops a routine's list when the routine goes, so the list it is filed in is live and
    // names the routine it was filed for).
    const RoutineCharacters* list = filedIn && filedIn->routine() == routine.raw() ? filedIn : cm->CharactersOf(routine.get());
    if (!list) return;
    // Touches are found first, then handled in list order: handling a touch moves nobody, so
    // finding them first changes nothing.
    if (list == filedIn) {
        constexpr int kFew = 8;
        Enemy* few[kFew];
        // A negative count sends the check on to the general search below, which is not limited to
        // eight characters.
        if (const int n = list->FindOthersTouching(filedIndex, this, radius, few, kFew); n >= 0) {
            for (int k = 0; k < n; ++k)
                if (few[k]->isShown_) Interact(*few[k]);
            return;
        }
    }
    std::vector<Enemy*> touching;
    touching.swap(touching_);  // keeps the scratch list's room, and stays right if a touch checks again
    list->FindTouching(place_, radius, touching);
    for (Enemy* other : touching) {
        // The mover lies within its own radius, so this search can return it.
        if (other == this || !other->isShown_) continue;
        Interact(*other);
    }
    touching_.swap(touching);
}

void Enemy::Interact(Enemy&) {}

void Enemy::MergeWith(Enemy& other) {
    if (!isShown_) return;  // already squashing from a merge earlier in this frame
    // The flag decides who stays: after the squash MergeComplete shows this character again and
    // fires OnRemove for the other.
    Merge(false);
    other.Merge(true);
    PlaySoundFX(SoundFX::ParallelMerge);
    if (Node* next = nextNode.get()) {
        const Vector3 mid = (gameObject()->position() + other.gameObject()->position()) * 0.5f;
        // With the next node at (5, 0) and the pair at (4.8, 0) and (5.06, 0), the midpoint is
        // 0.07 away, within 0.1, so the survivor will reappear on the node.
        if (Vector3::Distance(mid, next->gameObject()->position()) <= kMergeMidpointReach) moveToNextNodeAfterMerge = true;
    }
}

void Enemy::VanishAfterKill() {
    isShown_ = false;
    // Ends a show, hide or merge still in progress, so that it does not go on scaling a picture
    // that is being taken away.
    showTween.Kill();
    showTween = engine::TweenHandle();
    if (engine::GameObject* a = all.get()) a->SetActive(false);
    RemoveLater(kRemoveDelay);
}

namespace {
// The parts of a character's tree that only show, in the order of a depth-first search for each
// kind (the order GetComponentsInChildren gives).
struct Visuals {
    std::vector<engine::Component*> eyes, parts, particles;
};
void CollectVisuals(const engine::GameObject& o, const Enemy& self, Visuals& out) {
    for (const auto& c : o.components()) {
        engine::Component* comp = c.get();
        if (comp->isDestroyed() || comp == &self) continue;
        // Most parts are pictures, which are none of the three kinds.
        if (typeid(*comp) == typeid(engine::SpriteRenderer)) continue;
        if (dynamic_cast<EnemyEye*>(comp)) out.eyes.push_back(comp);
        if (dynamic_cast<BitPart*>(comp)) out.parts.push_back(comp);
        if (dynamic_cast<engine::ParticleSystem*>(comp)) out.particles.push_back(comp);
    }
    for (const engine::GameObject* ch : o.children()) CollectVisuals(*ch, self, out);
}
}  // namespace

void Enemy::DropVisuals() {
    Visuals v;
    // Everything is collected before anything is destroyed, so the tree does not change while it
    // is walked.
    CollectVisuals(*gameObject(), *this, v);
    for (engine::Component* eye : v.eyes) engine::GameObject::Destroy(eye);
    for (engine::Component* part : v.parts) engine::GameObject::Destroy(part);
    for (engine::Component* particles : v.particles) engine::GameObject::Destroy(particles);
    eyes.clear();
}

void Enemy::RemoveLater(float seconds) { StartCoroutine(RemoveAfter(seconds)); }

engine::Coroutine Enemy::RemoveAfter(float seconds) {
    if (OnRealTime())
        co_await engine::WaitRealSeconds{seconds};
    else
        co_await engine::WaitSeconds{seconds};
    OnRemove.Invoke(*this);
}

bool Enemy::OnRealTime() const {
    const Game* game = GetGame();
    return game && game->placement == GamePlacement::Manual;
}

void Enemy::SetMoveParticles(bool playing) {
    // Recorded even without a particle object, since Step compares against it to act only on a
    // change.
    moveParticlesPlaying_ = playing;
    if (engine::GameObject* p = moveParticles.get()) p->SetActive(playing);
}
