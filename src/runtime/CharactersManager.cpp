/*
 * Carries characters from creation through movement to delayed removal, and keeps them grouped by
 * routine. Once Init has hooked the routine events, a new routine gets its waves and the main one
 * a hero shortly after, while a removed routine loses its waves and has its characters queued to
 * go. Every character is in enemies, and heroes are in heroes_ as well. Removal requests gather in
 * enemiesToRemove until the next Move, which clears them before it steps anyone. byRoutine_ and
 * each character's filedIn point at each other, so they must change together.
 */
#include "runtime/CharactersManager.h"

#include "engine/Time.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "level/EnemyWaveInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/EnemyWave.h"
#include "runtime/Game.h"
#include "runtime/Hero.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"
#include "runtime/RoutinesManager.h"

namespace {
// The first cache lines of a character, where its moving state is kept.
void PrefetchCharacter(const Enemy* e) {
    const char* at = reinterpret_cast<const char*>(e);
    // Four lines of 64 bytes: the first 256 bytes of the object.
    for (int line = 0; line < 4; ++line) __builtin_prefetch(at + 64 * line);
}

// What a step writes besides: the character's transform and its filing.
void PrefetchFiling(const Enemy* e) {
    if (!e) return;
    if (const engine::GameObject* o = e->gameObject()) __builtin_prefetch(&o->localPosition());
    // The index is checked against the list's size before an entry's address is taken.
    if (e->filedIn && e->filedIndex < e->filedIn->size()) __builtin_prefetch(&e->filedIn->entries()[e->filedIndex]);
}
}  // namespace

TIBERON_COMPONENT(CharactersManager);

void CharactersManager::Awake() { heroStats.ResetForLevel(); }

// The game and its routinesManager must be set by now, or nothing is hooked. Routines created
// before this call get no waves from here.
void CharactersManager::Init() {
    Game* g = game.get();
    RoutinesManager* rm = g ? g->routinesManager.get() : nullptr;
    if (!rm) return;
    routineCreated_ = rm->OnRoutineCreate.Add([this](Routine& r) { OnRoutineCreate(r); });
    routineRemoved_ = rm->OnRoutineRemove.Add([this](Routine& r) { OnRoutineRemove(r); });
}

void CharactersManager::OnRoutineCreate(Routine& routine) {
    CreateEnemyWavesForRoutine(routine);
    Game* g = game.get();
    if (!g) return;
    // Other placements get their waves but no hero of their own. mainRoutine must already point at
    // this routine when the event comes, or the hero is not scheduled.
    const bool ownsHero = g->placement == GamePlacement::Level || g->placement == GamePlacement::Runner;
    RoutinesManager* rm = g->routinesManager.get();
    if (ownsHero && rm && rm->mainRoutine.get() == &routine) StartCoroutine(CreateHeroLater());
}

engine::Coroutine CharactersManager::CreateHeroLater() {
    // The main routine and its begin node are looked up after the wait, so the hero starts from
    // whatever is the main routine by then.
    co_await engine::WaitSeconds{kHeroDelay};
    CreateHero();
}

const RoutineCharacters* CharactersManager::CharactersOf(const Routine* routine) const {
    auto it = byRoutine_.find(routine);
    return it == byRoutine_.end() ? nullptr : it->second.get();
}

// Call after a character's routine has changed: it moves the character from its old list to the
// new routine's, making that list on first use. With the routine unchanged it does nothing, and a
// character without a routine ends up in no list.
void CharactersManager::File(Enemy& character) {
    const Routine* now = character.routine.get();
    if (character.filedIn && character.filedIn->routine() == now) return;
    Unfile(character);
    if (!now) return;
    auto& list = byRoutine_[now];
    if (!list) list = std::make_unique<RoutineCharacters>(now);
    list->Insert(character);
    character.filedIn = list.get();
}

void CharactersManager::Unfile(Enemy& character) {
    RoutineCharacters* list = character.filedIn;
    if (!list) return;
    character.filedIn = nullptr;
    const size_t i = character.filedIndex;
    // The entry is erased only if it really is this character, so a stale index cannot take out
    // another one.
    if (i < list->size() && list->entries()[i].enemy == &character) list->Erase(i);
    // The last character out destroys the list, so a pointer got from CharactersOf must not be
    // kept across calls that file or unfile.
    if (list->empty()) byRoutine_.erase(list->routine());
}

