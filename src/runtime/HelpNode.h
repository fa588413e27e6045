#pragma once
// HelpNode: shows the help bubbles it lists, one after another, the first time a runner
// arrives, pausing the game while they are up; the runner waits at the node until the last
// bubble is closed. Ids that name no help bubble are passed over; a node with no ids at all
// counts its help as shown at once, so runners are never held for nothing.
#include <vector>

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "runtime/Node.h"

class HelpDetail;

class HelpNode : public Node {
public:
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> shownIcon;
    engine::Ref<NodeFlash> flash;
    engine::Ref<engine::GameObject> flashIcon;
    engine::Ref<engine::GameObject> flashShownIcon;
    std::vector<int> targetIds;
    bool helpShown = false;
    int helpIndex = 0;

    Node* GetNextNode() override;
    void DoAction(Enemy& runner) override;
    void ShowHelpDetail(int id);
    void OnHelpDetailHide(HelpDetail* detail);
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;

private:
    void ShowCurrent();
    engine::Connection hide_;
    bool showing_ = false;
};
