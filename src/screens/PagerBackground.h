#pragma once
// PagerBackground: the layered backdrop behind a pager. Two layers drift with the pages (an
// eighth and a quarter of the content's movement, wrapped every 1024 units so their repeating
// pictures always cover the screen); a background that belongs to one page fades in and out in
// bands around that page. The far layer shows the skin's picture, folder + "Skin<id>Background";
// a missing picture leaves the layer empty.
//
// Template fields: "layers" (object with an AlphaGroup), "layer1", "layer2" (objects; the
// Images under layer1 take the skin's picture).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/AlphaGroup.h"

class Pager;

class PagerBackground : public engine::Component {
public:
    static constexpr float kLayer1Rate = 0.125f;
    static constexpr float kLayer2Rate = 0.25f;
    static constexpr float kWrap = 1024.0f;

    engine::Ref<engine::AlphaGroup> layers;
    engine::Ref<engine::GameObject> layer1;
    engine::Ref<engine::GameObject> layer2;
    std::string skinId = "1";
    int index = 0;
    bool canHide = false;
    float prevX = 0.0f;
    bool hasPicture = false;  // the skin's picture was found

    // Whether this backdrop hides the whole screen at pager position p: its picture (opaque, as
    // the menu backdrops are) shown at full alpha. What lies behind it then need not be drawn.
    bool CoversScreen(float p, int pagesCount) const;

    // Shows the skin's picture from `folder` ("EpisodesList/", "LevelsList/").
    void SetUp(const std::string& folder, const std::string& skin, int pageIndex, bool hides);
    // Moves a layer by `delta` × `rate`, wrapped into (−1024, 1024).
    static void MoveLayer(engine::GameObject* layer, float delta, float rate);
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    // The pager followed this frame (none: the backdrop stands still).
    virtual const Pager* pager() const = 0;
    void Update() override;
};
