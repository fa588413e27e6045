#include "screens/ListTitle.h"

#include "level/Info.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "level/SkinInfo.h"
#include "screens/MenuSkin.h"

void ListTitle::Show(engine::Text* number, engine::Text* title, const LevelsListProfile* list, int page) {
    if (number) number->SetText(Strings::Format("LevelsList_Episode", page + 1));
    if (!title) return;
    const LevelsListInfo* catalogue = nullptr;
    if (list && (list == Profile::preset.get() || list == Profile::tuning.get())) catalogue = &Info::preset();
    if (list && list == Profile::strong.get()) catalogue = &Info::strong();
    const bool known = catalogue && page >= 0 && page < static_cast<int>(catalogue->episodes.size());
    title->SetText(known ? Strings::Text(catalogue->episodes[static_cast<size_t>(page)].title) : std::string());
}

void ListTitle::Colour(engine::Text* number, engine::Text* title, const std::string& skinId) {
    const SkinInfo* skin = MenuSkin::Get(skinId);
    if (!skin) return;
    for (engine::Text* t : {number, title})
        if (t) t->color = skin->menuTextColor.WithAlpha(t->color.a);
}
