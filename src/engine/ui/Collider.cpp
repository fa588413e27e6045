/*
 * Loads the shape's offset, keeping the current one as the default.
 */
#include "engine/ui/Collider.h"

#include "engine/TemplateFields.h"

namespace engine {

void Collider::LoadFields(const TemplateFields& f) { offset = f.Vector("offset", offset); }

}  // namespace engine