void CharactersManager::OnRoutineRemove(Routine& routine) {
    // Collected first and removed afterwards, because RemoveEnemyWave erases from the very vector
    // being walked.
    std::vector<EnemyWave*> waves;
    for (auto& w : enemyWaves)
        if (EnemyWave* wave = w.get(); wave && wave->routine.get() == &routine) waves.push_back(wave);
    for (EnemyWave* wave : waves) RemoveEnemyWave(wave);
    std::vector<Enemy*> gone;
    for (auto& e : enemies)
        if (Enemy* c = e.get(); c && c->routine.get() == &routine) gone.push_back(c);
    // This only queues them; they leave enemies in the next Move.
    for (Enemy* c : gone) OnEnemyRemove(*c);
    // The routine's characters go with its object; nobody may look them up any more.
    if (auto it = byRoutine_.find(&routine); it != byRoutine_.end()) {
        // The back pointers are cleared before the list is destroyed. The queued characters still
        // pass through Unfile later, which then returns at once instead of reaching into a freed
        // list.
        for (const RoutineCharacters::Entry& e : it->second->entries()) e.enemy->filedIn = nullptr;
        byRoutine_.erase(it);
    }
}

void CharactersManager::CreateEnemyWavesForRoutine(Routine& routine) {
    if (!routine.info) return;
    for (auto& info : routine.info->enemyWaves) CreateEnemyWave(routine, *info);
}

// A missing begin node still yields a hero, only with a null startNode.
Hero* CharactersManager::CreateHero() {
    Game* g = game.get();
    RoutinesManager* rm = g ? g->routinesManager.get() : nullptr;
    Routine* main = rm ? rm->mainRoutine.get() : nullptr;
    Node* begin = main ? main->beginNode.get() : nullptr;
    if (!begin) engine::Log::Warn("CharactersManager", "the main routine has no begin node; the hero stays unplaced");
    return CreateHero(begin);
}

Hero* CharactersManager::CreateHero(Node* startNode) {
    Game* g = game.get();
    if (!g) return nullptr;
    RoutineItemsFactory* factory = g->routineItemsFactory.get();
    const std::string path = factory ? factory->GetPath(RoutineItemKind::Characters) + "Hero"
                                     : "Game/Skin1/Characters/Hero";
    engine::GameObject* object = engine::Templates::Instantiate(path, nullptr);
    Hero* hero = object ? object->GetComponent<Hero>() : nullptr;
    if (!hero) {
        // An object made from a template without a Hero is destroyed, so it does not stay behind
        // in the scene.
        if (object) engine::GameObject::Destroy(object);
        engine::Log::Error("CharactersManager", "no hero template at \"{}\"", path);
        return nullptr;
    }
    object->SetName("Hero");
    object->SetPosition(engine::Vector3(0.0f, 1000.0f, 0.0f));
    hero->startNode = startNode;
    hero->charactersManager = this;
    // Serials come from one counter shared with Adopt, so of two characters the one made later has
    // the higher number.
    hero->serial = nextSerial_++;
    hero->OnFinishMoving.Add([this](Enemy& e) { OnHeroFinishMoving(static_cast<Hero&>(e)); });
    hero->OnKill.Add([this](Enemy& e) { OnHeroKill(static_cast<Hero&>(e)); });
    hero->OnRemove.Add([this](Enemy& e) { OnEnemyRemove(e); });
    enemies.emplace_back(hero);
    heroes_.emplace_back(hero);
    // Listeners run last, when the hero is already in both lists with its start node, manager and
    // serial set.
    OnHeroCreated.Invoke(*hero);
    return hero;
}

Hero* CharactersManager::DuplicateHero(Hero& baseHero, Node* startNode) {
    // The limit is checked here because CreateHero itself does not check it.
    if (isFull()) return nullptr;
    Hero* hero = CreateHero(startNode);
    // A copy made while its hero stands (the node it went on to is closed) runs at the speed
    // that hero will go on at.
    if (hero) hero->SetMoveSpeed(baseHero.movingSpeed());
    return hero;
}

