/*
 * Shifts two layers by a share of the pager's last movement and, when canHide is set, fades the
 * group by the pager's position. SetUp chooses the picture, the page and whether fading applies;
 * Update then reads the pager each frame without changing it.
 */
#include "screens/PagerBackground.h"

#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Image.h"
#include "screens/MenuPicture.h"
#include "screens/Pager.h"

void PagerBackground::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<engine::AlphaGroup>("layers")) layers = g;
    if (auto* o = f.Object("layer1")) layer1 = o;
    if (auto* o = f.Object("layer2")) layer2 = o;
}

void PagerBackground::SetUp(const std::string& folder, const std::string& skin, int pageIndex, bool hides) {
    skinId = skin;
    index = pageIndex;
    canHide = hides;
    engine::GameObject* far = layer1.get();
    if (!far) return;
    // The layer is a row of tiles of one repeating picture.
    hasPicture = false;
    for (engine::Image* tile : far->GetComponentsInChildren<engine::Image>(true))
        hasPicture = MenuPicture::Show(tile, folder + "Skin" + skin + "Background") || hasPicture;
}

bool PagerBackground::CoversScreen(float p, int pagesCount) const {
    return hasPicture && (!canHide || Pager::BackgroundAlpha(p, index, pagesCount) >= 1.0f);
}

void PagerBackground::MoveLayer(engine::GameObject* layer, float delta, float rate) {
    if (!layer) return;
    engine::Vector3 p = layer->localPosition();
    p.x += delta * rate;
    // From x = -1000, a shift of -50 gives -1050, which wraps to -26. One correction is enough
    // while a single shift stays below kWrap.
    if (p.x <= -kWrap) p.x += kWrap;
    if (p.x >= kWrap) p.x -= kWrap;
    layer->SetLocalPosition(p);
}

void PagerBackground::Update() {
    const Pager* pg = pager();
    if (!pg) return;
    MoveLayer(layer1.get(), pg->delta(), kLayer1Rate);
    MoveLayer(layer2.get(), pg->delta(), kLayer2Rate);
    prevX = pg->prevX;
    engine::AlphaGroup* group = layers.get();
    if (!group || !canHide) return;
    const float alpha = Pager::BackgroundAlpha(pg->position(), index, pg->pagesCount);
    group->SetAlpha(alpha);
    group->gameObject()->SetActive(alpha > 0.0f);
}
