/*
 * Registers the listener component and finds the active one by searching the trees under the
 * engine's roots, afresh on each call, so a listener switched on or off is noticed without any
 * bookkeeping.
 */
#include "engine/audio/AudioListener.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

TIBERON_COMPONENT(AudioListener);

AudioListener* AudioListener::Find() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (GameObject* root : engine->roots())
        for (AudioListener* l : root->GetComponentsInChildren<AudioListener>())
            if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
