// The honour room's lines and the role selection's places, over the scroll list.
#include <gtest/gtest.h>

#include "foundation/config/records/ConfHonor.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "state/StateTestSupport.h"
#include "ui/shell/list/HonorRoomListView.h"
#include "ui/shell/list/SelectRoleListView.h"

namespace Pellagon {
namespace {

using Platform::GameObject;
using Platform::UI::RectOf;
using Testing::UseConfigRows;

// Takes the place of a row's line component and keeps the ids of the last SetData call, so a test
// can read which honours a line was given and in what order.
class RecordingHonorLine : public IHonorLineItem {
public:
    std::vector<int> ids;
    void SetData(const ConfRows<ConfHonor>& honors) override {
        // The same line can be given data again when the room changes type, so the earlier ids go
        // first; otherwise the two types would run together in one list.
        ids.clear();
        for (const auto& honor : honors)
            ids.push_back(honor->Id);
    }
};

// Keeps the last place data and selection handed to a role row. Both start at 0, which is no id
// that AddRoles gives out, so a slot that got no data cannot pass for a role's.
class RecordingRoleSlot : public ISelectRoleItem {
public:
    int roleId = 0, selected = 0;
    void SetData(const VOSelectRoleItemData& slot, int selectedRoleId) override {
        roleId = slot.roleId;
        selected = selectedRoleId;
    }
};

// A list 400 tall over rows 100 tall: four rows fit.
class RoleAndHonorListsTest : public Testing::SaveFolderTest {
protected:
    // The base goes first, and TearDown unwinds in the opposite order. A new GameData is put in
    // the manager for each test, so the unlocked count and the roles start fresh.
    void SetUp() override {
        SaveFolderTest::SetUp();
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::ComponentRegistry::Register<RecordingHonorLine>("RecordingHonorLine");
        Platform::ComponentRegistry::Register<RecordingRoleSlot>("RecordingRoleSlot");
        Manager().GameData = std::make_shared<GameData>();
    }
    void TearDown() override {
        // The config manager is a singleton, so it is destroyed here to keep the honour rows one
        // test put in from being read by the next.
        ConfigManger::Destroy();
        Platform::EngineLog::SetStderrEnabled(true);
        SaveFolderTest::TearDown();
    }
    // Builds a list node on the canvas with its row template as a child. The template can be set
    // after the list component is added because the view starts with the next engine frame;
    // callers run engine_.Frame() before they look at rows.
    template <class List, class Row>
    List& MakeList() {
        GameObject& node = canvas_.AddChild("List");
        Box(node, {400, 400});
        GameObject& row = node.AddChild("Row");
        Box(row, {400, 100});
        row.AddComponent<Row>();
        List& list = node.AddComponent<List>();
        list.rowTemplate = &row;
        return list;
    }
    static void Box(GameObject& object, Platform::UI::Vec2 size) {
        auto& rect = RectOf(object);
        // With both anchors on one point the size delta is the size itself, so the row and
        // viewport sizes in MakeList are exact and do not depend on the parent.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
    }
    static ConfHonor Honor(int id, int type, int order) {
        ConfHonor row;
        row.Id = id;
        row.AwardType = type;
        row.Order = order;
        return row;
    }
    // Ids run from 1 in the order of adding, so role n sits at index n - 1 of the places; role 11
    // is at index 10.
    void AddRoles(int count) {
        for (int id = 1; id <= count; ++id) {
            auto summary = std::make_shared<Data::RoleMiniData>();
            summary->roleId = id;
            Manager().AddRoleData(summary, std::make_shared<Data::RoleData>());
        }
    }
    // Reduces each place to a number so whole lists compare at once. The locked flag is tested
    // first, so a locked place counts as 2 whatever its role id; among the others a negative id
    // means a free place.
    static std::vector<int> Kinds(const std::vector<VOSelectRoleItemData>& slots) {
        std::vector<int> kinds;  // 0 role, 1 free place, 2 locked place
        for (const auto& slot : slots)
            kinds.push_back(slot.isCreateSlot ? 2 : slot.roleId < 0 ? 1 : 0);
        return kinds;
    }

    // Members are initialised in the order they are declared: the UI system and the canvas both
    // use the engine, so engine_ has to stay first.
    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = 0.01}};
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    GameObject& canvas_ = [this]() -> GameObject& {
        GameObject& root = engine_.ActiveScene().CreateObject("Canvas");
        root.AddComponent<Platform::UI::Canvas>();
        return root;
    }();
};

