#pragma once
// EnemyTypeMenu: an enemy type for whoever opened it (an object node's enemy, a begin-node
// wave). Its four buttons, in the order Bit, Glitch, Battery, None, are named "Enemy_" + the
// type's code ("Enemy_b", "Enemy_g", "Enemy_f", "Enemy_none"); any code that names no type
// means None. A choice raises OnSelect and hides; the back hides and raises OnCancel.
//
// Template fields: those of FoldingMenu.
#include <array>
#include <string>

#include "editor/FoldingMenu.h"
#include "engine/CallbackList.h"
#include "level/EnemyType.h"

class EnemyTypeMenu : public FoldingMenu {
public:
    engine::CallbackList<> OnCancel;
    engine::CallbackList<EnemyType> OnSelect;
    // Bit, Glitch, Battery, None.
    std::array<engine::Ref<engine::GameObject>, 4> typeButtons;

    // Every type button visible.
    void Show();
    void OnChangeEnemyButtonClick(const std::string& enemyType);
    void OnBackClick() override;

protected:
    void Awake() override;

private:
    engine::ConnectionGroup clicks_;
};
