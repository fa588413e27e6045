#pragma once
// DottedLineDetail: a guide line from (x, y) to (x2, y2) of its record.
#include "engine/Ref.h"
#include "runtime/Detail.h"

namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

class DottedLineDetail : public Detail {
public:
    engine::Ref<engine::GameObject> line;
    float length = 0.0f;  // the line's width, in level units

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
};
