/*
 * One picture in the skins strip. The list sets `skin` when it places the item; Start then turns
 * the skin's id into a picture, and a click is passed back through OnSelect, leaving the selection
 * itself to the list.
 */
#include "screens/SkinsListItem.h"

#include "audio/SoundFX.h"
#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"
#include "profile/SkinProfile.h"

TIBERON_COMPONENT(SkinsListItem);

void SkinsListItem::LoadFields(const engine::TemplateFields& fields) {
    if (auto* p = fields.Get<WindowPart>("windowPart")) windowPart = p;
    if (auto* i = fields.Get<engine::Image>("image")) image = i;
}

void SkinsListItem::Start() {
    // Refs given by the template win; the item's own object is the fallback.
    if (!windowPart) windowPart = gameObject()->GetComponent<WindowPart>();
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    if (engine::Image* i = image.get(); i && skin) {
        const std::string picture = kPicture + skin->info().id;
        // The sprite is named without an extension, so either format will do. If neither exists,
        // the image keeps the sprite it has.
        if (engine::Resources::Exists(picture + ".svg") || engine::Resources::Exists(picture + ".png"))
            i->sprite = picture;
    }
    if (WindowPart* p = windowPart.get()) p->Show(0.0f, false);
}

void SkinsListItem::OnPointerClick(engine::PointerEventData&) { Select(); }

void SkinsListItem::Select() {
    SoundManager::PlaySoundFX(SoundFX::Scroll);
    OnSelect.Invoke(this);
}
