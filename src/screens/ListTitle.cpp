#include "screens/ListTitle.h"

#include "level/Info.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "level/SkinInfo.h"
#include "screens/MenuSkin.h"

namespace {
// The name a list of the developer's goes by (as the developer window's button calls it); null
// for the campaign lists, whose pages are episodes.
const char* OwnNameKey(const LevelsListProfile* list) {
    if (!list) return nullptr;
    if (list == Profile::tuning.get()) return "DevelopWindow_Tuning";
    if (list == Profile::custom.get()) return "DevelopWindow_Custom";
    if (list == Profile::editor.get()) return "DevelopWindow_Editor";
    if (list == Profile::shared.get()) return "DevelopWindow_Shared";
    if (list == Profile::common.get()) return "DevelopWindow_Common";
    if (list == Profile::runner.get()) return "DevelopWindow_EditRunner";
    return nullptr;
}
}  // namespace

void ListTitle::Show(engine::Text* number, engine::Text* title, const LevelsListProfile* list, int page) {
    // A list with no level has no episode in view: it names itself and says it is empty (the
    // editor list's add item says what to do there).
    if (const char* own = OwnNameKey(list); own && list->levels().empty()) {
        if (number) number->SetText(Strings::Text(own));
        if (title) title->SetText(list == Profile::editor.get() ? std::string() : Strings::Text("LevelsList_EmptyMessage"));
        return;
    }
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
