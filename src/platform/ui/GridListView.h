#pragma once

#include "platform/ui/ListView.h"

namespace Pellagon::Platform::UI {

// A list of cells in lines: each row of the list is a line of `cellsPerLine` copies of the cell
// template, across the list's axis, `cellSpacing` apart. The list's items are its lines; cells
// past the last one are hidden on the last line. The adapter fills cells, not lines.
class GridListView : public ListView {
public:
    static void DeclareFields(FieldList& fields);

    GameObject* cellTemplate = nullptr;  // hidden at start
    int cellsPerLine = 1;
    float cellSpacing = 0;

    // A line holder: its cells, first to last.
    class LineHolder : public ViewsHolder {
    public:
        std::vector<std::unique_ptr<ViewsHolder>> cells;
    };

    void ResetCells(int count, bool keepVelocity = false);
    int CellsCount() const { return cellsCount_; }
    // The holder showing the cell, or none when its line is not in view.
    ViewsHolder* VisibleCellHolder(int cellIndex);
    void ScrollToCell(int cellIndex, float offset = 0, float itemPivot = 0);

    void Start() override;

protected:
    // The adapter's holder for a cell, Init from the cell template under the line; the default
    // makes a plain one.
    virtual std::unique_ptr<ViewsHolder> CreateCellViewsHolder(int cellIndex, GameObject& line);
    // Fills a cell holder for its item index (the cell's).
    virtual void UpdateCellViewsHolder(ViewsHolder& cell) = 0;

    const GameObject* ItemTemplate() const override { return cellTemplate; }
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int line) final;
    void UpdateViewsHolder(ViewsHolder& line) final;

private:
    int PerLine() const { return std::max(1, cellsPerLine); }
    int Line(int cellIndex) const { return cellIndex / PerLine(); }
    float CellSize() const;

    int cellsCount_ = 0;
};

}  // namespace Pellagon::Platform::UI
