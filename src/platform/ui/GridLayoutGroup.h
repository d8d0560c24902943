/*
 * Declares a layout group that arranges children in a grid of equal cells, with the number of
 * columns or rows either fixed or taken from the width.
 */
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Pellagon::Platform::UI {

// Children in cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    static void DeclareFields(FieldList& fields);

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows, as the constraint says; values below 1 count as 1, and Flexible is
    // unaffected by it.
    int constraintCount = 2;

    LayoutSizes LayoutSizesFor(int axis) const override;
    void SetLayout(int axis) override;

private:
    int ColumnsThatFit() const;
};

constexpr auto EnumNames(GridLayoutGroup::Constraint) {
    using enum GridLayoutGroup::Constraint;
    return std::array{std::pair{Flexible, "Flexible"}, std::pair{FixedColumnCount, "FixedColumnCount"},
                      std::pair{FixedRowCount, "FixedRowCount"}};
}

}  // namespace Pellagon::Platform::UI
