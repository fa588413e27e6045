/*
 * Collects three groups of images from the template and tints each with its own colour of the
 * current skin. The colours are read once, in Start, so a later change of skin does not repaint
 * the hero.
 */
#include "tasks/TasksWindowHero.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "level/Info.h"
#include "profile/Profile.h"

TIBERON_COMPONENT(TasksWindowHero);

void TasksWindowHero::LoadFields(const engine::TemplateFields& f) {
    auto read = [&f](const char* key, std::vector<engine::Ref<engine::Image>>& into) {
        for (const auto& entry : f.Array(key)) {
            engine::GameObject* o = f.root().Find(engine::Json::AsString(entry));
            if (auto* i = o ? o->GetComponent<engine::Image>() : nullptr) into.emplace_back(i);
        }
    };
    read("strokes", strokes);
    read("winLeafs", winLeafs);
    read("loseLeafs", loseLeafs);
}

void TasksWindowHero::Start() {
    const SkinInfo* skin = Info::GetSkin(Profile::currentSkinId());
    // An id the catalogue does not know falls back to skin "1"; without that too, the images keep
    // their template colours.
    if (!skin) skin = Info::GetSkin("1");
    if (!skin) return;
    auto paint = [](const std::vector<engine::Ref<engine::Image>>& list, const engine::Color& c) {
        for (const auto& i : list)
            if (engine::Image* image = i.get()) image->color = c;
    };
    paint(strokes, skin->heroStrokeColor);
    paint(winLeafs, skin->heroLeafsWinColor);
    paint(loseLeafs, skin->heroLeafsLoseColor);
}
