#pragma once
// SortingOrderSetter: gives the renderer on its object a fixed order in layer when first
// enabled (texts drawn over the sprites of the same layer).
#include "engine/Component.h"

class SortingOrderSetter : public engine::Component {
public:
    int orderInLayer = 0;
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void OnEnable() override;

private:
    bool done_ = false;
};
