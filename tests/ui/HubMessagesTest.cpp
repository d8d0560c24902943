// The main screen's message rows on the game's templates: buttons by kind and state, text widths,
// backgrounds, the process actions and the unfold.
#include "HubFixture.h"
#include "career/RandEvtMessage.h"
#include "ui/screens/career/event/RandomChooseUI.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/flow/hub/rows/MainMessageListView.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/core/ActionManager.h"

#include <algorithm>

namespace Pellagon::HubTests {
namespace {

using Row = ItemViewsHolder<MainMessageItem, MainMessageItemData>;

// Puts messages into the role, shows the hub until its list is laid out and hands out rows by
// index. Messages must be added before ShowList, and a row's index is the order in which its
// message was added.
class HubMessagesTest : public HubTest {
protected:
    // The type parameter is for kinds that carry data of their own, such as the random event with
    // its id. The returned pointer is shared with the role, so a test can still change the message
    // after adding it.
    template <class T = MessageBase>
    std::shared_ptr<T> Add(ConfMainMsgTypeEnum type, MessageState state) {
        auto message = std::make_shared<T>();
        message->MsgType = type;
        message->Message = EnumToString(type);
        message->Init(role_->today);
        // The state is set after Init, so the wanted one is the last one written.
        message->SetState(state);
        role_->AddMessage(message);
        return message;
    }
    // The hub once its list has laid its rows out.
    MainUI& ShowList() {
        MainUI& hub = ShowHub();
        engine_.Frame();
        return hub;
    }
    // Scrolled into view as a finger would.
    MainMessageItem& RowAt(MainUI& hub, int index) {
        // The list has holders for the rows in view and gives null for the others. Such a row is
        // scrolled to, and a frame must pass before its holder is asked for again.
        if (hub.msgListView->VisibleHolder(index) == nullptr) {
            hub.msgListView->ScrollTo(index);
            engine_.Frame();
        }
        Platform::UI::ViewsHolder* holder = hub.msgListView->VisibleHolder(index);
        // Stops the test with the row's number instead of following a null holder.
        if (holder == nullptr)
            throw std::runtime_error("no row " + std::to_string(index) + " in view");
        // The cast is unchecked and relies on the list making its holders of this Row type. Ask
        // anew for each row instead of keeping the reference, because a later scroll may give the
        // holder to another index.
        return *static_cast<Row&>(*holder).item;
    }
    static bool Shown(const Platform::UI::Button* button) { return button->Object().ActiveSelf(); }
    static float TextWidth(const MainMessageItem& row) { return RectOf(row.messageText->Object()).Size().x; }
};

TEST_F(HubMessagesTest, ButtonsAndTextWidthFollowTheKindAndStateAndTheRowsAlternate) {
    Add(ConfMainMsgTypeEnum::MSG_ENERGY, MessageState::WaitingProcess);
    Add(ConfMainMsgTypeEnum::MSG_NORMAL_TEXT, MessageState::WaitingProcess);
    Add(ConfMainMsgTypeEnum::MSG_ENERGY, MessageState::Handled);
    Add(ConfMainMsgTypeEnum::MSG_ENERGY, MessageState::OnlyRead);
    Add(ConfMainMsgTypeEnum::MSG_NORMAL_TEXT, MessageState::Handled);
    MainUI& hub = ShowList();
    struct Case {
        bool process, processed;
        float width;
    };
    // The width follows the kind and not the buttons: the energy message that was merely read, row
    // 3, shows no button and still keeps the narrow 410, while plain text gets 580 in any state.
    // The process button needs both an actionable kind and the waiting state.
    const std::vector<Case> cases = {{true, false, 410}, {false, false, 580}, {false, true, 410}, {false, false, 410},
                                     {false, false, 580}};
    for (int i = 0; i < int(cases.size()); ++i) {
        MainMessageItem& row = RowAt(hub, i);
        EXPECT_EQ(Shown(row.processButton), cases[i].process) << i;
        EXPECT_EQ(Shown(row.processedButton), cases[i].processed) << i;
        EXPECT_FLOAT_EQ(TextWidth(row), cases[i].width) << i;
        EXPECT_FLOAT_EQ(RectOf(row.messageText->Object()).Size().y, 80) << i;
        // Counting starts at 0, so rows 0, 2 and 4 are light and 1 and 3 dark. The closing
        // background belongs to the last row, 4, alone.
        EXPECT_EQ(row.bgDarkImage->ActiveSelf(), i % 2 == 1) << i;
        EXPECT_EQ(row.bgLightImage->ActiveSelf(), i % 2 == 0) << i;
        EXPECT_EQ(row.bgEnd->ActiveSelf(), i == 4) << i;
    }
    EXPECT_FALSE(RowAt(hub, 4).bgEndBgLightImage->ActiveSelf()) << "the last row is even";
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(HubMessagesTest, ProcessOpensTheKindsScreenProcessedTipsAndAContractOpensNothing) {
    // The six messages cover one outcome each, and the presses below address them by this order.
    Add(ConfMainMsgTypeEnum::MSG_ENERGY, MessageState::WaitingProcess);
    Add(ConfMainMsgTypeEnum::MSG_ENERGY, MessageState::Handled);
    Add(ConfMainMsgTypeEnum::MSG_CONTRACT, MessageState::WaitingProcess);
    Add(ConfMainMsgTypeEnum::MSG_DRAFT, MessageState::WaitingProcess);
    // The random event's id is set on the shared message after it was added but before the list is
    // drawn.
    Add<RandEvtMessage>(ConfMainMsgTypeEnum::MSG_RAND_EVT, MessageState::WaitingProcess)->RandomEvtId = 1;
    Add(ConfMainMsgTypeEnum::MSG_NORMAL_TEXT, MessageState::OnlyRead);
    MainUI& hub = ShowList();
    EXPECT_TRUE(RowAt(hub, 5).bgEndBgLightImage->ActiveSelf()) << "the last row is odd";

    RowAt(hub, 0).processButton->Press();
    EXPECT_EQ(RecoverPage(), RecoverUIType::Energy);
    controller_.HidePanel("RecoverUI");

    RowAt(hub, 1).processedButton->Press();
    EXPECT_EQ(Tips().size(), 1u);
    RowAt(hub, 2).processButton->Press();
    EXPECT_TRUE(ShownLog().empty()) << "a contract message's action does nothing";

    RowAt(hub, 3).processButton->Press();
    EXPECT_TRUE(controller_.uiFrame->IsPanelOpen("DraftSignUI"));
    controller_.HidePanel("DraftSignUI");
    RowAt(hub, 4).processButton->Press();
    auto* chosen = controller_.GetPanel<RandomChooseUI>();
    ASSERT_TRUE(chosen != nullptr && chosen->Object().ActiveSelf());
    ASSERT_NE(chosen->properties->As<RandomChooseUIProperties>(), nullptr);
    // Compares addresses: the screen must receive the role's own message, not a copy, so that what
    // is chosen there can reach it. Index 4 fits because all six messages are valid today.
    EXPECT_EQ(chosen->properties->As<RandomChooseUIProperties>()->msg.get(),
              role_->GetValidMessages(role_->today)[4].get());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(HubMessagesTest, AKindWithoutItsRowIsAPlainMessageAndAnErrorNamesTableAndKey) {
    auto message = Add(ConfMainMsgTypeEnum::MSG_ENERGY, MessageState::WaitingProcess);
    // The kind is swapped after Add, which also writes the kind's name as text, and before the
    // list is drawn. The state stays waiting, so the missing button and the plain text's width
    // come from the unknown kind.
    message->MsgType = static_cast<ConfMainMsgTypeEnum>(1999);
    MainUI& hub = ShowList();
    EXPECT_FALSE(Shown(RowAt(hub, 0).processButton));
    EXPECT_FLOAT_EQ(TextWidth(RowAt(hub, 0)), 580);
    EXPECT_GE(NewErrors(), 1u);
    const auto lines = Platform::EngineLog::RecentLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("ConfMainMsgType") != std::string::npos && line.find("1999") != std::string::npos;
    }));
}

TEST_F(HubMessagesTest, EachRefreshGivesANewListAndUnfoldsTheRowsOneAfterAnother) {
    for (int i = 0; i < 4; ++i)
        Add(ConfMainMsgTypeEnum::MSG_NORMAL_TEXT, MessageState::OnlyRead);
    MainUI& hub = ShowList();
    const auto first = hub.msgListView->Datas();
    ActionManager::Main::RefreshMainMessage.Raise();
    EXPECT_NE(hub.msgListView->Datas(), first) << "a new copy each time";
    // Looks the holder up on each call, so the scale is that of the row standing at the index now.
    auto scaleY = [&](int index) {
        return RectOf(*static_cast<Row&>(*hub.msgListView->VisibleHolder(index)).views).LocalScale().y;
    };
    EXPECT_FLOAT_EQ(scaleY(0), 0);
    driver_.Advance(0.01);
    // The easing swings below zero before it rises, so a row that has begun is negative while one
    // still waiting is exactly 0. That tells the two apart after just 0.01 s.
    EXPECT_LT(scaleY(0), 0);
    EXPECT_FLOAT_EQ(scaleY(1), 0) << "the second row starts 0.02 s later";
    // With 0.02 s between rows the fourth begins at 0.06 s, so 0.41 s in all is enough for every
    // row to reach its full height.
    driver_.Advance(0.4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(scaleY(i), 1) << i;
    EXPECT_FLOAT_EQ(hub.msgListView->showTime, MainMessageListView::ShowSeconds);
    EXPECT_FLOAT_EQ(hub.msgListView->gap, MainMessageListView::GapSeconds);
}

}  // namespace
}  // namespace Pellagon::HubTests
