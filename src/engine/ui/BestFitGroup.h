#pragma once
// BestFitGroup: the best-fitting texts under this object share one size, the largest at which
// every one of them fits its rectangle, so a row of labels reads as one row in every language
// (a long word makes the whole row smaller, not its own label alone). Texts that are hidden,
// see-through or not best-fitting take no part.
#include "engine/Component.h"

namespace engine {

class Text;
class UiDrawContext;

class BestFitGroup : public Component {
public:
    // The pixel size `member` is drawn at with `context`: the smallest of the members' own best
    // fits, `member`'s own one included.
    float PixelSizeFor(const Text& member, const UiDrawContext& context) const;
};

}  // namespace engine
