/*
 * Checks the message manager's queries, expiry and end-of-round random event roll on a role whose
 * messages, cool-down and seasons the tests set by hand. SetUp configures one event and one
 * template, and Add puts messages straight into the role, so a test chooses kind, state and last
 * day. RollWith makes the roll predictable by installing an engine seeded for a chosen first draw.
 * The outcome is then read from two places: the day's results, through Offered, and the role's own
 * messages and cool-down.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "career/MainReminder.h"
#include "career/MessageFactory.h"
#include "career/MessageFixture.h"
#include "career/MessageManager.h"
#include "career/RandEvtMessage.h"
#include "career/RoundSteps.h"
#include "career/results/RandomEventResult.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/util/RandUtil.h"
#include "state/DataManager.h"
#include "state/DayEventResults.h"

namespace Pellagon {
namespace {

using Kind = ConfMainMsgTypeEnum;
using Testing::MessageTest;
using Testing::UseConfigRows;

// A competition that plays no games, to stand for a running one.
class StandingSeason : public NationalMatch {
public:
    // PLAYING from construction on, since the cool-down test needs a competition that counts as
    // running without a schedule being played.
    StandingSeason(ConfMatchEnum id) : NationalMatch(id, 1, 0) { state = MatchScheduleState::PLAYING; }
    void DoBattle(MatchSchedule&) override {}
};

class MessageManagerTest : public MessageTest {
protected:
    // The base SetUp runs first because the rest builds on the role and summary it prepares. Age
    // 22 lies inside the event's range of 18 to 40, so a refused offer has to come from the draw,
    // an open message or the cool-down.
    void SetUp() override {
        MessageTest::SetUp();
        ConfRandomEvent event;
        event.Id = 5;
        event.MinAge = 18;
        event.MaxAge = 40;
        event._mainMsg = "a scout calls";
        UseConfigRows<ConfRandomEvent>({event});
        UseTemplates({Template(Kind::MSG_RAND_EVT, "ALWAYS", 0, "unused")});
        summary_->age = 22;
        Data::DataManager::Instance().DayEventResult = std::make_shared<Data::DayEventResults>();
    }

    static MessageManager& Messages() { return MessageManager::Instance(); }
    // Bypasses the factory, so no template condition decides whether the message is made. The
    // default last day lies after the fixture's today, 1 June 2030; expiry matters only where a
    // test passes its own date.
    std::shared_ptr<MessageBase> Add(Kind kind, MessageState state, Date expires = Date(2030, 6, 10)) {
        auto message = std::make_shared<MainReminder>();
        message->MsgType = kind;
        message->MsgState = state;
        message->Expiredtime = expires;
        role_->AddMessage(message);
        return message;
    }
    // Null until a roll has put an offer into the current day results; replacing those results
    // therefore forgets the offer too.
    static std::shared_ptr<RandomEventResult> Offered() {
        return Data::DayEventResults::GetActionResult<RandomEventResult>(ConfEventTypeEnum::RandomEventChoose);
    }
    // A seed whose first draw of the roll (1 to 99) is `roll`.
    static std::uint32_t SeedRolling(int roll) {
        // The search has no upper limit, so a roll the draw cannot give, such as 100, would keep
        // it running.
        for (std::uint32_t seed = 0;; ++seed) {
            std::mt19937 engine(seed);
            RandUtil::ThreadEngine scope(engine);
            if (RandUtil::Range(1, 100) == roll)
                return seed;
        }
    }
    // The end-of-round roll with the given first draw.
    void RollWith(int roll) {
        // Seeded anew, since the engine of the search has already spent the draw wanted here. It
        // is declared before the scope so that it outlives it.
        std::mt19937 engine(SeedRolling(roll));
        RandUtil::ThreadEngine scope(engine);
        Messages().CheckUserChoose();
    }
};

TEST_F(MessageManagerTest, QueriesCountOpenMessagesByKindAndAnAutoCompletedOneStaysOpen) {
    auto handledInjury = Add(Kind::MSG_INJURY, MessageState::Handled);
    auto openInjury = Add(Kind::MSG_INJURY, MessageState::OnlyRead);
    auto energy = Add(Kind::MSG_ENERGY, MessageState::WaitingProcess);
    Add(Kind::MSG_STATUS, MessageState::Handled);

    // The list by type includes handled messages, in the order added; the injury query and
    // ExistMsgType leave them out.
    EXPECT_EQ(Messages().GetMsgListByType(Kind::MSG_INJURY), (MessageManager::Messages{handledInjury, openInjury}));
    EXPECT_EQ(Messages().GetInjuredMsgs(), (MessageManager::Messages{openInjury}));
    EXPECT_FALSE(Messages().ExistMsgType(Kind::MSG_STATUS));

    Messages().AutoCompleteMsgType(Kind::MSG_INJURY);
    EXPECT_EQ(handledInjury->MsgState, MessageState::Handled);
    EXPECT_EQ(openInjury->MsgState, MessageState::AutoComplete);

    Messages().AutoCompleteMsgType(Kind::MSG_ENERGY);
    EXPECT_TRUE(Messages().ExistMsgType(Kind::MSG_ENERGY));
    // Compared by address: the manager gives out the role's own list, not a copy.
    EXPECT_EQ(&Messages().MessageList(), &role_->AllMessage());
}

// The role manager's energy check asks the game's own steps, which now reach the message manager.
TEST_F(MessageManagerTest, AnAutoCompletedEnergyMessageKeepsASecondFromBeingMade) {
    UseTemplates({Template(Kind::MSG_ENERGY, "LT", 40, "low")});
    auto steps = RoleSteps::Game();
    // 30 is below the template's 40, so LT holds and the first message is made. The condition
    // would hold again below, which leaves ExistMsgType as the only thing that prevents a second
    // one.
    MessageFactory::CreateEnergyMessage(30, MessageState::WaitingProcess);
    steps->AutoCompleteMsgType(Kind::MSG_ENERGY);
    if (!steps->ExistMsgType(Kind::MSG_ENERGY))
        steps->CreateEnergyMessage(30, MessageState::WaitingProcess);
    ASSERT_EQ(role_->AllMessage().size(), 1u);
    EXPECT_EQ(role_->AllMessage()[0]->MsgState, MessageState::AutoComplete);
}

TEST_F(MessageManagerTest, AMessageIsRemovedOnlyOnceTodayIsPastItsLastDay) {
    // Today is 1 June: a message with that last day stays, the one of 31 May goes.
    auto lastDayToday = Add(Kind::MSG_SEASON, MessageState::OnlyRead, Date(2030, 6, 1));
    Add(Kind::MSG_SEASON, MessageState::OnlyRead, Date(2030, 5, 31));
    Messages().RemoveExpiredMessages();
    EXPECT_EQ(role_->AllMessage(), (MessageManager::Messages{lastDayToday}));

    // One day on, the kept message is past its last day as well. This call goes through the
    // round's steps, which must reach the same messages.
    role_->today = Date(2030, 6, 2);
    RoundSteps::Game()->RemoveExpiredMessages();
    EXPECT_TRUE(role_->AllMessage().empty());

    // Its last day, 10 June, is still ahead, so the empty list can only come from the clearing.
    Add(Kind::MSG_SEASON, MessageState::OnlyRead);
    Messages().ClearWorldMessage();
    EXPECT_TRUE(role_->AllMessage().empty());
}

TEST_F(MessageManagerTest, TheEventIsOfferedOnADrawUpTo50AfterAGameAndUpTo80Otherwise) {
    struct Case {
        bool battle;
        int roll;
        bool offered;
    };
    const Case cases[] = {{true, 1, true}, {true, 50, true}, {true, 51, false},
                          {false, 80, true}, {false, 81, false}, {false, 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "battle " << c.battle << " roll " << c.roll);
        // An offer leaves an open message and a cool-down, and either would stop the next case's
        // roll.
        role_->ClearMessage();
        role_->SetRandomEventCd(Date());
        Data::DataManager::Instance().DayEventResult = std::make_shared<Data::DayEventResults>();
        Data::DataManager::Instance().DayEventResult->HasBattle = c.battle;
        RollWith(c.roll);
        ASSERT_EQ(Offered() != nullptr, c.offered);
        if (!c.offered) {
            EXPECT_TRUE(role_->AllMessage().empty());
            // A lost roll starts no cool-down.
            EXPECT_EQ(role_->RandomEventCd, Date());
            continue;
        }
        EXPECT_EQ(Offered()->RandomMsg->RandomEvtId, 5);
        EXPECT_TRUE(Offered()->Pause);
        EXPECT_EQ(role_->AllMessage(), (MessageManager::Messages{Offered()->RandomMsg}));
    }
}

TEST_F(MessageManagerTest, AnOpenRandomEventOrACoolDownStopsTheRoll) {
    for (MessageState open : {MessageState::WaitingProcess, MessageState::OnlyRead, MessageState::AutoComplete}) {
        role_->ClearMessage();
        Add(Kind::MSG_RAND_EVT, open);
        // A first draw of 1 wins with or without a game, so the refusal comes from the open
        // message.
        RollWith(1);
        EXPECT_EQ(Offered(), nullptr);
        EXPECT_EQ(role_->RandomEventCd, Date());
    }
    role_->ClearMessage();
    // The handled message stays in the list to the end and blocks nothing. With today at 1 June, a
    // cool-down until 2 June stops the roll and one until 1 June does not.
    Add(Kind::MSG_RAND_EVT, MessageState::Handled);
    role_->SetRandomEventCd(Date(2030, 6, 2));
    RollWith(1);
    EXPECT_EQ(Offered(), nullptr);

    role_->SetRandomEventCd(Date(2030, 6, 1));
    RollWith(1);
    EXPECT_NE(Offered(), nullptr);
}

// An ended national tournament stays playing, so only the one the role is in counts as running.
TEST_F(MessageManagerTest, TheCoolDownIs30DaysWhileTheRoleCompetesAnd7Otherwise) {
    struct Case {
        const char* name;
        std::vector<ConfMatchEnum> playing;
        ConfMatchEnum roleIn;
        int days;
    };
    const Case cases[] = {
        {"nothing running", {}, ConfMatchEnum::MPB, 7},
        {"league running", {ConfMatchEnum::MPB}, ConfMatchEnum::MPB, 30},
        {"ended tournament left playing", {ConfMatchEnum::WBC}, ConfMatchEnum::MPB, 7},
        {"tournament the role is in", {ConfMatchEnum::WBC}, ConfMatchEnum::WBC, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role_->ClearMessage();
        role_->SetRandomEventCd(Date());
        role_->matchData().seasons.clear();
        for (ConfMatchEnum id : c.playing)
            role_->matchData().seasons[id].push_back(std::make_shared<StandingSeason>(id));
        summary_->matchId = c.roleIn;
        RollWith(1);
        // From 1 June, 7 days give 8 June and 30 days give 1 July.
        EXPECT_EQ(role_->RandomEventCd, Date(2030, 6, 1).AddDays(c.days));
    }
}

}  // namespace
}  // namespace Pellagon
