#pragma once
// AudioListener: marks where the player "hears" positional sounds from (usually the camera).
// Sources with a hearing distance fade with their distance to the first active listener.
#include "engine/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    // The first active and enabled listener of the running engine, or nullptr.
    static AudioListener* Find();
};

}  // namespace engine
