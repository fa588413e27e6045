#pragma once
// ParallelNode: splits a runner. The arriving runner squashes; when the squash ends it is put
// on the target of link 0 and a copy of it appears on the target of every further link.
// Unconnected links make no copy; when link 0 itself is unconnected the runner stays at the
// node and waits there like any runner before an unconnected link.
#include <map>
#include <vector>

#include "engine/Connection.h"
#include "runtime/Node.h"

class ParallelNode : public Node {
public:
    void DoAction(Enemy& runner) override;
    void OnEnemyMergeComplete(Enemy& runner);
    void OnEnemyRemove(Enemy& runner);

private:
    void Unsubscribe(const Enemy& runner);
    std::map<const Enemy*, std::vector<engine::Connection>> waiting_;
};
