/*
 * Fills one page of a levels list with item objects made from a template. SetUp first decides
 * whether the page is a locked campaign episode, which shows only a message, and otherwise cuts
 * the page's range out of the list and makes each item through AddItem.
 */
#include "screens/PageItem.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "level/LevelsListInfo.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/Profile.h"

TIBERON_COMPONENT(PageItem);

void PageItem::LoadFields(const engine::TemplateFields& f) {
    if (auto* r = f.Get<engine::RectTransform>("layoutElement")) layoutElement = r;
    if (auto* o = f.Object("grid")) grid = o;
    if (auto* o = f.Object("lockedMessage")) lockedMessage = o;
    f.StringInto("sourceLevelItem", sourceLevelItem);
}

LevelItem* PageItem::AddItem(const std::string& templatePath, engine::GameObject* parent,
                             std::shared_ptr<LevelProfile> level, const std::shared_ptr<LevelsListProfile>& list,
                             const std::string& skin) {
    engine::GameObject* o = engine::Templates::Instantiate(templatePath, parent);
    LevelItem* item = o ? o->GetComponent<LevelItem>() : nullptr;
    if (!item) {
        // A template without a LevelItem is of no use here, so the object just made is destroyed
        // rather than left in the grid.
        if (o) engine::GameObject::Destroy(o);
        return nullptr;
    }
    o->SetName(level ? "Level" + level->id() : std::string("AddLevel"));
    item->SetUp(std::move(level), list, skin);
    return item;
}

void PageItem::SetUp(int pageIndex, const std::shared_ptr<LevelsListProfile>& list, const std::string& skin,
                     bool withAddItem) {
    index = pageIndex;
    skinId = skin;
    levels.clear();
    if (!list) return;
    // A campaign page whose episode is locked shows only the message.
    if (list == Profile::preset || list == Profile::strong) {
        // The cast is unchecked; it rests on the comparison above, which admits only the two
        // campaign lists.
        const auto* campaign = static_cast<const PresetLevelsProfile*>(list.get());
        const auto& episodes = campaign->info().episodes;
        // In a campaign the page index is also the episode index. A page beyond the episodes is
        // not treated as locked.
        if (pageIndex >= 0 && pageIndex < static_cast<int>(episodes.size()) &&
            campaign->IsEpisodeLocked(episodes[static_cast<size_t>(pageIndex)].id)) {
            if (engine::GameObject* m = lockedMessage.get()) m->SetActive(true);
            if (engine::GameObject* g = grid.get()) g->SetActive(false);
            return;
        }
    }
    if (engine::GameObject* m = lockedMessage.get()) m->SetActive(false);
    engine::GameObject* parent = grid.get() ? grid.get() : gameObject();
    const auto& all = list->levels();
    const int count = static_cast<int>(all.size());
    const int first = kLevelsPerPage * pageIndex;
    // The range is inclusive. With 20 levels, page 1 runs from 16 to min(31, 19) = 19; an empty
    // list gives last = -1 and the loop makes nothing.
    const int last = std::min(first + kLevelsPerPage - 1, count - 1);
    for (int i = first; i <= last; ++i)
        if (LevelItem* item = AddItem(sourceLevelItem, parent, all[static_cast<size_t>(i)], list, skin))
            levels.emplace_back(item);
    // With 16 levels page 0 is full and gets no add item, while page 1 has first = 16 and last =
    // 15, a count of 0, and holds the add item alone.
    if (withAddItem && last - first + 1 < kLevelsPerPage)
        if (LevelItem* item = AddItem(sourceLevelItem, parent, nullptr, list, skin)) levels.emplace_back(item);
}
