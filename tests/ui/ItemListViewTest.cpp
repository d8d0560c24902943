// The list base: records kept until the view starts, the first-show flag and the reveal flip.
#include "ShellTestFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/list/MyItemListViewBase.h"
#include "ui/shell/list/MyListViewItemBase.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon::Testing {
namespace {

using Platform::UI::RectOf;
using Platform::UI::RectTransform;

struct NumberData : MyListViewItemDataBase {
    int number = 0;
};

class NumberItem : public MyListViewItemBase<NumberData> {
public:
    int shownIndex = -1;
    int shown = -1;
    void SetData(int index, const NumberData& data) override {
        shownIndex = index;
        shown = data.number;
    }
};

class NumberList : public MyItemListViewBase<NumberItem, NumberData> {};

std::shared_ptr<std::vector<NumberData>> Numbers(int count) {
    auto list = std::make_shared<std::vector<NumberData>>();
    for (int i = 0; i < count; ++i) {
        list->emplace_back();
        list->back().number = 100 + i;
    }
    return list;
}

class ItemListViewTest : public ShellTest {
public:
    ItemListViewTest() { Platform::ComponentRegistry::Register<NumberItem>("NumberItem"); }

    // A list 400 tall over rows 80 tall, each with a Views child: five rows fit.
    NumberList& MakeList() {
        GameObject& canvas = engine.ActiveScene().CreateObject("Canvas");
        canvas.AddComponent<Platform::UI::Canvas>();
        GameObject& node = canvas.AddChild("List");
        Box(node, {400, 400});
        GameObject& row = node.AddChild("Row");
        Box(row, {400, 80});
        row.AddComponent<NumberItem>();
        Box(row.AddChild("Views"), {400, 80});
        NumberList& list = node.AddComponent<NumberList>();
        list.rowTemplate = &row;
        return list;
    }
    static void Box(GameObject& object, Platform::UI::Vec2 size) {
        RectTransform& rect = RectOf(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
    }
    static NumberItem& Row(NumberList& list, int index) {
        return *static_cast<ItemViewsHolder<NumberItem, NumberData>*>(list.VisibleHolder(index))->item;
    }
    static float ViewsScaleY(NumberList& list, int index) {
        return RectOf(*list.VisibleHolder(index)->root->FindChild("Views")).LocalScale().y;
    }
};

TEST_F(ItemListViewTest, RecordsGivenBeforeTheViewStartsShowWhenItStarts) {
    NumberList& list = MakeList();
    auto numbers = Numbers(3);
    EXPECT_FALSE(list.SetData(numbers));
    EXPECT_EQ(list.Datas(), numbers);
    EXPECT_TRUE(list.isFirstShow);
    engine.Frame();
    ASSERT_TRUE(list.IsInitialized());
    EXPECT_FALSE(list.isFirstShow);
    ASSERT_EQ(list.listData.Count(), 3);
    EXPECT_EQ(Row(list, 2).shown, 102);
    EXPECT_EQ(Row(list, 2).shownIndex, 2);

    EXPECT_TRUE(list.SetData(Numbers(7)));
    EXPECT_EQ(list.listData.Count(), 7);
    list.Object().SetActive(false);
    EXPECT_TRUE(list.isFirstShow);
}

TEST_F(ItemListViewTest, ReverseAnimFlipsTheRowsInViewOneAfterAnother) {
    NumberList& list = MakeList();
    list.SetData(Numbers(20));
    engine.Frame();
    list.ScrollTo(6);
    engine.Frame();
    std::vector<int> inView;
    for (const auto& holder : list.VisibleHolders())
        inView.push_back(holder->itemIndex);
    ASSERT_GE(inView.size(), 5u);
    ASSERT_EQ(inView.front(), 6);  // rows 0 to 5 are out of view and have no row to flip

    list.PlayReverseAnim();
    for (int index : inView)
        EXPECT_EQ(ViewsScaleY(list, index), 0) << index;
    engine.SetFixedFrameTime(0.01);
    const double start = engine.Time();
    // The fourth row in view (k = 3) flips at 0.15 s: just after, it is near -1, and the fifth
    // has not moved; half a second later the fourth stands upright and the fifth not yet.
    while (engine.Time() < start + 0.165)
        engine.Frame();
    EXPECT_LT(ViewsScaleY(list, inView[3]), -0.8f);
    EXPECT_EQ(ViewsScaleY(list, inView[4]), 0);
    while (engine.Time() < start + 0.15 + 0.5 + 0.02)
        engine.Frame();
    EXPECT_FLOAT_EQ(ViewsScaleY(list, inView[3]), 1);
    EXPECT_LT(ViewsScaleY(list, inView[4]), 1);
}

}  // namespace
}  // namespace Pellagon::Testing
