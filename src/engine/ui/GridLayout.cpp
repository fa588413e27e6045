/*
 * Computes a cell grid from the object's rectangle and writes anchors, size and position into each
 * active child that has a RectTransform. Arrange first fits the height if asked, then reads the
 * rectangle again and places the cells, using the same column count for both steps.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TIBERON_COMPONENT(GridLayout);

int GridLayout::Columns() const {
    if (fixedColumns > 0) return fixedColumns;
    auto* rt = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    float width = rt ? rt->rect().width : 0.0f;
    float inner = width - paddingLeft - paddingRight;
    float step = cellSize.x + spacing.x;
    if (!(step > 0.0f)) return 1;
    // n cells need n - 1 gaps, so one spacing is added before dividing: inner width 320, cell 100
    // and spacing 10 give 330 / 110 = 3. The small term keeps rounding just below a whole number
    // from losing a column.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f)));
}

float GridLayout::PreferredHeight(int count) const {
    int cols = Columns();
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. No children make 0 rows,
    // leaving only the padding.
    int rows = (std::max(0, count) + cols - 1) / cols;
    return paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayout::Arrange() {
    GameObject* go = gameObject();
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    std::vector<RectTransform*> items;
    for (GameObject* c : go->children())
        if (c->activeSelf())
            if (auto* crt = c->GetComponent<RectTransform>()) items.push_back(crt);
    if (fitHeight) {
        Rect r = rt->rect();
        float want = PreferredHeight(static_cast<int>(items.size()));
        // The tolerance stops tiny rounding differences from rewriting the rectangle on every
        // call.
        if (std::fabs(r.height - want) > 0.01f) {
            // Grow downwards from the top edge, whatever the pivot.
            Vector3 sd = rt->sizeDelta();
            float dh = want - r.height;
            Vector3 ap = rt->anchoredPosition();
            rt->SetSizeDelta({sd.x, sd.y + dh, 0.0f});
            // With pivot y 0.5 and 100 units of growth, the pivot moves down 50, which leaves the
            // top edge in place.
            rt->SetAnchoredPosition({ap.x, ap.y - dh * (1.0f - rt->pivot().y), 0.0f});
        }
    }
    // Read again because fitting the height may have moved the rectangle's edges.
    Rect r = rt->rect();
    int cols = Columns();
    for (size_t i = 0; i < items.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        // The last row may be short: 7 children in 3 columns leave 1, and centring uses that row's
        // own width.
        int inRow = std::min<int>(cols, static_cast<int>(items.size()) - row * cols);
        float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
        float left = r.x + paddingLeft;
        if (centerRows) left = r.x + paddingLeft + (r.width - paddingLeft - paddingRight - rowWidth) * 0.5f;
        RectTransform* c = items[i];
        // Cells are anchored at the parent's upper-left corner; their pivot stays theirs.
        c->SetAnchorMin({0.0f, 1.0f, 0.0f});
        c->SetAnchorMax({0.0f, 1.0f, 0.0f});
        c->SetSizeDelta({cellSize.x, cellSize.y, 0.0f});
        Vector3 pv = c->pivot();
        float x = left + col * (cellSize.x + spacing.x) + pv.x * cellSize.x;
        float y = r.yMax() - paddingTop - row * (cellSize.y + spacing.y) - (1.0f - pv.y) * cellSize.y;
        // Positions so far are in the parent's local space; taking off the upper-left corner makes
        // them relative to the anchor.
        c->SetAnchoredPosition({x - r.x, y - r.yMax(), 0.0f});
    }
}

void GridLayout::LoadFields(const TemplateFields& f) {
    cellSize = f.Vector("cellSize", cellSize);
    spacing = f.Vector("spacing", spacing);
    if (f.Has("padding")) {
        const auto& p = f.json()["padding"];
        // Order is left, right, top, bottom; a value of another shape leaves the padding
        // unchanged.
        if (p.is_array() && p.size() == 4) {
            paddingLeft = Json::AsFloat(p[0]);
            paddingRight = Json::AsFloat(p[1]);
            paddingTop = Json::AsFloat(p[2]);
            paddingBottom = Json::AsFloat(p[3]);
        }
    }
    // Negative counts become 0, which means fitting the columns to the width.
    fixedColumns = std::max(0, f.Int("fixedColumns", fixedColumns));
    centerRows = f.Bool("centerRows", centerRows);
    fitHeight = f.Bool("fitHeight", fitHeight);
}

}  // namespace engine
