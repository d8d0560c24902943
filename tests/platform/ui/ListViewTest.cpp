// The virtualised list view: recycled rows, data changes, scrolling, grids and lazy items.
#include "UITestFixture.h"

#include "platform/ui/GridListView.h"
#include "platform/ui/LazyListData.h"
#include "platform/ui/ListData.h"

#include <functional>
#include <string>
#include <utility>

namespace Pellagon::Platform::UI::Testing {
namespace {

// A row holder that keeps the row's label.
struct LabelHolder : ViewsHolder {
    // Null until CollectViews has run. The fills below use it unchecked, so the row template needs
    // a Text on its root node.
    Text* label = nullptr;
    void CollectViews() override { label = root->GetComponent<Text>(); }
};

// The index is the item the holder is first made for. Holders are recycled, so later fills must go
// by itemIndex and not by this value.
std::unique_ptr<ViewsHolder> NewLabelHolder(const GameObject& rowTemplate, GameObject& parent, int index) {
    auto holder = std::make_unique<LabelHolder>();
    holder->Init(rowTemplate, parent, index);
    return holder;
}

// A null holder gives a readable text, so a row that is out of view fails a comparison instead of
// crashing the test. The cast is valid for holders from NewLabelHolder, not for a grid's line
// holders.
std::string LabelOf(ViewsHolder* holder) {
    return holder != nullptr ? static_cast<LabelHolder*>(holder)->label->GetText() : "(not in view)";
}

// Shows its items' texts; odd rows are `oddSize` long when it is set.
class TextList : public ListView {
public:
    // Bound to this list: changing items through data also updates the list's item count and the
    // rows on show.
    ListData<std::string> data{*this};
    float oddSize = 0;
    // An optional hook that runs after a row is filled; left empty, it is skipped.
    std::function<void(int)> onFill;

protected:
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int index) override {
        return NewLabelHolder(*rowTemplate, Content().Object(), index);
    }
    // The same holder comes back for other items, so the fill sets its label anew from itemIndex
    // each time. The hook comes last because it may scroll or remove items, and nothing here uses
    // the holder after it.
    void UpdateViewsHolder(ViewsHolder& holder) override {
        static_cast<LabelHolder&>(holder).label->SetText(data[holder.itemIndex]);
        if (onFill)
            onFill(holder.itemIndex);
    }
    // The vector arrives with one entry for each item. Only entries 1, 3, 5 and so on are
    // replaced; the even ones keep the size they came with, 80 in these tests.
    void CollectItemsSizes(std::vector<float>& sizes) override {
        if (oddSize > 0)
            for (std::size_t i = 1; i < sizes.size(); i += 2)
                sizes[i] = oddSize;
    }
};

std::vector<std::string> Rows(int count, const std::string& prefix = "row ") {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(prefix + std::to_string(i));
    return rows;
}

class ListViewTest : public UITest {
protected:
    // A list 400x800 at the canvas's lower-left corner over a row template 80 tall.
    template <class List>
    List& NewList(GameObject*& rowTemplate) {
        GameObject& node = Box(CanvasRoot(), "List", {0, 0, 400, 800});
        // The template sits under the list's own node, not under the content, so it does not count
        // among the content's children.
        rowTemplate = &Box(node, "Row", {0, 0, 400, 80});
        rowTemplate->AddComponent<Text>();
        List& list = node.AddComponent<List>();
        // Setting the template after AddComponent is early enough, because the list does not start
        // until the first frame.
        list.rowTemplate = rowTemplate;
        return list;
    }
    TextList& NewTextList() {
        GameObject* rowTemplate = nullptr;
        return NewList<TextList>(rowTemplate);
    }
    // The indices of the rows in view, first to last.
    static std::vector<int> InView(const ListView& list) {
        std::vector<int> indices;
        for (const auto& holder : list.VisibleHolders())
            indices.push_back(holder->itemIndex);
        return indices;
    }
    // Both ends are included: Span(0, 9) gives ten indices, which is a full view of 80-unit rows
    // in 800 units.
    static std::vector<int> Span(int first, int last) {
        std::vector<int> indices;
        for (int i = first; i <= last; ++i)
            indices.push_back(i);
        return indices;
    }
};

TEST_F(ListViewTest, AThousandRowsOf80InAn800UnitViewportUseADozenHolders) {
    TextList& list = NewTextList();
    list.data.ResetItems(Rows(1000));
    EXPECT_FALSE(list.IsInitialized());
    engine.Frame();
    ASSERT_TRUE(list.IsInitialized());
    // 1000 rows of 80 make 80000 units. Less the 800 in view, that leaves 79200 to scroll, the
    // divisor used in the loop below.
    EXPECT_EQ(list.ContentLength(), 80000);
    EXPECT_EQ(InView(list), Span(0, 9));
    // 37 and 80 share no factor, so the stops cut the rows at ever different places instead of
    // landing on row edges, and every recycled label is checked on the way.
    for (float offset = 0; offset <= 79200; offset += 37) {
        list.SetNormalizedPosition(1 - offset / 79200);
        engine.Frame();
        for (const auto& holder : list.VisibleHolders())
            ASSERT_EQ(LabelOf(holder.get()), "row " + std::to_string(holder->itemIndex)) << "at " << offset;
    }
    list.SetNormalizedPosition(0);
    EXPECT_EQ(InView(list), Span(990, 999));
    // A view that cuts its first and last rows shows 11 of them, so 12 holders leave one spare.
    // The child count below shows that no discarded rows pile up under the content.
    EXPECT_LE(list.HoldersCount(), 12);
    EXPECT_LE(list.content->Object().ChildCount(), 12);
}

TEST_F(ListViewTest, ScrollingToRow500ShowsRowsFrom500EachFilledWithItsOwnIndex) {
    TextList& list = NewTextList();
    list.data.ResetItems(Rows(1000));
    engine.Frame();
    // The offset becomes 500 * 80 = 40000 at once, without a frame, and rows 500 to 509 fill the
    // view exactly.
    list.ScrollTo(500);
    EXPECT_EQ(InView(list), Span(500, 509));
    for (int i = 500; i <= 509; ++i)
        EXPECT_EQ(LabelOf(list.VisibleHolder(i)), "row " + std::to_string(i));
    Rect top = list.VisibleHolder(500)->rect->WorldBounds();
    // World y grows upwards, so the first row's upper edge lies at the view's top, 800. Row 499
    // ends on that same line and counts as out of view.
    EXPECT_EQ(top.YMax(), 800);
    EXPECT_EQ(list.VisibleHolder(499), nullptr);

    // Centred: the middle of row 700 at the middle of the view.
    list.ScrollTo(700, 0.5f, 0.5f);
    EXPECT_EQ(list.VisibleHolder(700)->rect->WorldBounds().Center().y, 400);
    // Near the end it stops at the last row.
    list.ScrollTo(998);
    EXPECT_EQ(InView(list), Span(990, 999));
    EXPECT_EQ(list.GetNormalizedPosition(), 0);

    list.ScrollToNextFrame(10);
    // The delayed scroll has not touched the view yet; the frame below carries it out.
    EXPECT_EQ(InView(list).front(), 990);
    engine.Frame();
    EXPECT_EQ(InView(list), Span(10, 19));
    list.SetNormalizedPosition(1);
    EXPECT_EQ(InView(list), Span(0, 9));
}

TEST_F(ListViewTest, InsertingThreeRowsAtTenShiftsTheLaterOnes) {
    TextList& list = NewTextList();
    list.data.ResetItems(Rows(1000));
    engine.Frame();
    list.ScrollTo(8);
    // With rows 8 to 17 in view, the insertion lands inside the view. The old row 10 moves to 13
    // and row 14 to 17, and the labels must follow without a frame.
    list.data.InsertItems(10, {"new a", "new b", "new c"});
    EXPECT_EQ(list.ItemsCount(), 1003);
    EXPECT_EQ(LabelOf(list.VisibleHolder(9)), "row 9");
    EXPECT_EQ(LabelOf(list.VisibleHolder(10)), "new a");
    EXPECT_EQ(LabelOf(list.VisibleHolder(12)), "new c");
    EXPECT_EQ(LabelOf(list.VisibleHolder(13)), "row 10");
    EXPECT_EQ(LabelOf(list.VisibleHolder(17)), "row 14");
    EXPECT_EQ(list.ContentLength(), 1003 * 80);

    // Takes out row 9 and the three new rows, 1003 - 4 = 999, so the old row 10 ends up at index
    // 9.
    list.data.RemoveItems(9, 4);
    EXPECT_EQ(list.ItemsCount(), 999);
    EXPECT_EQ(LabelOf(list.VisibleHolder(9)), "row 10");
    // Five rows are 400 units long and the view is 800. The earlier offset of 640 no longer
    // exists, so the list returns to its top, and with nothing to scroll its position reads 1.
    list.data.ResetItems(Rows(5, "few "));
    EXPECT_EQ(InView(list), Span(0, 4));
    EXPECT_EQ(LabelOf(list.VisibleHolder(4)), "few 4");
    EXPECT_EQ(list.GetNormalizedPosition(), 1);
}

TEST_F(ListViewTest, ADragScrollsTheRowsAndStoppingTheMovementHoldsThem) {
    TextList& list = NewTextList();
    list.data.ResetItems(Rows(1000));
    engine.Frame();
    // Eight steps of 50 units: the first starts the drag and seven move the content by 350.
    ASSERT_TRUE(driver.Drag("Canvas/List", {0, 400}));
    // The first step goes to the drag threshold; the rest moves the content.
    EXPECT_NEAR(list.ScrollOffset(), 350, 0.5f);
    // An offset of 350 starts the view 30 units into row 4, and its end at 1150 falls inside row
    // 14, so eleven rows show.
    EXPECT_EQ(InView(list), Span(4, 14));
    for (const auto& holder : list.VisibleHolders())
        EXPECT_EQ(LabelOf(holder.get()), "row " + std::to_string(holder->itemIndex));
    EXPECT_GT(list.Velocity().y, 0);  // let go, it glides on
    list.StopMovement();
    float offset = list.ScrollOffset();
    // The frame is what would move a list that was still gliding; the offset must come out of it
    // unchanged.
    engine.Frame();
    EXPECT_EQ(list.ScrollOffset(), offset);
}

TEST_F(ListViewTest, AFillThatScrollsOrChangesTheItemsLeavesOnlyTheRowsInView) {
    TextList& list = NewTextList();
    list.data.ResetItems(Rows(100));
    engine.Frame();
    // Counts the active row objects under the content, which catches a row that the list has
    // forgotten but left showing; VisibleHolders alone would not reveal it.
    auto shown = [&] {
        int active = 0;
        for (const auto& row : list.content->Object().Children())
            active += row->ActiveSelf();
        return active;
    };
    bool scrolled = false, removed = false;
    // Each flag is set before its action runs, so the fills that the action causes cannot trigger
    // it a second time.
    list.onFill = [&](int index) {
        if (index == 15 && !std::exchange(scrolled, true))
            list.ScrollTo(40);
        if (index == 37 && !std::exchange(removed, true))
            list.data.RemoveItems(0, 95);
    };
    // Filling 15 jumps to 40 while the scroll to 10 is still laying out its rows. The inner scroll
    // wins, and the outer one must not go on adding rows 16 to 19.
    list.ScrollTo(10);
    EXPECT_EQ(InView(list), Span(40, 49));
    for (const auto& holder : list.VisibleHolders())
        EXPECT_EQ(LabelOf(holder.get()), "row " + std::to_string(holder->itemIndex));
    EXPECT_EQ(shown(), 10);

    // Rows 40 to 46 stay in view while 37 is filled, which leaves five items.
    list.ScrollTo(37);
    // Removing 95 of 100 items leaves the old rows 95 to 99 as items 0 to 4, hence the 95 added to
    // the index below. Rows 40 to 46, still in view at that moment, no longer exist and must go.
    EXPECT_EQ(InView(list), Span(0, 4));
    for (const auto& holder : list.VisibleHolders())
        EXPECT_EQ(LabelOf(holder.get()), "row " + std::to_string(holder->itemIndex + 95));
    EXPECT_EQ(shown(), 5);
}

TEST_F(ListViewTest, RowsTakeTheSizesTheAdapterGivesAndTheSpacingAndPadding) {
    TextList& list = NewTextList();
    list.oddSize = 200;
    list.spacing = 10;
    list.paddingStart = 30;
    list.paddingEnd = 5;
    list.data.ResetItems(Rows(100));
    engine.Frame();
    EXPECT_EQ(list.ItemStart(0), 30);
    EXPECT_EQ(list.ItemStart(2), 30 + 80 + 10 + 200 + 10);
    // Fifty rows of each size, 99 gaps between 100 rows, and both paddings: 15025 in all.
    EXPECT_EQ(list.ContentLength(), 30 + 50 * 80 + 50 * 200 + 99 * 10 + 5);
    EXPECT_EQ(list.VisibleHolder(1)->rect->WorldBounds().height, 200);
    // Row 5 shows 20 of its 200 units before the view ends at 800.
    EXPECT_EQ(InView(list), Span(0, 5));  // row 5 starts at 30 + 2*80 + 3*200 + 5*10 = 780
    // Row 3 starts at 420 and ends at 620. With the offset at 620 it lies just outside the view,
    // and row 4, starting at 630 after the gap, comes first.
    list.ScrollTo(3, 0, 1);                // row 3's end at the top: row 4 first in view
    EXPECT_EQ(InView(list).front(), 4);
}

TEST_F(ListViewTest, AnIndexOutOfRangeIsAnErrorNamingTheListAndTheIndex) {
    TextList& list = NewTextList();
    list.data.ResetItems(Rows(1000));
    engine.Frame();
    struct Case {
        const char* call;
        std::function<void()> ask;
        std::string says;
    };
    // An insertion may go at index 1000, just past the last item, so its range is one wider than
    // that of a lookup. Removing 5 from 998 reaches 1002, and the message names that last index.
    // The space after a number keeps it from matching a longer one.
    const Case cases[] = {
        {"visible holder", [&] { EXPECT_EQ(list.VisibleHolder(1000), nullptr); },
         "item 1000 is out of range (0 to 999)"},
        {"scroll to", [&] { list.ScrollTo(-1); }, "item -1 "},
        {"insert", [&] { list.data.InsertItems(1001, {"x"}); }, "item 1001 is out of range (0 to 1000)"},
        {"remove", [&] { list.data.RemoveItems(998, 5); }, "item 1002 "},
        {"remove a negative count", [&] { list.data.RemoveItems(5, -2); }, "remove -2 items"},
    };
    for (const Case& c : cases) {
        // Clearing the recent lines makes sure that the last line read below was written by this
        // case's call.
        EngineLog::ClearRecent();
        auto errors = EngineLog::ErrorCount();
        c.ask();
        EXPECT_EQ(EngineLog::ErrorCount(), errors + 1) << c.call;
        auto lines = EngineLog::RecentLines();
        ASSERT_FALSE(lines.empty()) << c.call;
        EXPECT_NE(lines.back().find("Canvas/List"), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find(c.says), std::string::npos) << lines.back();
    }
    // The refused calls must leave no trace: removing 5 from 998 does not even take the two items
    // that exist.
    EXPECT_EQ(list.ItemsCount(), 1000);
    EXPECT_EQ(list.data.Count(), 1000);
    EXPECT_EQ(InView(list), Span(0, 9));
}

TEST_F(ListViewTest, ItemsGivenBeforeTheStartShowAtTheStartAndAScrollWaitsForIt) {
    TextList& list = NewTextList();
    list.data.ResetItems(Rows(50));
    // There are no rows to scroll yet, so the list has to remember the target until the first
    // frame starts it.
    list.ScrollTo(20);
    EXPECT_TRUE(list.VisibleHolders().empty());
    engine.Frame();
    EXPECT_EQ(InView(list), Span(20, 29));
    // Starting the list hides the template, which would otherwise stay on show as an extra row.
    EXPECT_FALSE(list.rowTemplate->ActiveSelf());
}

// Cells show "cell <index>"; three to a line of cells 100x100.
class CellGrid : public GridListView {
protected:
    // A cell goes under its line's node instead of under the content, so whole lines are recycled
    // together with their cells.
    std::unique_ptr<ViewsHolder> CreateCellViewsHolder(int index, GameObject& line) override {
        return NewLabelHolder(*cellTemplate, line, index);
    }
    void UpdateCellViewsHolder(ViewsHolder& cell) override {
        static_cast<LabelHolder&>(cell).label->SetText("cell " + std::to_string(cell.itemIndex));
    }
};

TEST_F(ListViewTest, AGridFillsItsLinesCellByCellAndHidesThoseAfterTheLast) {
    GameObject& node = Box(CanvasRoot(), "Grid", {0, 0, 400, 800});
    GameObject& cell = Box(node, "Cell", {0, 0, 100, 100});
    cell.AddComponent<Text>();
    auto& grid = node.AddComponent<CellGrid>();
    grid.cellTemplate = &cell;
    grid.cellsPerLine = 3;
    grid.cellSpacing = 20;
    // Counts cells, while ItemsCount() counts lines: 100 cells at three to a line need 34 lines,
    // the last holding one cell.
    grid.ResetCells(100);
    engine.Frame();
    EXPECT_EQ(grid.ItemsCount(), 34);
    EXPECT_EQ(LabelOf(grid.VisibleCellHolder(7)), "cell 7");
    Rect at = grid.VisibleCellHolder(7)->rect->WorldBounds();
    EXPECT_EQ(at, (Rect{120, 800 - 300, 100, 100}));
    EXPECT_EQ(LabelOf(grid.VisibleCellHolder(30)), "(not in view)");
    grid.ScrollToCell(99);
    EXPECT_EQ(LabelOf(grid.VisibleCellHolder(99)), "cell 99");
    auto* last = static_cast<GridListView::LineHolder*>(grid.VisibleHolder(33));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->cells[0]->root->ActiveSelf());
    EXPECT_FALSE(last->cells[1]->root->ActiveSelf());
    EXPECT_FALSE(last->cells[2]->root->ActiveSelf());
}