// Type 1 sorted by Order gives 2 (1), 7 (2), then 4, 5 and 8 (all 3), 1 (5) and 6 (9), cut into
// lines of three. The tie at 3 must keep table order, so an unstable sort would break the expected
// lines.
TEST_F(RoleAndHonorListsTest, SevenHonoursOfATypeMakeLinesOfThreeThreeAndOneByOrderTiesInTableOrder) {
    UseConfigRows<ConfHonor>({Honor(1, 1, 5), Honor(2, 1, 1), Honor(3, 2, 0), Honor(4, 1, 3), Honor(5, 1, 3),
                              Honor(6, 1, 9), Honor(7, 1, 2), Honor(8, 1, 3)});
    auto& room = MakeList<HonorRoomListView, RecordingHonorLine>();
    room.SetData(HonorType::Personal);
    engine_.Frame();
    ASSERT_EQ(room.listData.Count(), 3);
    std::vector<std::vector<int>> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(static_cast<RecordingHonorLine*>(static_cast<HonorItemViewsHolder*>(room.VisibleHolder(i))->line)->ids);
    EXPECT_EQ(shown, (std::vector<std::vector<int>>{{2, 7, 4}, {5, 8, 1}, {6}}));
    // Comparing addresses shows that the second request hands back the same grouped lines rather
    // than building them again.
    EXPECT_EQ(&room.GetHonorData(HonorType::Personal), &room.GetHonorData(HonorType::Personal)) << "kept";

    // Once the room has started, a change of type takes effect inside SetData, with no frame in
    // between. Honour 3 is the one row of award type 2.
    room.SetData(HonorType::Team);
    ASSERT_EQ(room.listData.Count(), 1);
    EXPECT_EQ(room.listData[0].front()->Id, 3);
}

// SetData before the first frame has to remember the type without filling the list. Starting must
// then use that type and not fall back to the personal one.
TEST_F(RoleAndHonorListsTest, TheTypeAskedBeforeTheRoomStartsIsTheOneItShows) {
    UseConfigRows<ConfHonor>({Honor(1, 1, 0), Honor(2, 2, 0), Honor(3, 2, 1)});
    auto& room = MakeList<HonorRoomListView, RecordingHonorLine>();
    room.SetData(HonorType::Team);
    EXPECT_EQ(room.listData.Count(), 0) << "nothing shown before the view starts";
    engine_.Frame();
    ASSERT_EQ(room.listData.Count(), 1);
    // Honours 2 and 3 are both of type 2 and fit in one line of three.
    EXPECT_EQ(room.listData[0].size(), 2u);
    EXPECT_EQ(room.nowType, HonorType::Team);
}

// The open places are the unlocked count plus one, up to 26. With 3 roles and 4 unlocked there are
// 5 open places, 3 taken and 2 free, and one locked place follows. At 25 or 40 unlocked the limit
// of 26 is reached and the locked place is left out.
TEST_F(RoleAndHonorListsTest, RolePlacesAreTheRolesThenTheUnlockedFreePlacesThenOneLockedPlace) {
    struct Case {
        int roles, unlocked;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {1, 0, {0, 2}},
        {3, 4, {0, 0, 0, 1, 1, 2}},
        {25, 25, std::vector<int>(25, 0)},
        {25, 40, std::vector<int>(25, 0)},
    };
    for (const Case& c : cases) {
        // Roles of the former case live in the data manager, so it is destroyed and given new
        // GameData before this case adds its own.
        Data::DataManager::Destroy();
        Manager().GameData = std::make_shared<GameData>();
        Manager().GameData->unlockedRoleCount = c.unlocked;
        AddRoles(c.roles);
        std::vector<int> expected = c.kinds;
        if (c.roles == 25)
            expected.push_back(1);  // the 26th place is free, and there is no locked one
        // The places are worked out from the data manager alone, so a bare view with no node, row
        // template or frame is enough.
        SelectRoleListView view;
        EXPECT_EQ(Kinds(view.GetSelectRoleListViewList()), expected) << c.roles << " roles, " << c.unlocked << " unlocked";
    }
}

TEST_F(RoleAndHonorListsTest, TheSelectedRolesPlaceIsScrolledIntoViewAndEverySlotKnowsTheSelection) {
    Manager().GameData->unlockedRoleCount = 12;
    AddRoles(12);
    auto& list = MakeList<SelectRoleListView, RecordingRoleSlot>();
    engine_.Frame();
    // Twelve roles, the thirteenth open place and the locked place after it make 14.
    ASSERT_EQ(list.listData.Count(), 14);
    // Four rows fit, so index 10 is far below the first view and has to be scrolled to. The next
    // call expects no movement, so this scroll must also leave index 11 in view.
    list.SetData(11);
    ASSERT_NE(list.VisibleHolder(10), nullptr) << "the eleventh place is in view";
    auto* slot = static_cast<RecordingRoleSlot*>(static_cast<SelectRoleItemViewsHolder*>(list.VisibleHolder(10))->slot);
    EXPECT_EQ(std::make_tuple(slot->roleId, slot->selected), std::make_tuple(11, 11));
    float scrolled = list.ScrollOffset();
    list.SetData(12);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), scrolled) << "a place already in view does not scroll";
    // The first place lies above the view by now, so the list has to go back to its very top.
    list.SetData(1);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0);
}

}  // namespace
}  // namespace Pellagon
