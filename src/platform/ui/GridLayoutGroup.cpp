/*
 * Sizes and places children in equal cells. LayoutSizesFor reports the space the grid asks for on
 * an axis, and SetLayout positions the children on it. Without a constraint the column count comes
 * from the node's current width, so the width must be settled before the vertical axis is measured
 * or laid out.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform::UI {
namespace {

// Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::DeclareFields(FieldList& fields) {
    LayoutGroup::DeclareFields(fields);
    fields.Add("cellSize", &GridLayoutGroup::cellSize)
        .Add("spacing", &GridLayoutGroup::spacing)
        .Add("constraint", &GridLayoutGroup::constraint)
        .Add("constraintCount", &GridLayoutGroup::constraintCount);
}

int GridLayoutGroup::ColumnsThatFit() const {
    // n cells need only n - 1 spacings, so one spacing is added before dividing: width 320, cells
    // of 100 and spacing 10 give 330 / 110 = 3. The small extra term keeps float rounding from
    // dropping a column that fits exactly.
    float width = Rect().Size().x - Padding(0);
    return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

// A flexible grid can shrink to one column but prefers a roughly square shape: 10 children ask for
// 4 columns.
LayoutSizes GridLayoutGroup::LayoutSizesFor(int axis) const {
    int count = static_cast<int>(LayoutUtility::LayoutChildren(Rect()).size());
    int fixed = std::max(1, constraintCount);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount)
            minCells = preferredCells = fixed;
        else if (constraint == Constraint::FixedRowCount)
            minCells = preferredCells = CeilDiv(count, fixed);
        else
            preferredCells = static_cast<int>(std::ceil(std::sqrt(float(count))));
    } else {
        if (constraint == Constraint::FixedColumnCount)
            minCells = CeilDiv(count, fixed);
        else if (constraint == Constraint::FixedRowCount)
            minCells = fixed;
        else
            minCells = CeilDiv(count, ColumnsThatFit());
        preferredCells = minCells;
    }
    auto span = [&](int cells) { return Padding(axis) + (cellSize[axis] + spacing[axis]) * float(cells) - spacing[axis]; };
    return {span(minCells), span(preferredCells), 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = LayoutUtility::LayoutChildren(Rect());
    int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    int columns = constraint == Constraint::FixedColumnCount ? std::max(1, constraintCount)
                  : constraint == Constraint::FixedRowCount  ? CeilDiv(count, std::max(1, constraintCount))
                                                             : ColumnsThatFit();
    // No more columns than children, so that 3 children under a fixed count of 5 are aligned as a
    // block 3 cells wide.
    columns = std::clamp(columns, 1, count);
    int rows = CeilDiv(count, columns);
    int cells = axis == 0 ? columns : rows;
    float required = (cellSize[axis] + spacing[axis]) * float(cells) - spacing[axis];
    float start = StartOffset(axis, required);
    for (int i = 0; i < count; ++i) {
        // Row by row: with 3 columns, child 3 goes to column 0 of row 1.
        int index = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis,
                          start + (cellSize[axis] + spacing[axis]) * float(index), cellSize[axis]);
    }
}

}  // namespace Pellagon::Platform::UI
