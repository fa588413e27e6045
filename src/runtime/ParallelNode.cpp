/*
 * Splits one runner over the distinct targets of the node. DoAction subscribes to the runner and
 * starts its merge; when that completes, OnEnemyMergeComplete moves the runner to link 0 and asks
 * the characters manager for copies on the rest. waiting_ holds each runner's connections until
 * the merge ends or the runner is removed.
 */
#include "runtime/ParallelNode.h"

#include <algorithm>
#include <vector>

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "runtime/CharactersManager.h"
#include "runtime/Enemy.h"
#include "runtime/Hero.h"

TIBERON_COMPONENT(ParallelNode);

void ParallelNode::DoAction(Enemy& runner) {
    // A runner that arrives again would otherwise hold two sets of connections and split twice.
    Unsubscribe(runner);
    auto& links = waiting_[&runner];
    links.push_back(runner.OnMergeComplete.Add([this](Enemy& e) { OnEnemyMergeComplete(e); }));
    links.push_back(runner.OnRemove.Add([this](Enemy& e) { OnEnemyRemove(e); }));
    // Called last, so a merge that completes at once is still heard.
    runner.Merge(false);
}

void ParallelNode::Unsubscribe(const Enemy& runner) {
    auto it = waiting_.find(&runner);
    if (it == waiting_.end()) return;
    for (auto& c : it->second) c.Disconnect();
    waiting_.erase(it);
}

void ParallelNode::OnEnemyRemove(Enemy& runner) { Unsubscribe(runner); }

void ParallelNode::OnEnemyMergeComplete(Enemy& runner) {
    Unsubscribe(runner);
    CharactersManager* cm = runner.charactersManager.get();
    // One runner for every node the split leads to: links to a node already served make none.
    std::vector<const Node*> served;
    for (size_t i = 0; i < nextNodes.size(); ++i) {
        Node* target = nextNodes[i].get();
        // Links to A, A and B put the runner on A and one copy on B.
        if (!target || std::find(served.begin(), served.end(), target) != served.end()) continue;
        served.push_back(target);
        if (i == 0) {
            runner.SwitchToNode(target);
            continue;
        }
        if (!cm || cm->isFull()) continue;
        Enemy* copy = nullptr;
        if (auto* hero = dynamic_cast<Hero*>(&runner))
            copy = cm->DuplicateHero(*hero, target);
        else
            copy = cm->DuplicateEnemy(runner, target);
        if (copy) copy->showAfterMerge = true;
        PlaySoundFX(SoundFX::ParallelDivide);
    }
}
