/*
 * Fills a header's references from its template, puts up the current skin's background when the
 * header starts, and appends a skins list's window parts to windowPartsToHide, either at once or
 * when the list calls back.
 */
#include "tasks/TasksWindowHeader.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "profile/Profile.h"

TIBERON_COMPONENT(TasksWindowHeader);

namespace {
void ReadParts(const engine::TemplateFields& f, const char* key, std::vector<engine::Ref<WindowPart>>& into) {
    for (const auto& entry : f.Array(key)) {
        engine::GameObject* o = f.root().Find(engine::Json::AsString(entry));
        if (auto* p = o ? o->GetComponent<WindowPart>() : nullptr)
            into.emplace_back(p);
        else
            engine::Log::Warn("Windows", "header part \"{}\" not found", engine::Json::AsString(entry));
    }
}
}  // namespace

void TasksWindowHeader::LoadFields(const engine::TemplateFields& f) {
    ReadParts(f, "windowParts", windowParts);
    ReadParts(f, "windowPartsToHide", windowPartsToHide);
    if (auto* i = f.Get<engine::Image>("skinBackground")) skinBackground = i;
    if (auto* a = f.Get<engine::Animator>("heroAnimator")) heroAnimator = a;
    if (auto* o = f.Object("previewContainer")) previewContainer = o;
}

void TasksWindowHeader::Start() {
    if (engine::Image* i = skinBackground.get()) {
        // The skin id ends the sprite name: id "1" gives "skins_list_skin1".
        i->sprite = "Windows/SkinsList/skins_list_skin" + Profile::currentSkinId();
        i->gameObject()->SetActive(true);
    }
}

std::function<void()> TasksWindowHeader::SetSkinsList(std::vector<engine::Ref<WindowPart>> parts, bool itemsReady) {
    hasSkinsList_ = true;
    // The closure owns the parts but holds a plain this, so call it only while the header lives,
    // and once, as each call appends them again.
    auto add = [this, parts = std::move(parts)] {
        for (const auto& p : parts) windowPartsToHide.push_back(p);
    };
    if (itemsReady) {
        add();
        // The parts are already in, so a later call must add nothing.
        return [] {};
    }
    return add;
}