EnemyWave* CharactersManager::CreateEnemyWave(Routine& routine, const EnemyWaveInfo& info) {
    // The counter only makes the object's name distinct; GetEnemyWave looks waves up by the id in
    // their info.
    auto* object = engine::GameObject::Create("EnemyWave" + std::to_string(lastWaveId++), gameObject());
    auto* wave = object->AddComponent<EnemyWave>();
    wave->charactersManager = this;
    wave->routine = &routine;
    // The wave keeps a pointer to the info, not a copy, so the routine's info must outlive the
    // wave.
    wave->info = &info;
    enemyWaves.emplace_back(wave);
    return wave;
}

EnemyWave* CharactersManager::GetEnemyWave(int id, const Routine* routine) const {
    // Both id and routine must match, so two routines may use the same wave id.
    for (auto& w : enemyWaves)
        if (EnemyWave* wave = w.get(); wave && wave->info && wave->info->id == id && wave->routine.get() == routine)
            return wave;
    return nullptr;
}

void CharactersManager::RemoveEnemyWave(EnemyWave* wave) {
    if (!wave) return;
    // Handles of waves already destroyed are swept out in the same pass.
    std::erase_if(enemyWaves, [wave](const engine::Ref<EnemyWave>& w) { return w.get() == wave || !w; });
    engine::GameObject::Destroy(wave->gameObject());
}

// Takes in a character the factory has made. Anything OnEnemyCreated listeners need must be set
// before this call, as DuplicateEnemy does with waveInfo.
void CharactersManager::Adopt(Enemy& character) {
    character.charactersManager = this;
    character.serial = nextSerial_++;
    character.OnRemove.Add([this](Enemy& e) { OnEnemyRemove(e); });
    enemies.emplace_back(&character);
    if (character.isHero()) heroes_.emplace_back(&character);
    OnEnemyCreated.Invoke(character);
}

Enemy* CharactersManager::CreateEnemy(Routine& routine, const EnemyWaveInfo& info) {
    if (isFull()) return nullptr;
    Game* g = game.get();
    RoutineItemsFactory* factory = g ? g->routineItemsFactory.get() : nullptr;
    Enemy* enemy = factory ? factory->GetEnemy(routine, info) : nullptr;
    if (!enemy) return nullptr;
    Adopt(*enemy);
    return enemy;
}

Enemy* CharactersManager::DuplicateEnemy(Enemy& baseEnemy, Node* startNode) {
    if (isFull()) return nullptr;
    Game* g = game.get();
    RoutineItemsFactory* factory = g ? g->routineItemsFactory.get() : nullptr;
    Enemy* enemy = factory ? factory->GetEnemy(baseEnemy, startNode) : nullptr;
    if (!enemy) return nullptr;
    enemy->waveInfo = baseEnemy.waveInfo;
    Adopt(*enemy);
    return enemy;
}

// Only queues the character: it stays in enemies and in its routine's list until RemoveEnemy runs,
// so it is fine to call this while those lists are being walked.
void CharactersManager::OnEnemyRemove(Enemy& character) {
    if (IsEnemyRemoved(character)) return;  // already waiting: one removal is enough
    enemiesToRemove.emplace_back(&character);
    OnEnemyRemoved.Invoke(character);
}

// Answers only for characters still waiting; once Move has taken the queue over, they no longer
// count here.
bool CharactersManager::IsEnemyRemoved(const Enemy& character) const {
    for (auto& e : enemiesToRemove)
        if (e.get() == &character) return true;
    return false;
}

void CharactersManager::RemoveEnemy(Enemy* character) {
    if (!character) return;
    const auto isIt = [character](const engine::Ref<Enemy>& e) { return e.get() == character; };
    std::erase_if(enemies, isIt);
    std::erase_if(heroes_, isIt);
    Unfile(*character);
    // Cleared before the object is destroyed, so nothing raised on the way out can queue the
    // character again. The reference stays usable for the listeners below because destruction
    // waits for the frame's destruction point.
    character->OnRemove.Clear();
    engine::GameObject::Destroy(character->gameObject());
    OnEnemyRemoved.Invoke(*character);
}