// A list over lazily made items that counts what it made.
class LazyList : public ListView {
public:
    int made = 0;
    // The maker runs when an item is first read, and the text is then kept. It captures this, so
    // the list must not be copied or moved.
    LazyListData<std::string> data{*this, [this](int index) {
                                       ++made;
                                       return "lazy " + std::to_string(index);
                                   }};

protected:
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int index) override {
        return NewLabelHolder(*rowTemplate, Content().Object(), index);
    }
    void UpdateViewsHolder(ViewsHolder& holder) override {
        static_cast<LabelHolder&>(holder).label->SetText(data[holder.itemIndex]);
    }
};

TEST_F(ListViewTest, ALazySourceMakesOnlyTheItemsThatCameIntoView) {
    GameObject* rowTemplate = nullptr;
    LazyList& list = NewList<LazyList>(rowTemplate);
    list.data.ResetItems(100000);
    engine.Frame();
    EXPECT_EQ(list.made, 10);
    // A jump makes the ten items 50000 to 50009 and nothing in between, which the check on 40000
    // confirms.
    list.ScrollTo(50000);
    EXPECT_EQ(LabelOf(list.VisibleHolder(50000)), "lazy 50000");
    EXPECT_EQ(list.made, 20);
    EXPECT_FALSE(list.data.IsMade(40000));
    list.data.InsertItems(0, 2);
    // The kept text moved from index 50000 to 50002 with its item. Had it been made again it would
    // read "lazy 50002".
    EXPECT_EQ(LabelOf(list.VisibleHolder(50002)), "lazy 50000");
    // The view stays put: the two items that moved into it from above are made, the rest kept.
    EXPECT_EQ(list.made, 22);
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing
