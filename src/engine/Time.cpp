/*
 * Sets the current engine's time scale; without an engine the call does nothing.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {
void Time::SetTimeScale(float scale) {
    if (Engine* e = Engine::CurrentOrNull()) e->time().timeScale = scale > 0.0f ? scale : 0.0f;
}

}  // namespace engine
