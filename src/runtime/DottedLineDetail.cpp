/*
 * Stretches and turns a sprite to span the record's two points, once the base has placed it at the
 * first.
 */
#include "runtime/DottedLineDetail.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/SpriteRenderer.h"
#include "level/DetailInfo.h"

TIBERON_COMPONENT(DottedLineDetail);

void DottedLineDetail::LoadFields(const engine::TemplateFields& fields) { line = fields.Object("line"); }

void DottedLineDetail::Start() {
    Detail::Start();
    if (!info) return;
    const float vx = info->x2 - info->x;
    // Negated like the placed y: (0, 0) to (3, 4) gives vy -4, length 5, about -53 degrees.
    const float vy = info->y - info->y2;
    length = std::sqrt(vx * vx + vy * vy);
    if (engine::GameObject* l = line.get())
        if (auto* sprite = l->GetComponent<engine::SpriteRenderer>()) sprite->size.x = length;
    gameObject()->SetLocalRotation(std::atan2(vy, vx) * 57.29578f);
}
