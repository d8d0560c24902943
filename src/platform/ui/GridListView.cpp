/*
 * Lays a list of cells over a list of lines. Cell counts and indices are turned into lines for
 * ListView, which sees only lines as its items. CreateViewsHolder builds a line with its full set
 * of cells, and UpdateViewsHolder gives those cells their indices, hides the surplus and has the
 * rest filled.
 */
#include "platform/ui/GridListView.h"

namespace Pellagon::Platform::UI {

void GridListView::DeclareFields(FieldList& fields) {
    ListView::DeclareFields(fields);
    fields.Add("cellTemplate", &GridListView::cellTemplate)
        .Add("cellsPerLine", &GridListView::cellsPerLine)
        .Add("cellSpacing", &GridListView::cellSpacing);
}

void GridListView::Start() {
    if (cellTemplate != nullptr)
        cellTemplate->SetActive(false);
    ListView::Start();
}

void GridListView::ResetCells(int count, bool keepVelocity) {
    if (!CheckCount(count, "reset to"))
        return;
    // Stored before the lines are reset, because UpdateViewsHolder compares cell indices with it.
    // The line count rounds up: 10 cells at 4 per line make 3 lines.
    cellsCount_ = count;
    ResetItems((count + PerLine() - 1) / PerLine(), keepVelocity);
}

ViewsHolder* GridListView::VisibleCellHolder(int cellIndex) {
    if (!CheckIndex(cellIndex, cellsCount_, "visible holder of cell"))
        return nullptr;
    // The cast holds because CreateViewsHolder is final and makes nothing but LineHolders.
    auto* line = static_cast<LineHolder*>(VisibleHolder(Line(cellIndex)));
    if (line == nullptr)
        return nullptr;
    return line->cells[std::size_t(cellIndex - Line(cellIndex) * PerLine())].get();
}

void GridListView::ScrollToCell(int cellIndex, float offset, float itemPivot) {
    if (CheckIndex(cellIndex, cellsCount_, "scroll to cell"))
        ScrollTo(Line(cellIndex), offset, itemPivot);
}

float GridListView::CellSize() const {
    // The template's size across the scrolling axis: its width in a vertical list, its height in a
    // horizontal one.
    return cellTemplate != nullptr ? RectOf(*cellTemplate).Size()[orientation == Orientation::Vertical ? 0 : 1] : 0;
}

std::unique_ptr<ViewsHolder> GridListView::CreateCellViewsHolder(int cellIndex, GameObject& line) {
    auto cell = std::make_unique<ViewsHolder>();
    cell->Init(*cellTemplate, line, cellIndex);
    return cell;
}

std::unique_ptr<ViewsHolder> GridListView::CreateViewsHolder(int line) {
    if (cellTemplate == nullptr)
        return nullptr;
    auto holder = std::make_unique<LineHolder>();
    holder->root = &Content().Object().AddChild("Line");
    holder->rect = &RectOf(*holder->root);
    holder->itemIndex = line;
    bool vertical = orientation == Orientation::Vertical;
    float size = CellSize();
    // Every line gets all its cells, even a last line that needs fewer, so cell indices passed
    // here can lie past the last cell.
    for (int k = 0; k < PerLine(); ++k) {
        auto cell = CreateCellViewsHolder(line * PerLine() + k, *holder->root);
        RectTransform& rect = *cell->rect;
        // Cells run left to right, or top to bottom, from the line's start.
        rect.SetInsetAndSizeFromParentEdge(vertical ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                           float(k) * (size + cellSpacing), size);
        // Along the scrolling axis a cell takes the list's default item size from the line's edge.
        rect.SetInsetAndSizeFromParentEdge(vertical ? RectTransform::Edge::Top : RectTransform::Edge::Left, 0,
                                           DefaultItemSize());
        holder->cells.push_back(std::move(cell));
    }
    return holder;
}

void GridListView::UpdateViewsHolder(ViewsHolder& line) {
    auto& holder = static_cast<LineHolder&>(line);
    for (std::size_t k = 0; k < holder.cells.size(); ++k) {
        ViewsHolder& cell = *holder.cells[k];
        // Worked out anew from the line's present index, so a holder given another line shows that
        // line's cells.
        cell.itemIndex = line.itemIndex * PerLine() + int(k);
        bool shown = cell.itemIndex < cellsCount_;
        cell.root->SetActive(shown);
        // Hidden cells are not filled, so the adapter is never asked here for an index past the
        // count.
        if (shown)
            UpdateCellViewsHolder(cell);
    }
}

}  // namespace Pellagon::Platform::UI
