/*
 * Makes the live nodes, details, paths and characters of a routine from templates. For most items
 * a name is built from the type, GetPath supplies the folder for the game's placement, Cached
 * loads the template once per name, and Make instantiates it and picks out the wanted component.
 * The getters then fill in what the new item needs, such as its routine, info, speed or start
 * node, and return nullptr when no item could be made.
 */
#include "runtime/RoutineItemsFactory.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "level/DetailInfo.h"
#include "level/EnemyWaveInfo.h"
#include "level/NodeInfo.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/BitPart.h"
#include "runtime/Detail.h"
#include "runtime/Enemy.h"
#include "runtime/EnemyEye.h"
#include "runtime/Game.h"
#include "runtime/Node.h"
#include "runtime/NodePath.h"
#include "runtime/Routine.h"

TIBERON_COMPONENT(RoutineItemsFactory);

using engine::Vector3;

namespace {
constexpr const char* kTag = "RoutineItemsFactory";
const Vector3 kOutOfSight(0.0f, 1000.0f, 0.0f);

// The factories of the parts of a character that only show: those it takes out at its start
// in a play that nothing draws (Enemy::DropVisuals: its eyes, circling parts and particle
// systems), and its pictures, which nothing reads there. Each is checked once to make what it
// is expected to make.
struct VisualOnly {
    engine::ComponentRegistry::Factory eye = nullptr, part = nullptr, particles = nullptr, picture = nullptr;
};
// Makes one sample to test the class behind the name; an unregistered name, or one that makes
// something other than a T, gives nullptr.
template <typename T>
engine::ComponentRegistry::Factory FactoryOf(const char* name) {
    const engine::ComponentRegistry::Factory* slot = engine::ComponentRegistry::Find(name);
    if (!slot) return nullptr;
    const auto sample = (*slot)();
    return dynamic_cast<T*>(sample.get()) ? *slot : nullptr;
}
const VisualOnly& VisualOnlyFactories() {
    // Built on the first call and kept from then on, so a component registered later is not picked
    // up.
    static const VisualOnly v{FactoryOf<EnemyEye>("EnemyEye"), FactoryOf<BitPart>("BitPart"),
                              FactoryOf<engine::ParticleSystem>("ParticleSystem"),
                              FactoryOf<engine::SpriteRenderer>("SpriteRenderer")};
    return v;
}
}  // namespace

// Empties the template caches only; the character counters and the remembered looks carry on.
void RoutineItemsFactory::Init() {
    nodePrefabs.clear();
    detailPrefabs.clear();
    enemyPrefabs.clear();
}

std::string RoutineItemsFactory::GetPath(RoutineItemKind kind) const {
    const Game* g = game.get();
    // Without a game the path is that of a level with skin 1, such as "Game/Skin1/Nodes/". The
    // closing slash matters, since callers append the template name directly.
    const GamePlacement placement = g ? g->placement : GamePlacement::Level;
    switch (placement) {
        case GamePlacement::Level:
        case GamePlacement::Runner:
        case GamePlacement::Manual: {
            const std::string nodes = g ? g->nodesSkinId() : "1";
            const std::string details = g ? g->detailsSkinId() : "1";
            const std::string characters = g ? g->charactersSkinId() : "1";
            switch (kind) {
                case RoutineItemKind::Nodes: return "Game/Skin" + nodes + "/Nodes/";
                case RoutineItemKind::Details: return "Game/Skin" + details + "/Details/";
                case RoutineItemKind::Characters: return "Game/Skin" + characters + "/Characters/";
            }
            return "";
        }
        case GamePlacement::Editor:
            switch (kind) {
                case RoutineItemKind::Nodes: return "LevelEditor/Skin/Nodes/";
                case RoutineItemKind::Details: return "LevelEditor/Skin/Details/";
                case RoutineItemKind::Characters: return "LevelEditor/Skin/Characters/";
            }
            return "";
        // A preview takes every kind from one folder, so the kind plays no part here.
        case GamePlacement::Preview: return "Windows/LevelPreview/";
    }
    return "";
}

std::shared_ptr<const engine::Template> RoutineItemsFactory::Cached(
    std::map<std::string, std::shared_ptr<const engine::Template>>& cache, RoutineItemKind kind,
    const std::string& name) {
    // The key is the name without its folder, so after a change of placement or skin the old
    // template keeps coming back until Init clears the cache. A load that gave null is stored too
    // and is not tried again before then.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto t = engine::Templates::Load(GetPath(kind) + name);
    cache.emplace(name, t);
    return t;
}

template <typename T>
T* RoutineItemsFactory::Make(const engine::Template& tmpl, engine::GameObject* parent, const std::string& name,
                              bool leaveVisualsOut) {
    engine::GameObject* object = nullptr;
    if (leaveVisualsOut) {
        const VisualOnly& v = VisualOnlyFactories();
        object = engine::Templates::Instantiate(tmpl, parent, {v.eye, v.part, v.particles, v.picture});
    } else {
        object = engine::Templates::Instantiate(tmpl, parent);
    }
    T* item = object ? object->GetComponent<T>() : nullptr;
    if (!item) {
        // The object already exists, so it is destroyed here rather than left behind under its
        // parent without an owner.
        if (object) engine::GameObject::Destroy(object);
        engine::Log::Error(kTag, "template \"{}\" does not make the expected component", tmpl.path);
        return nullptr;
    }
    object->SetName(name);
    // New items stand 1000 units up along y until something places them.
    object->SetPosition(kOutOfSight);
    return item;
}

