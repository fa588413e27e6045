#pragma once
// AlphaGroup: fades a whole widget subtree (windows fading in and out). Its alpha multiplies
// into every graphic below it, nested groups multiply together; with interactable false the
// subtree's buttons ignore presses, and with blocksRaycasts false the ray cast looks through it.
#include "engine/Component.h"

namespace engine {

class AlphaGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void SetAlpha(float a) { alpha = a; }

    // Product of the alphas of the active groups from `object` up to the root.
    static float AlphaOf(const GameObject* object);
    // False when a group on the way up is not interactable.
    static bool Interactable(const GameObject* object);
    // False when a group on the way up does not block ray casts.
    static bool BlocksRaycasts(const GameObject* object);

    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
