/*
 * Places a routine item at its record's position, y negated, then resets it.
 */
#include "runtime/Detail.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "level/DetailInfo.h"

TIBERON_COMPONENT(Detail);

void Detail::Start() {
    if (info) gameObject()->SetLocalPosition(engine::Vector3(info->x, -info->y, 0.0f));
    Reset();
}
