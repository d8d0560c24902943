/*
 * Drives the message factory from its public operations to the messages that end up on the role. A
 * test installs template rows, calls one operation, then reads the role's list and the recent log.
 * The factory picks a template by kind, value and, for games, the result, fills its placeholders
 * and adds a date, an icon and an expiry from the kind's row. Templates and kind rows are shared
 * tables that each test replaces as a whole, so they must be set before the call that uses them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "career/BattleMessage.h"
#include "career/MainReminder.h"
#include "career/MessageFactory.h"
#include "career/MessageFixture.h"
#include "career/RandEvtMessage.h"
#include "career/TextMessage.h"
#include "competitions/BattleData.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "state/DataManager.h"

namespace Pellagon {
namespace {

using Kind = ConfMainMsgTypeEnum;
using Testing::MessageTest;
using Testing::UseConfigRows;

class MessageFactoryTest : public MessageTest {
protected:
    // One pairing: NYY (the role's club) against another club, with the day's scores.
    static Data::BattleData Game(int myScore, int theirScore, bool roleAtHome = false) {
        Data::BattleData data;
        auto mine = std::make_shared<TeamData>(EnumValue(ConfTeamEnum::NYY));
        auto theirs = std::make_shared<TeamData>(EnumValue(ConfTeamEnum::NYY) + 1);
        mine->CurrentRoundScore = myScore;
        theirs->CurrentRoundScore = theirScore;
        // The order of the two lines carries the venue: the home club is second. A lookup that
        // took the first line as the role's club would fail when roleAtHome is set.
        data._teams.Add(roleAtHome ? theirs : mine);
        data._teams.Add(roleAtHome ? mine : theirs);
        return data;
    }
};

TEST_F(MessageFactoryTest, AMessageIsDatedTodayWithItsKindsIconAndLifeAndStored) {
    UseTemplates({Template(Kind::MSG_RETIRE, "ALWAYS", 0, "{name} retires")});
    MessageFactory::CreateRetireMessage();

    ASSERT_EQ(Messages().size(), 1u);
    // Bound to a reference so that typeid gives the type of the stored object, not MessageBase.
    const MessageBase& message = *Messages()[0];
    EXPECT_EQ(typeid(message), typeid(MainReminder));
    EXPECT_EQ(message.Message, "Kai retires");
    EXPECT_EQ(message.MsgType, Kind::MSG_RETIRE);
    EXPECT_EQ(message.MsgState, MessageState::WaitingProcess);
    // 1009 is the number of MSG_RETIRE, and the fixture's rows build the icon from it. Their three
    // days of life turn 1 June into an expiry on 4 June.
    EXPECT_EQ(message.Icon, "icon_1009");
    EXPECT_EQ(message.Ctime, Date(2030, 6, 1));
    EXPECT_EQ(message.Expiredtime, Date(2030, 6, 4));
}

TEST_F(MessageFactoryTest, NoTemplateForTheKindAndValueMakesNothingAndWarnsNamingBoth) {
    // GT 0 needs a value above 0, so the call with 0 finds nothing although the kind has a
    // template, while 4 would match.
    UseTemplates({Template(Kind::MSG_LUCKY_BALL, "GT", 0, "{days} more")});
    MessageFactory::CreateLuckyBallMessage(0);

    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(Logged().find("MSG_LUCKY_BALL for the value 0"), std::string::npos) << Logged();
    // These two kinds report a template although the table holds only the lucky ball row.
    EXPECT_TRUE(MessageFactory::HasMessageConf(Kind::MSG_NORMAL_TEXT));
    EXPECT_TRUE(MessageFactory::HasMessageConf(Kind::MSG_SYSTEM_NOTICE));
    EXPECT_FALSE(MessageFactory::HasMessageConf(Kind::MSG_LUCKY_BALL, 0));
    EXPECT_TRUE(MessageFactory::HasMessageConf(Kind::MSG_LUCKY_BALL, 4));
}

TEST_F(MessageFactoryTest, AKindWithoutItsRowIsLoggedAndTheMessageExpiresOnItsDayWithNoIcon) {
    // Takes away the kind rows the fixture installed. Without a row there is neither an icon nor
    // any days of life, so the expiry equals the creation date, and the message is still stored.
    UseKinds(0);
    UseTemplates({Template(Kind::MSG_NATIONAL, "EQ", 0, "joined")});
    MessageFactory::CreateNationalMessage(0);

    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->Icon, "");
    EXPECT_EQ(Messages()[0]->Expiredtime, Date(2030, 6, 1));
    EXPECT_NE(Logged().find("ConfMainMsgType has no row of kind 1018"), std::string::npos) << Logged();
}

TEST_F(MessageFactoryTest, WithoutARoleTheMessageIsMadeButNotStored) {
    UseTemplates({Template(Kind::MSG_NATIONAL, "EQ", 0, "joined")});
    // Only the role goes; the template table stays, so the text can still be made. The result is
    // checked through the returned pointer, since there is no loaded role to hold it.
    Data::DataManager::Destroy();

    auto made = MessageFactory::CreateMessage<MainReminder>(Kind::MSG_NATIONAL, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Message, "joined");
    EXPECT_NE(Logged().find("no role is loaded; the MSG_NATIONAL message is not stored"), std::string::npos)
        << Logged();
}

TEST_F(MessageFactoryTest, AskingForARecordTheKindDoesNotMakeIsALogicErrorAndStoresNothing) {
    // This kind is made as a TextMessage, so the requested type does not fit. The throw has to
    // come before anything is stored, which the empty list confirms.
    EXPECT_THROW(MessageFactory::CreateMessage<RandEvtMessage>(Kind::MSG_NORMAL_TEXT), std::logic_error);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MessageFactoryTest, AnEmptyLocalisedTemplateGivesTheFallbackText) {
    // One kind makes a general reminder and the other a game message, and each has a fallback text
    // of its own.
    UseTemplates({Template(Kind::MSG_ARMOR, "ALWAYS", 0, ""), Template(Kind::MSG_BATTLE_MVP_BATTER, "ALWAYS", 0, "")});
    // The quality goes from 1 to 2 because a call that did not raise it would make no message at
    // all.
    MessageFactory::CreateEquipUpgradeMessage(ConfArmorEnum{}, 1, 2);
    MessageFactory::CreateBattleMvpMessage();

    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0]->Message, "You have a new message.");
    EXPECT_EQ(Messages()[1]->Message, "The game is over.");
}

// Each operation: the template it draws (by kind and value), the placeholders it fills and the
// state it leaves. Every template echoes the value it was chosen for, so a wrong value shows.
TEST_F(MessageFactoryTest, EachOperationDrawsItsKindsTemplateForItsValueAndFillsItsPlaceholders) {
    ConfMatch league;
    // The only league with a row. The unknown league case below asks for CLB, finds no name and
    // gets "the next league" in its text.
    league.Id = EnumValue(ConfMatchEnum::MPB);
    league._name = "Major League";
    UseConfigRows<ConfMatch>({league});
    // Passed straight to the training operations and not installed as a table. The lambdas hold it
    // by reference, so it has to outlive the case table.
    ConfSkillTrain skill;
    skill._name = "Curve";
    struct Case {
        const char* name;
        Kind kind;
        // The value the operation is expected to look up, which is often not its argument: fatigue
        // true looks up 0 and false 1, and a season end looks up 999. It is -1 for operations that
        // look up by kind alone.
        int value;
        std::string content;
        std::function<void()> create;
        std::string text;
        MessageState state;
        // Rows that name no type expect a MainReminder.
        std::type_index record = typeid(MainReminder);
    };
    using S = MessageState;
    const std::vector<Case> cases = {
        {"text", Kind::MSG_NORMAL_TEXT, -1, "", [] { MessageFactory::CreateTextMessage("hello"); }, "hello",
         S::OnlyRead, typeid(TextMessage)},
        {"fatigued", Kind::MSG_FATIGUE, 0, "{name} tired", [] { MessageFactory::CreateFatigueMessage(true); },
         "Kai tired", S::WaitingProcess},
        {"rested", Kind::MSG_FATIGUE, 1, "{name} fresh", [] { MessageFactory::CreateFatigueMessage(false); },
         "Kai fresh", S::AutoComplete},
        {"eliminated", Kind::MSG_PLAYOFF_ELIMINATED, -1, "out in {round}",
         [] { MessageFactory::CreatePlayoffEliminatedMessage(2); }, "out in 2", S::WaitingProcess},
        {"mvp", Kind::MSG_BATTLE_MVP_BATTER, -1, "{name} of {team}", [] { MessageFactory::CreateBattleMvpMessage(); },
         "Kai of New York", S::WaitingProcess, typeid(BattleMessage)},
        {"skill coach", Kind::MSG_COACH_SKILL, 3, "coach 3", [] { MessageFactory::CreateSkillCoachMessage(3); },
         "coach 3", S::WaitingProcess},
        {"energy coach", Kind::MSG_COACH_ENERGY, 2, "coach 2", [] { MessageFactory::CreateEnergyCoachMessage(2); },
         "coach 2", S::WaitingProcess},
        {"lucky ball", Kind::MSG_LUCKY_BALL, 4, "{days} days", [] { MessageFactory::CreateLuckyBallMessage(4); },
         "4 days", S::WaitingProcess},
        {"league", Kind::MSG_ADVANCE_LEAGUE, -1, "to {league}",
         [] { MessageFactory::CreateLeagueAdvanceMessage(EnumValue(ConfMatchEnum::MPB)); }, "to Major League",
         S::WaitingProcess},
        {"unknown league", Kind::MSG_ADVANCE_LEAGUE, -1, "to {league}",
         [] { MessageFactory::CreateLeagueAdvanceMessage(EnumValue(ConfMatchEnum::CLB)); }, "to the next league",
         S::WaitingProcess},
        {"upgrade", Kind::MSG_ARMOR, -1, "better", [] { MessageFactory::CreateEquipUpgradeMessage(ConfArmorEnum{}, 1, 3); },
         "better", S::WaitingProcess},
        {"season start", Kind::MSG_SEASON, 2, "{league} {stage} on",
         [] { MessageFactory::CreateSeasonStartMessage(MatchStage::PLAYOFF, "MPB"); }, "MPB stage_playoff on",
         S::WaitingProcess},
        {"season end", Kind::MSG_SEASON, 999, "{league} {stage} over",
         [] { MessageFactory::CreateSeasonEndMessage("MPB", MatchStage::REGULAR); }, "MPB stage_regular over",
         S::WaitingProcess},
        {"injury", Kind::MSG_INJURY, 1, "hurt", [] { MessageFactory::CreateInjuryMessage(1); }, "hurt",
         S::WaitingProcess},
        {"recovery", Kind::MSG_INJURY, 0, "healed", [] { MessageFactory::CreateInjuryMessage(0); }, "healed",
         S::Handled},
        {"drafted", Kind::MSG_DRAFT, 2, "{name} at {order}", [] { MessageFactory::CreateDraftMessage(2, "Lee", 7); },
         "Lee at 7", S::OnlyRead},
        {"draft skipped", Kind::MSG_DRAFT, 0, "sign up", [] { MessageFactory::CreateDraftMessage(0, "", 0); },
         "sign up", S::WaitingProcess},
        {"energy", Kind::MSG_ENERGY, 30, "low", [] { MessageFactory::CreateEnergyMessage(30, MessageState::Handled); },
         "low", S::Handled},
        {"contract", Kind::MSG_CONTRACT, 3, "{club} lets go",
         [] { MessageFactory::CreateContractMessage("Boston", ContractMessageTypeValueEnum::PublishLeaveContract); },
         "Boston lets go", S::WaitingProcess},
        {"renewal", Kind::MSG_CONTRACT, 4, "{club} renewed",
         [] {
             // The extra argument replaces the state the message would otherwise start in. The
             // contract case above leaves it out and starts as WaitingProcess.
             MessageFactory::CreateContractMessage("Boston", ContractMessageTypeValueEnum::AutoRenewContract,
                                                   MessageState::OnlyRead);
         },
         "Boston renewed", S::OnlyRead},
        {"skill done", Kind::MSG_TRAIN_SKILL, 1, "{name} +{exp}",
         [&] { MessageFactory::CreateSkillTrainMessageWhenComplete(skill, 1, 2, 50); }, "Curve +50", S::WaitingProcess},
        {"skill started", Kind::MSG_TRAIN_SKILL, 0, "{name} {time}",
         [&] { MessageFactory::CreateSkillTrainStartMessage(skill, 12); }, "Curve 12", S::WaitingProcess},
        {"bad status", Kind::MSG_STATUS, 2, "slump", [] { MessageFactory::CreateStatusMessage(RoleStatus::BAD); },
         "slump", S::WaitingProcess},
        {"good status", Kind::MSG_STATUS, 1, "great", [] { MessageFactory::CreateStatusMessage(RoleStatus::GOOD); },
         "great", S::OnlyRead},
        {"national", Kind::MSG_NATIONAL, 100, "champions", [] { MessageFactory::CreateNationalMessage(100); },
         "champions", S::WaitingProcess},
        {"award", Kind::MSG_AWARD, 0, "{name}: {award}",
         [] { MessageFactory::CreateAwardMessage(0, "Lee", AwardTypeEnum::MVP, 0); }, "Lee: award_name_4",
         S::WaitingProcess},  // no localisation loaded: the name's key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list so that exactly one message is expected in every case, whatever the
        // cases before it made.
        role_->ClearMessage();
        // A decoy of the same kind for another value, and the template for the value.
        UseTemplates({Template(c.kind, "EQ", c.value + 1, "wrong value"), Template(c.kind, "EQ", c.value, c.content)});
        // The decoy row comes first, so a lookup that ignored the value would return "wrong
        // value". For the lucky ball the decoy stands at 5 and the real row at 4, and the call
        // passes 4.
        c.create();
        ASSERT_EQ(Messages().size(), 1u);
        const MessageBase& made = *Messages()[0];
        EXPECT_EQ(made.MsgType, c.kind);
        EXPECT_EQ(made.Message, c.text);
        EXPECT_EQ(made.MsgState, c.state);
        // Compares the type of the object itself, which shows that the kind was built as the right
        // record and not only labelled with it.
        EXPECT_EQ(std::type_index(typeid(made)), c.record);
    }
}

TEST_F(MessageFactoryTest, ATrainingReportNamesTheFirstThreeLevelledAbilitiesAndNothingWithoutOne) {
    std::vector<ConfAbility> abilities;
    for (int id : {1, 2, 3, 4}) {
        ConfAbility row;
        // Rows exist for ids 1 to 4 with the short names A1 to A4, so 99 in the call below has no
        // ability behind it.
        row.Id = id;
        row._shortName = "A" + std::to_string(id);
        abilities.push_back(row);
    }
    UseConfigRows<ConfAbility>(abilities);
    UseTemplates({Template(Kind::MSG_TRAIN_COMMON, "EQ", 2, "{days}: {abilities}")});

    // The same template would serve this call too, so it is the empty list of levelled abilities
    // that stops the message.
    MessageFactory::CreateCommonTrainMessage(7, 100, {1, 2}, {});
    EXPECT_TRUE(Messages().empty());
    // The cut to three comes before the row lookup: 4, 99 and 2 are taken, 99 has no row and drops
    // out, and 1 is not moved up in its place. That leaves A4,A2 in the order given.
    MessageFactory::CreateCommonTrainMessage(7, 100, {1, 2}, {4, 99, 2, 1});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->Message, "7: A4,A2");
}

TEST_F(MessageFactoryTest, AnUpgradeThatDoesNotRaiseTheQualityMakesNoMessage) {
    UseTemplates({Template(Kind::MSG_ARMOR, "ALWAYS", 0, "better")});
    // An equal quality and a lower one are both refused. The template matches any value, so a
    // message would appear if either call got as far as the lookup.
    MessageFactory::CreateEquipUpgradeMessage(ConfArmorEnum{}, 3, 3);
    MessageFactory::CreateEquipUpgradeMessage(ConfArmorEnum{}, 4, 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MessageFactoryTest, TheMvpMessageFollowsTheDutyAndLeavesOtherDutiesOut) {
    UseTemplates({Template(Kind::MSG_BATTLE_MVP_PITCHER, "ALWAYS", 0, "pitcher"),
                  Template(Kind::MSG_BATTLE_MVP_BATTER, "ALWAYS", 0, "batter")});
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    MessageFactory::CreateBattleMvpMessage();
    // Both duties have a template that matches any value, so a two-way player treated as either
    // would add a second message. The list is not cleared in between, and the count of one covers
    // both calls.
    summary_->duty = EnumValue(PlayerDuty::TWO_WAY);
    MessageFactory::CreateBattleMvpMessage();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->Message, "pitcher");
    EXPECT_EQ(Messages()[0]->MsgType, Kind::MSG_BATTLE_MVP_PITCHER);
}

TEST_F(MessageFactoryTest, AGameMessageFollowsTheScoreAndTheResultADrawBeingNoWin) {
    // The two batter rows differ only in the result they are for, so the text shows which result
    // was taken. The pitcher has a row for a loss only.
    UseTemplates({Template(Kind::MSG_BATTLE_SCORE_BATTER, "GE", 3, "{name} won big", true),
                  Template(Kind::MSG_BATTLE_SCORE_BATTER, "GE", 3, "{name} lost big", false),
                  Template(Kind::MSG_BATTLE_SCORE_PITCHER, "ALWAYS", 0, "pitcher lost", false)});
    struct Case {
        int mine, theirs;
        bool atHome;
        PlayerDuty duty;
        const char* text;
    };
    // The 5 to 5 game still meets GE 3, so the compared value is a score and not the margin, which
    // would be 0. It takes the losing row because a draw is not a win. The second row repeats the
    // first with the club as the home side and must give the same text.
    const Case cases[] = {
        {5, 2, false, PlayerDuty::BATTER, "Kai won big"},
        {5, 2, true, PlayerDuty::BATTER, "Kai won big"},
        {5, 5, false, PlayerDuty::BATTER, "Kai lost big"},
        {4, 6, true, PlayerDuty::BATTER, "Kai lost big"},
        {4, 6, false, PlayerDuty::PITCHER, "pitcher lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        role_->ClearMessage();
        summary_->duty = EnumValue(c.duty);
        // Kept in a local because the factory takes a pointer to the game.
        Data::BattleData game = Game(c.mine, c.theirs, c.atHome);
        MessageFactory::TryCreateBattleMessage(&game);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(typeid(*Messages()[0]), typeid(BattleMessage));
        EXPECT_EQ(Messages()[0]->Message, c.text);
        EXPECT_EQ(Messages()[0]->Ctime, Date(2030, 6, 1));
    }
}

TEST_F(MessageFactoryTest, ABatterWithoutAScoreTemplateGetsTheFieldingReminderOfHisPosition) {
    // The club's score of 2 does not reach 9, so no score template fits and the factory falls back
    // to the reminder for the position. The fixture plays the role at SS, which is an infield
    // position.
    UseTemplates({Template(Kind::MSG_BATTLE_IF, "ALWAYS", 0, "{name}, footwork"),
                  Template(Kind::MSG_BATTLE_SCORE_BATTER, "GE", 9, "unused", true)});
    Data::BattleData game = Game(2, 1);
    MessageFactory::TryCreateBattleMessage(&game);

    ASSERT_EQ(Messages().size(), 1u);
    const MessageBase& reminder = *Messages()[0];
    // The fallback is a MainReminder, unlike the BattleMessage made from a score template.
    EXPECT_EQ(typeid(reminder), typeid(MainReminder));
    EXPECT_EQ(reminder.MsgType, Kind::MSG_BATTLE_IF);
    EXPECT_EQ(reminder.Message, "Kai, footwork");
    EXPECT_EQ(reminder.Ctime, Date(2030, 6, 1));
    // Dated today with no days of life: still shown after the round.
    EXPECT_EQ(role_->GetValidMessages(Date(2030, 6, 1)).size(), 1u);

    role_->ClearMessage();
    // A designated hitter does not field, so there is no reminder kind to fall back on. The
    // factory logs the position and adds nothing. The list was cleared first, so the check for an
    // empty list speaks for this call alone.
    summary_->position = EnumValue(Sim::Position::DH);
    MessageFactory::TryCreateBattleMessage(&game);
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(Logged().find("position 10 has no fielding reminder"), std::string::npos) << Logged();
}

TEST_F(MessageFactoryTest, NoGameMessageWhenTheClubDidNotPlayOrHasNoScore) {
    // These rows match any score, won or lost, and the fielding reminder is there too. An empty
    // list therefore comes from the game itself and not from a missing template.
    UseTemplates({Template(Kind::MSG_BATTLE_SCORE_BATTER, "ALWAYS", 0, "won", true),
                  Template(Kind::MSG_BATTLE_SCORE_BATTER, "ALWAYS", 0, "lost", false),
                  Template(Kind::MSG_BATTLE_IF, "ALWAYS", 0, "footwork")});
    Data::BattleData national;  // the national team's game: no line of the role's club
    national._teams.Add(std::make_shared<TeamData>(30001));
    national._teams.Add(std::make_shared<TeamData>(30002));
    // A negative score marks a club without a result. It must not count as a loss against 3, and
    // it must not bring up the fielding reminder either.
    Data::BattleData unplayed = Game(-1, 3);
    Data::BattleData odd = Game(3, 1);
    // The role's club and its opponent are the first two lines, so the result is still 3 to 1, a
    // win. The third line only causes the warning.
    odd._teams.Add(std::make_shared<TeamData>(30003));

    // A null game is accepted and makes no message.
    MessageFactory::TryCreateBattleMessage(nullptr);
    MessageFactory::TryCreateBattleMessage(&national);
    MessageFactory::TryCreateBattleMessage(&unplayed);
    EXPECT_TRUE(Messages().empty());

    MessageFactory::TryCreateBattleMessage(&odd);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->Message, "won");
    EXPECT_NE(Logged().find("has 3 club lines; the last is passed over"), std::string::npos) << Logged();
}

TEST_F(MessageFactoryTest, BattleMessageKindsFollowDutyAndPositionAndOtherDutiesChangeNothing) {
    struct Case {
        PlayerDuty duty;
        Sim::Position position;
        Kind kind;
    };
    using P = Sim::Position;
    // A pitcher's kind ignores the position, so SS changes nothing for him. A batter's kind goes
    // by infield, outfield or catcher, and DH, having no fielding kind, gives the batter's score
    // kind.
    const Case cases[] = {
        {PlayerDuty::PITCHER, P::SS, Kind::MSG_BATTLE_SCORE_PITCHER}, {PlayerDuty::BATTER, P::_1B, Kind::MSG_BATTLE_IF},
        {PlayerDuty::BATTER, P::_3B, Kind::MSG_BATTLE_IF},           {PlayerDuty::BATTER, P::CF, Kind::MSG_BATTLE_OF},
        {PlayerDuty::BATTER, P::C, Kind::MSG_BATTLE_C},              {PlayerDuty::BATTER, P::DH, Kind::MSG_BATTLE_SCORE_BATTER},
        {PlayerDuty::TWO_WAY, P::C, Kind::MSG_AWARD},
    };
    for (const Case& c : cases) {
        BattleMessage message;
        // Starts from a kind SetDutyAndPos does not choose for a pitcher or a batter, so the
        // two-way case can show that the field was left alone.
        message.MsgType = Kind::MSG_AWARD;
        message.SetDutyAndPos(c.duty, c.position);
        EXPECT_EQ(message.MsgType, c.kind) << EnumToString(c.duty) << " " << EnumToString(c.position);
    }
    BattleMessage scored;
    scored.SetScore(PlayerDuty::BATTER, 3);
    EXPECT_EQ(scored.MsgType, Kind::MSG_BATTLE_SCORE_BATTER);
    // An unknown duty is logged and the kind set by the call before stays in place.
    scored.SetScore(PlayerDuty::UNKNOWN, 3);
    EXPECT_EQ(scored.MsgType, Kind::MSG_BATTLE_SCORE_BATTER);
    EXPECT_NE(Logged().find("SetScore: duty UNKNOWN"), std::string::npos) << Logged();
}

TEST_F(MessageFactoryTest, ARandomEventOfTheAgeIsStoredWaitingWithItsText) {
    ConfRandomEvent young, old;
    young.Id = 5;
    young.MinAge = 18;
    young.MaxAge = 25;
    young._mainMsg = "a scout calls";
    old.Id = 6;
    old.MinAge = 30;
    old.MaxAge = 40;
    // The two age ranges, 18 to 25 and 30 to 40, leave a gap. Age 27 falls into it and gets no
    // event, while 25 is still inside the first range, since the upper limit counts.
    UseConfigRows<ConfRandomEvent>({young, old});
    UseTemplates({Template(Kind::MSG_RAND_EVT, "ALWAYS", 0, "unused")});

    EXPECT_EQ(MessageFactory::CreateRandomEventMessage(27), nullptr);
    auto event = MessageFactory::CreateRandomEventMessage(25);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->RandomEvtId, 5);
    EXPECT_EQ(event->Message, "a scout calls");
    EXPECT_EQ(event->MsgState, MessageState::WaitingProcess);
    // Shared pointers compare by address, so the stored message must be the very object that was
    // returned, not a copy.
    EXPECT_EQ(Messages(), (std::vector<std::shared_ptr<MessageBase>>{event}));

    // The event's text comes from its own row, yet the kind still needs a template: without one,
    // the age that matched above gives null.
    UseTemplates({});
    EXPECT_EQ(MessageFactory::CreateRandomEventMessage(25), nullptr);
}

}  // namespace
}  // namespace Pellagon
