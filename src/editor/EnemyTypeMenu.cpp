/*
 * Ties each button to the enemy type code in its name and announces the chosen type before folding
 * away. Awake makes the connections once, and a click then passes its code through
 * OnChangeEnemyButtonClick to OnSelect.
 */
#include "editor/EnemyTypeMenu.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

TIBERON_COMPONENT(EnemyTypeMenu);

namespace {
constexpr std::string_view kPrefix = "Enemy_";
constexpr const char* kOrder[] = {"b", "g", "f", "none"};
}  // namespace

void EnemyTypeMenu::Awake() {
    FoldingMenu::Awake();
    engine::GameObject* under = buttons ? buttons.get() : gameObject();
    for (engine::Button* b : under->GetComponentsInChildren<engine::Button>(true)) {
        const std::string& name = b->gameObject()->name();
        // Only names that begin with the prefix count. "Enemy_g" leaves the code "g" and fills
        // slot 1.
        if (name.rfind(kPrefix, 0) != 0) continue;
        const std::string code = name.substr(kPrefix.size());
        for (size_t i = 0; i < typeButtons.size(); ++i)
            if (code == kOrder[i]) typeButtons[i] = b->gameObject();
        clicks_ += b->OnClick.Add([this, code] { OnChangeEnemyButtonClick(code); });
    }
}

void EnemyTypeMenu::Show() {
    for (auto& b : typeButtons)
        if (engine::GameObject* o = b.get()) o->SetActive(true);
    FoldingMenu::Show(nullptr);
}

void EnemyTypeMenu::OnChangeEnemyButtonClick(const std::string& enemyType) {
    SoundManager::PlaySoundFX("tap");
    // The buttons stay active while the menu folds, so a second tap in that time must not choose
    // again.
    if (!shown) return;
    OnSelect.Invoke(EnemyTypeFromCode(enemyType, EnemyType::None));
    Hide();
}

void EnemyTypeMenu::OnBackClick() {
    FoldingMenu::OnBackClick();
    OnCancel.Invoke();
}
