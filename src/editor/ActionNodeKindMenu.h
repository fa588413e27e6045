#pragma once
// ActionNodeKindMenu: the action node's kind, one button a kind ("Kind_su", "Kind_sd",
// "Kind_sw", "Kind_bf", "Kind_ew" under the buttons pass their code). A speed kind starts at a
// factor of 2, the others with an empty value.
#include <string>

#include "editor/FoldingMenu.h"

class ActionNodeKindMenu : public FoldingMenu {
public:
    void OnChangeKindButtonClick(const std::string& kindStr);

protected:
    void Awake() override;

private:
    engine::ConnectionGroup clicks_;
};
