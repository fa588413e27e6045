#pragma once
// PageItem: one page of the levels screen: a grid of up to sixteen level items (and, on an
// editable list with room left, the item that adds a level), or only the locked message when the
// page is a campaign episode that is still locked.
//
// Template fields: "layoutElement" (object with the RectTransform sized to the page),
// "grid" (object the level items go under), "lockedMessage" (object), "sourceLevelItem"
// (template path of a level item).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "screens/LevelItem.h"

class LevelsListProfile;

class PageItem : public engine::Component {
public:
    static constexpr int kLevelsPerPage = 16;

    engine::Ref<engine::RectTransform> layoutElement;
    engine::Ref<engine::GameObject> grid;
    std::string sourceLevelItem = "Scenes/LevelsList/LevelItem";
    engine::Ref<engine::GameObject> lockedMessage;
    int index = -1;
    std::string skinId = "1";
    std::vector<engine::Ref<LevelItem>> levels;

    // Fills page `pageIndex` of `list` in a skin; `withAddItem` for lists the player adds to.
    void SetUp(int pageIndex, const std::shared_ptr<LevelsListProfile>& list, const std::string& skin, bool withAddItem);
    // Adds one level item (null level: the add item) under `parent`, named "Level" + id or
    // "AddLevel"; shared with the episode levels screen.
    static LevelItem* AddItem(const std::string& templatePath, engine::GameObject* parent,
                              std::shared_ptr<LevelProfile> level, const std::shared_ptr<LevelsListProfile>& list,
                              const std::string& skin);
    void LoadFields(const engine::TemplateFields& fields) override;
};
