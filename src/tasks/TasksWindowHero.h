#pragma once
// TasksWindowHero: the hero of a tasks window header, drawn in the current skin's colours.
//
// Template fields: "strokes", "winLeafs", "loseLeafs" (lists of objects with an Image).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

class TasksWindowHero : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> strokes, winLeafs, loseLeafs;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
};
