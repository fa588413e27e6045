#pragma once
// BitPart: a piece of a bit's picture that keeps circling the bit's centre, on unscaled time.
// Each frame turns its place by the frame's step (the step's cosine and sine are worked out
// again only when the frame time changes), so a crowd of bits calls no trigonometry per part.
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
    float cos_ = 1.0f, sin_ = 0.0f;  // of `angle`
    float stepFor_ = -1.0f;          // the frame time the step below was made for
    float stepCos_ = 1.0f, stepSin_ = 0.0f;
};
