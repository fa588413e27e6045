#pragma once
// CachedGroup: a widget group drawn once into a picture of its own and copied from then on,
// drawn afresh only when something in it changes: a text, a colour, a picture, a fill amount,
// an alpha, a rectangle's place or size, a child shown or hidden. Put it on the object whose
// subtree is to be kept (a HUD panel, or a whole canvas). Worth it for widgets that stay the
// same for many frames and overlap each other (a panel under an icon, a bar and a value): one
// copy a frame instead of every layer of them.
//
// What changed is found by comparing, each frame, a signature of the subtree: the rectangles'
// device corners, counted from the picture's whole-pixel top left (so a group moved by whole
// pixels, a card of a pager being swiped, is only copied at its new place), and every graphic's
// ContentSignature (Image and Text say exactly what they draw; other graphics count as changed
// every frame, so a group holding one is simply drawn afresh). A group is put into its picture
// once it has stayed the same for a frame; until then, and for as long as it changes every frame
// (it animates), it is drawn directly. Groups inside a mask, inside another cached group, or on
// a device without pictures are drawn directly, exactly as without this component; a group
// wholly off the screen draws nothing. The device frees a picture that has not been drawn for a
// while, so a group that goes away needs no clean-up.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;
class UiDrawContext;

class CachedGroup : public Component {
public:
    // Draws the group through its picture; false when the caller must draw it directly.
    // `drawTree` draws the group's object and its subtree with the context it is given.
    bool Draw(GameObject& root, const UiDrawContext& ctx, const std::function<void(const UiDrawContext&)>& drawTree);

    // Times the picture was drawn afresh, for tests and statistics.
    int redraws() const { return redraws_; }

private:
    std::uint64_t signature_ = 0;  // of what the picture holds
    std::uint64_t lastSeen_ = 0;   // the signature of the frame before
    std::vector<Vector3> corners_;  // storage for the signing's device corners, kept between frames
    bool held_ = false;
    int redraws_ = 0;
};

}  // namespace engine
