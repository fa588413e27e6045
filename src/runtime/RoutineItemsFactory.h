#pragma once
// RoutineItemsFactory: makes every node, path, detail and character of a game from the
// templates of the current skin (or of the editor and preview folders) and keeps the loaded
// templates by name. It also chooses the looks of new bits and glitches, avoiding the looks
// given most recently.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "level/EnemyType.h"
#include "runtime/RoutineItemKind.h"

class Detail;
class DetailInfo;
class Enemy;
class EnemyWaveInfo;
class Game;
class Node;
class NodeInfo;
class NodePath;
class Routine;

class RoutineItemsFactory : public engine::Component {
public:
    static constexpr int kBitLooks = 5;
    static constexpr int kGlitchLooks = 7;
    static constexpr size_t kBitMemory = 3;
    static constexpr size_t kGlitchMemory = 4;

    engine::Ref<Game> game;
    std::map<std::string, std::shared_ptr<const engine::Template>> nodePrefabs;
    std::map<std::string, std::shared_ptr<const engine::Template>> detailPrefabs;
    std::map<std::string, std::shared_ptr<const engine::Template>> enemyPrefabs;
    int bitNum = 0;
    int glitchNum = 0;
    std::vector<int> bitIds;
    std::vector<int> glitchIds;

    virtual void Init();
    std::string GetPath(RoutineItemKind kind) const;
    virtual Node* GetNode(Routine& routine, NodeInfo& nodeInfo);
    Detail* GetDetail(Routine& routine, DetailInfo& detailInfo);
    NodePath* GetNodePath(Node& node, int index);
    Enemy* GetEnemyObject(EnemyType type);
    // A character for the characters manager of this factory's game. In a play that nothing
    // draws the parts it would take out at its start (Enemy::DropVisuals) are never made.
    Enemy* GetEnemy(Routine& routine, const EnemyWaveInfo& waveInfo);
    Enemy* GetEnemy(Enemy& baseEnemy, Node* startNode);
    // The look number the next enemy of that type gets (updates the memory of recent looks).
    int ChooseLook(EnemyType type);

private:
    // An instance of `tmpl` under `parent`, named `name` and put out of sight, with its
    // component T; nullptr (and nothing left behind) when the template has no T.
    // leaveVisualsOut: without the parts Enemy::DropVisuals takes out.
    template <typename T>
    T* Make(const engine::Template& tmpl, engine::GameObject* parent, const std::string& name,
            bool leaveVisualsOut = false);
    Enemy* MakeEnemy(EnemyType type, bool leaveVisualsOut);
    bool PlayDropsVisuals() const;
    // The template `name` of the folder of `kind`, loaded on its first use.
    std::shared_ptr<const engine::Template> Cached(std::map<std::string, std::shared_ptr<const engine::Template>>& cache,
                                                   RoutineItemKind kind, const std::string& name);
};