void CharactersManager::Move() {
    // While stopped, queued removals wait too, until the first Move after Continue.
    if (stopped) return;
    if (!enemiesToRemove.empty()) {
        std::vector<engine::Ref<Enemy>> queue;
        // Swapped out before the loop, so a removal asked for by a listener goes into the fresh
        // queue for the next Move and does not disturb this walk. Handles that have gone empty
        // reach RemoveEnemy as null and are passed over.
        queue.swap(enemiesToRemove);
        for (auto& e : queue) RemoveEnemy(e.get());
    }
    // Characters destroyed with their routine leave empty handles behind (looked for only
    // after something was destroyed).
    const engine::Engine* engine = engine::Engine::CurrentOrNull();
    // Without an engine there is no count to compare, so the sweep runs every time.
    if (!engine || engine->destructions() != destructionsSeen_) {
        const auto gone = [](const engine::Ref<Enemy>& e) { return !e; };
        std::erase_if(enemies, gone);
        std::erase_if(heroes_, gone);
        if (engine) destructionsSeen_ = engine->destructions();
    }
    const size_t n = enemies.size();  // characters made during this loop first move next frame
    // Nothing is destroyed before the frame's destruction point, so every handle left is live
    // for the whole loop: the characters are reached directly, without a look at each one's
    // life token.
    const Game* g = game.get();
    realTimeSteps_ = g && g->placement == GamePlacement::Manual;
    movingAll_ = true;
    // n keeps newcomers out, and the second test keeps the index in range should the list shrink
    // during the loop.
    for (size_t i = 0; i < n && i < enemies.size(); ++i) {
        // A crowd's steps wait on memory as much as they compute: the characters a few places
        // ahead are fetched while this one moves.
        if (i + 6 < enemies.size()) PrefetchCharacter(enemies[i + 6].raw());
        // This reads the character's own fields, which the fetch six places ahead asked for three
        // turns earlier; that is why its distance is the shorter one.
        if (i + 3 < enemies.size()) PrefetchFiling(enemies[i + 3].raw());
        if (Enemy* e = enemies[i].raw()) e->Move();
    }
    movingAll_ = false;
}

void CharactersManager::Stop() {
    stopped = true;
    for (auto& w : enemyWaves)
        if (EnemyWave* wave = w.get()) wave->Stop();
}

// Glitch waves and waves with a period of zero or less are not restarted, though Stop stopped them
// with the rest.
void CharactersManager::Continue() {
    stopped = false;
    for (auto& w : enemyWaves)
        if (EnemyWave* wave = w.get(); wave && wave->info && wave->info->type != EnemyType::Glitch && wave->info->period > 0.0f)
            wave->Continue();
}

// One hero finishing stops everyone, even with other heroes still running.
void CharactersManager::OnHeroFinishMoving(Hero&) { Stop(); }

void CharactersManager::OnHeroKill(Hero& hero) {
    OnHeroKilled.Invoke(hero);
    // Counted after the listeners, so a hero they add keeps the level going. The killed hero must
    // already report itself not alive: with two heroes, the first death leaves a count of 1 and
    // the second gives 0 and stops.
    if (GetAliveHeroesCount() == 0) Stop();
}

std::vector<Hero*> CharactersManager::GetHeroes() const {
    std::vector<Hero*> out;
    for (auto& e : heroes_)
        if (Enemy* c = e.get(); c && c->isHero() && c->isAlive()) out.push_back(static_cast<Hero*>(c));
    return out;
}

// The list is built on the first call in a frame and shared by later ones, so a hero killed or
// moved after that call still shows its earlier state. The next frame's first call refills the
// same vector, so the reference should not be kept beyond the frame.
const std::vector<CharactersManager::SeenHero>& CharactersManager::HeroesThisFrame() {
    const long long frame = engine::Time::frameCount();
    if (frame == heroesFrame_) return heroesThisFrame_;
    heroesFrame_ = frame;
    heroesThisFrame_.clear();
    for (auto& e : heroes_)
        if (Enemy* c = e.get(); c && c->isHero() && c->isAlive()) heroesThisFrame_.push_back({c, c->gameObject()->position()});
    return heroesThisFrame_;
}

int CharactersManager::GetAliveHeroesCount() const { return static_cast<int>(GetHeroes().size()); }

std::vector<Enemy*> CharactersManager::GetGlitches() const {
    std::vector<Enemy*> out;
    for (auto& e : enemies)
        if (Enemy* c = e.get(); c && c->enemyType() == EnemyType::Glitch && c->isAlive()) out.push_back(c);
    return out;
}

// Heroes count too, as they are in enemies, and so does a character waiting for removal while it
// still reports itself alive.
int CharactersManager::GetAliveCount() const {
    int n = 0;
    for (auto& e : enemies)
        if (Enemy* c = e.get(); c && c->isAlive()) ++n;
    return n;
}
