#pragma once
// GridLayout: places the active children of its object in a grid of equal cells, row by row
// from the upper-left corner (level lists, skin lists). With fixedColumns > 0 the grid has that
// many columns, else as many as fit the width. With fitHeight the object's own height grows
// or shrinks to hold every row (the content of a vertical scroll view).
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class GridLayout : public Component {
public:
    Vector3 cellSize{100.0f, 100.0f, 0.0f};
    Vector3 spacing;
    float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;
    int fixedColumns = 0;
    bool centerRows = false;   // centre the cells of each row in the width
    bool fitHeight = false;

    // Columns the grid uses for its current width (at least 1).
    int Columns() const;
    // Height needed for `count` children.
    float PreferredHeight(int count) const;
    void Arrange();

    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
