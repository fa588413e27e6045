#pragma once
// BitPart: a piece of a bit's picture that keeps circling the bit's centre, on unscaled time.
#include "engine/Component.h"

namespace engine {
class TemplateFields;
}

class BitPart : public engine::Component {
public:
    float speed = 90.0f;  // degrees per second
    bool hideOnKill = true;
    float radius = 0.0f;
    float angle = 0.0f;  // degrees

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool measured_ = false;
};