Node* RoutineItemsFactory::GetNode(Routine& routine, NodeInfo& nodeInfo) {
    const std::string name = std::string(ToName(nodeInfo.type)) + "Node";
    auto t = Cached(nodePrefabs, RoutineItemKind::Nodes, name);
    if (!t) return nullptr;
    Node* node = Make<Node>(*t, routine.gameObject(), "Node" + std::to_string(nodeInfo.id));
    if (!node) return nullptr;
    // Set before SetInfo, so the node already knows its routine when its info arrives.
    node->routine = &routine;
    node->SetInfo(&nodeInfo);
    return node;
}

Detail* RoutineItemsFactory::GetDetail(Routine& routine, DetailInfo& detailInfo) {
    const std::string name = std::string(ToName(detailInfo.type)) + "Detail";
    auto t = Cached(detailPrefabs, RoutineItemKind::Details, name);
    if (!t) return nullptr;
    Detail* detail = Make<Detail>(*t, routine.gameObject(), "Detail" + std::to_string(detailInfo.id));
    if (!detail) return nullptr;
    detail->routine = &routine;
    // Kept as a pointer, so the info must outlive the detail.
    detail->info = &detailInfo;
    return detail;
}

NodePath* RoutineItemsFactory::GetNodePath(Node& node, int index) {
    // Loaded without Cached, so the folder is worked out afresh for each path.
    auto t = engine::Templates::Load(GetPath(RoutineItemKind::Nodes) + "NodePath");
    return t ? Make<NodePath>(*t, node.gameObject(), "Path" + std::to_string(index)) : nullptr;
}

// Picks the look number that goes into the template name. Bits and glitches each have a memory of
// their latest looks, handed to PickAvoiding as the ones to avoid; other types have look 1 only.
int RoutineItemsFactory::ChooseLook(EnemyType type) {
    if (type != EnemyType::Bit && type != EnemyType::Glitch) return 1;
    const bool bit = type == EnemyType::Bit;
    std::vector<int>& memory = bit ? bitIds : glitchIds;
    const size_t keep = bit ? kBitMemory : kGlitchMemory;
    static const std::vector<int> bitLooks = [] {
        std::vector<int> v;
        for (int i = 1; i <= kBitLooks; ++i) v.push_back(i);
        return v;
    }();
    static const std::vector<int> glitchLooks = [] {
        std::vector<int> v;
        for (int i = 1; i <= kGlitchLooks; ++i) v.push_back(i);
        return v;
    }();
    const std::vector<int>& all = bit ? bitLooks : glitchLooks;
    Game* g = game.get();
    // Without a game there is no random source, so the look is 1, and it is remembered like any
    // other.
    const int look = g ? g->random.PickAvoiding(all, memory) : 1;
    memory.push_back(look);
    // Drops the oldest look once the memory is over its size: with room for three, 4, 7, 2
    // followed by 5 becomes 7, 2, 5.
    if (memory.size() > keep) memory.erase(memory.begin());
    return look;
}

// Keeps the visual parts whatever the game's setting, unlike the two GetEnemy overloads.
Enemy* RoutineItemsFactory::GetEnemyObject(EnemyType type) { return MakeEnemy(type, false); }

bool RoutineItemsFactory::PlayDropsVisuals() const {
    const Game* g = game.get();
    // Without a game the answer is false, so the character is made whole.
    return g && !g->visuals;
}

Enemy* RoutineItemsFactory::MakeEnemy(EnemyType type, bool leaveVisualsOut) {
    if (type != EnemyType::Bit && type != EnemyType::Glitch && type != EnemyType::Battery) {
        engine::Log::Warn(kTag, "no enemy of type {}", static_cast<int>(type));
        return nullptr;
    }
    // Chosen before the template is loaded, so a failed load still uses up a look in the memory.
    const int look = ChooseLook(type);
    const std::string typeName(ToName(type));
    const std::string name = typeName + "Enemy" + std::to_string(look);
    auto t = Cached(enemyPrefabs, RoutineItemKind::Characters, name);
    if (!t) return nullptr;
    // Bits and glitches are numbered by their own counters, while a battery is always number 0.
    int number = 0;
    if (type == EnemyType::Bit) number = bitNum;
    if (type == EnemyType::Glitch) number = glitchNum;
    Enemy* enemy = Make<Enemy>(*t, nullptr, typeName + std::to_string(number), leaveVisualsOut);
    if (!enemy) return nullptr;
    // Counted only after success, so a failure skips no number: with bitNum at 4 the object gets 4
    // and the next one 5.
    if (type == EnemyType::Bit) ++bitNum;
    if (type == EnemyType::Glitch) ++glitchNum;
    return enemy;
}

Enemy* RoutineItemsFactory::GetEnemy(Routine& routine, const EnemyWaveInfo& waveInfo) {
    Enemy* enemy = MakeEnemy(waveInfo.type, PlayDropsVisuals());
    if (!enemy) return nullptr;
    enemy->baseSpeed = waveInfo.speed;
    // Points at the caller's wave info, which must therefore stay alive as long as the enemy uses
    // it.
    enemy->waveInfo = &waveInfo;
    // Null when the routine has no such node, or has not built it yet.
    enemy->startNode = routine.GetNodeById(waveInfo.startNodeId);
    return enemy;
}

// Makes a fresh character of the same type, not a full copy: only the base speed is carried over
// here. The look is chosen anew, so it can differ from that of baseEnemy, and the start node comes
// from the caller.
Enemy* RoutineItemsFactory::GetEnemy(Enemy& baseEnemy, Node* startNode) {
    Enemy* enemy = MakeEnemy(baseEnemy.enemyType(), PlayDropsVisuals());
    if (!enemy) return nullptr;
    enemy->baseSpeed = baseEnemy.baseSpeed;
    enemy->startNode = startNode;
    return enemy;
}
