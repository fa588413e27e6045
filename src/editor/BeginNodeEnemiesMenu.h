#pragma once
// BeginNodeEnemiesMenu: the enemy waves that start at the begin node, one row each, with an
// add button for a new glitch wave. Rows are made from a row template when the list shows and
// destroyed when it has hidden; every change of a row is saved at once.
//
// Template fields: "content" (object with an AlphaGroup), "back" (object with an Image and a
// Button), "sourceItem" (template path of a row), "itemsParent" (object the rows go under),
// "addButton" (object with a Button), "enemyTypeMenu" (object with an EnemyTypeMenu).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace engine {
class AlphaGroup;
class Image;
}  // namespace engine

class BeginNodeEnemiesMenuItem;
class EditorNodeWrapper;
class EnemyTypeMenu;
class EnemyWaveInfo;

class BeginNodeEnemiesMenu : public engine::Component {
public:
    static constexpr float kShowTime = 0.2f;
    static constexpr float kHideTime = 0.1f;

    engine::Ref<engine::AlphaGroup> content;
    engine::Ref<engine::Image> back;
    std::string sourceItem = "LevelEditor/Menus/BeginNodeEnemiesMenuItem";
    engine::Ref<engine::GameObject> itemsParent;
    engine::Ref<engine::GameObject> addButton;
    engine::Ref<EnemyTypeMenu> enemyTypeMenu;
    engine::Ref<EditorNodeWrapper> nodeWrapper;
    std::vector<engine::Ref<BeginNodeEnemiesMenuItem>> items;
    bool shown = false;
    float backAlpha = 1.0f;

    // Ignored while shown.
    void Show(EditorNodeWrapper& w);
    // Ignored while hidden.
    void Hide();
    // A row for a wave.
    BeginNodeEnemiesMenuItem* AddItem(const EnemyWaveInfo& info);
    void OnAddButtonClick();
    void OnBackClick();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    void OnItemChange(BeginNodeEnemiesMenuItem& item);
    void OnItemRemove(BeginNodeEnemiesMenuItem& item);
    void ClearItems();
    void StopTweens();

    engine::TweenHandle backTween_;
    engine::TweenHandle alphaTween_;
    engine::ConnectionGroup clicks_;
    struct ItemLink {
        const BeginNodeEnemiesMenuItem* item;
        engine::ScopedConnection link;
    };
    std::vector<ItemLink> itemLinks_;
};
