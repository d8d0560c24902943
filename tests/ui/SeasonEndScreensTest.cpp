// The season-end summaries, the season MVP, the honours, the club target and the coach evaluation
// on their shipped templates.
#include "CareerScreenFixture.h"

#include <map>

#include "career/GameLogic.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "state/ClubData.h"
#include "state/ItemChangeReason.h"
#include "state/UserAbility.h"
#include "ui/screens/events/season/ClubTargetUI.h"
#include "ui/screens/events/season/CoachEvalUI.h"
#include "ui/screens/events/season/HonorGetUI.h"
#include "ui/screens/events/season/HonorUI.h"
#include "ui/screens/flow/season/MvpUI.h"
#include "ui/screens/flow/season/SeasonEndPersonalUI.h"
#include "ui/screens/flow/season/SeasonEndTeamUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIUtil.h"
#include "foundation/config/extensions/ConfHonorExtensions.h"
#include "foundation/util/Utility.h"
#include "state/RewardUtil.h"
#include "state/rules/GameUtil.h"
#include "ui/screens/events/season/rows/HonorLineItem.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon::Testing {
namespace {

using A = AwardTypeEnum;

// Grants recorded with their reason and save flag.
class GrantBook : public FakeItemManager {
public:
    // Keeps what one AddItem call was given, so a test can check the reason and the save flag as
    // well as the items.
    struct Grant {
        std::vector<ItemData> items;
        ItemChangeReason reason;
        bool save;
    };
    std::vector<Grant> grants;
    // Calls are kept apart and in order, which lets a test tell one grant from a second one made
    // by pressing a button twice.
    void AddItem(const std::vector<ItemData>& items, ItemChangeReason reason, bool save) override {
        grants.push_back({items, reason, save});
    }
};

class CountedHonors : public FakeHonorManager {
public:
    std::map<ConfHonorEnum, int> counts;
    // The map's operator[] gives 0 for an honour that was not set, which is the unwon state the
    // honour tab draws.
    int GetHonorCount(ConfHonorEnum id) override { return counts[id]; }
};

// Makes a ballot or award entry with filler values for what most tests do not look at. The
// position matters where the winner's duty is read from it, and the winner mark is set through
// SetWinner rather than passed to the constructor.
AwardPlayer Entry(std::string name, A type, bool user = false, bool winner = false, Sim::Position pos = Sim::Position::SS) {
    AwardPlayer entry(user, type);
    entry.Name = std::move(name);
    entry.teamCode = ConfTeamEnum::NYY;
    entry.Position = EnumValue(pos);
    entry.divisionName = "AL";
    entry.ConfCountryEnum = ConfCountryEnum{840};
    if (winner)
        entry.SetWinner();
    return entry;
}

class SeasonEndScreensTest : public CareerScreenTest {
protected:
    // The tables come from the shipped config; a test that needs its own rows replaces one
    // afterwards with UseConfigRows. The name Kai is what the target's start line is expected to
    // contain.
    void SetUp() override {
        CareerScreenTest::SetUp();
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfAbility>("ConfAbility");
        config.LoadTable<ConfHonor>("ConfHonor");
        config.LoadTable<ConfCountry>("ConfCountry");
        config.LoadTable<ConfTeamCoach>("ConfTeamCoach");
        config.LoadTable<ConfClubTarget>("ConfClubTarget");
        GameLogic::Substitute<IItemManager>(items_);
        GameLogic::Substitute<IHonorManager>(honors_);
        summary_->name = "Kai";
        summary_->matchId = ConfMatchEnum::MPB;
    }
    // The substitutes are removed while the base fixture is still whole, and in the same order as
    // they were put in.
    void TearDown() override {
        GameLogic::Substitute<IItemManager>(nullptr);
        GameLogic::Substitute<IHonorManager>(nullptr);
        CareerScreenTest::TearDown();
    }

    // Opens the screen through the controller, as the game does, with the record wrapped for it.
    // Showing a type again uses the same instance, so a reference from an earlier call can be read
    // after a later one, and what the former showing left behind is part of the test.
    template <class Screen>
    Screen& Show(std::shared_ptr<const PopProperties> record) {
        controller_->OpenPanel(UIController::ScreenIdOf<Screen>(), PopPanelProperties::Wrap(std::move(record)));
        engine_.Frame();
        engine_.Frame();
        return *controller_->GetPanel<Screen>();
    }
    std::string TextOf(const std::string& path) const {
        return driver_.Find(path)->GetComponent<Platform::UI::Text>()->GetText();
    }
    void AddAbility(ConfAbilityEnum id, int level) {
        UserAbility ability;
        ability.Id = id;
        ability.Level = level;
        // The order of these calls is the order in which the role holds its abilities, and the
        // personal summary lists them in that order.
        role_->AddAbility(id, ability);
    }
    // The club's target of that id, met or not.
    void SetTarget(int id, bool completed) {
        role_->EnterClub(summary_->clubId);
        Data::ClubData& club = *role_->GetClubData(summary_->clubId);
        // A new target starts out unmet even when the club's former one was completed, so
        // SetTarget(1, false) after SetTarget(1, true) gives a missed target.
        club.NewTarget(id);
        if (completed)
            club.CompleteTarget();
    }
    static Platform::AudioChannel& UIMusic() { return *AudioManager::Instance().AudioSources()[AudioManager::kUIMusicChannel]; }

    std::shared_ptr<GrantBook> items_ = std::make_shared<GrantBook>();
    std::shared_ptr<CountedHonors> honors_ = std::make_shared<CountedHonors>();
};

TEST_F(SeasonEndScreensTest, ThePersonalRecordReadsTheRolesYearAbilitiesInHeldOrderAndStartLevelsOrZero) {
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    // 20 outs are six full innings and two more outs. The comparison with 21, a full seven
    // innings, makes sure the leftover outs are not rounded up.
    summary_->AddSeasonStatData(ConfRoleStatEnum::P_OUTS, 20);
    summary_->AddSeasonStatData(ConfRoleStatEnum::P_W, 9);
    role_->AddSingleMvp(2030);
    AddAbility(ConfAbilityEnum::VEL, 150);
    AddAbility(ConfAbilityEnum::CTRL, 90);
    abilities_->avgLevel = 120;
    DTOs::SeasonEndPersonalUIDto made = SeasonEndPersonalUIProperties(nullptr).Data;
    EXPECT_EQ(made.Year, "2030");
    EXPECT_EQ(made.PersonalPitcherIP, GameUtil::Outs2IpFormat(20));
    EXPECT_NE(made.PersonalPitcherIP, GameUtil::Outs2IpFormat(21));
    EXPECT_EQ(made.PersonalPitcherMVP, 1);
    EXPECT_EQ(made.PersonalPitcherWinCount, 9);
    EXPECT_EQ(made.PersonalBatterG, 0) << "a pitcher's batter line stays empty";
    ASSERT_EQ(made.SeasonEndPersonalItemDtoList().size(), 2u);
    EXPECT_EQ(made.SeasonEndPersonalItemDtoList()[0].ConfAbilityEnum, ConfAbilityEnum::VEL);
    // Level 150 fills half the bar, so the bar is full at 300.
    EXPECT_FLOAT_EQ(made.SeasonEndPersonalItemDtoList()[0].ProgressFillAmount, 0.5f);
    // No level was stored for the season's beginning, so the old values read 0 both for the
    // ability and for the overall.
    EXPECT_EQ(made.SeasonEndPersonalItemDtoList()[1].OldLevel, 0);
    EXPECT_EQ(made.OvrOldNum, 0);
    EXPECT_EQ(made.OvrNewNum, 120);

    role_->SetSeasonBeginAbilityLevel(ConfAbilityEnum::VEL, 100);
    role_->SetSeasonBeginAbilityLevel(ConfAbilityEnum::CTRL, 51);
    // The data is worked out when the record is made, so levels stored later need a new record to
    // show up.
    made = SeasonEndPersonalUIProperties(nullptr).Data;
    EXPECT_EQ(made.SeasonEndPersonalItemDtoList()[0].OldLevel, 100);
    // (100 + 51) / 2 is 75.5, and the fraction is dropped.
    EXPECT_EQ(made.OvrOldNum, 75) << "the truncated mean";
}

// The duty decides which of the paired panels show. The rows belong to the screen and are used
// again, so the second showing, with fewer abilities, has to hide the spare rows rather than
// remove them.
TEST_F(SeasonEndScreensTest, ABatterSeesOnlyBatterPanelsAndEachShowingReportsTheLevelsOnce) {
    summary_->duty = EnumValue(PlayerDuty::BATTER);
    AddAbility(ConfAbilityEnum::CON_RL, 150);
    AddAbility(ConfAbilityEnum::POW_RL, 60);
    AddAbility(ConfAbilityEnum::BR_SPD, 30);
    auto& screen = Show<SeasonEndPersonalUI>(std::make_shared<SeasonEndPersonalUIProperties>(nullptr));
    EXPECT_TRUE(Shown("SeasonEndPersonalUI/personalBatterPanel"));
    EXPECT_FALSE(Shown("SeasonEndPersonalUI/personalPitcherPanel"));
    EXPECT_TRUE(Shown("SeasonEndPersonalUI/peakPanel/peakBatterPanel"));
    EXPECT_FALSE(Shown("SeasonEndPersonalUI/peakPanel/peakPitcherPanel"));
    EXPECT_EQ(TextOf("SeasonEndPersonalUI/peakPanel/peakDateText"), "-") << "no best game: placeholders";
    ASSERT_EQ(screen.seasonEndPersonalItemList.size(), 3u);
    EXPECT_FLOAT_EQ(screen.seasonEndPersonalItemList[0]->progressFgImage->FillAmount(), 0.5f);
    // One entry after one showing; the second showing below brings it to two, so neither the extra
    // frames nor the rows report again.
    EXPECT_EQ(services_->abilityLevelDuties, std::vector<int>{EnumValue(PlayerDuty::BATTER)});

    // One ability is left where three were shown, so rows 1 and 2 still hold old data and have to
    // be inactive.
    role_->ClearAbility();
    AddAbility(ConfAbilityEnum::CON_RL, 10);
    Show<SeasonEndPersonalUI>(std::make_shared<SeasonEndPersonalUIProperties>(nullptr));
    EXPECT_EQ(screen.seasonEndPersonalItemList.size(), 3u) << "rows are kept";
    EXPECT_TRUE(screen.seasonEndPersonalItemList[0]->Object().ActiveSelf());
    EXPECT_FALSE(screen.seasonEndPersonalItemList[1]->Object().ActiveSelf());
    EXPECT_EQ(services_->abilityLevelDuties.size(), 2u);
    Click("SeasonEndPersonalUI/fullScreenNextBtn");
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SeasonEndScreensTest, AwardsListTheTwoTitlesFirstTheRowsCutTheRestAndNoChampionHidesItsWidgets) {
    // The two King titles move to the front, and both groups keep the order they came in: b and d,
    // then a and c. The sort therefore has to be stable.
    const auto sorted = SeasonEndTeamUIProperties::SortAwards(
        {Entry("a", A::ALLSTAR), Entry("b", A::KingVardel), Entry("c", A::MVPBatter), Entry("d", A::KingQuarrin)});
    std::vector<std::string> names;
    for (const auto& entry : sorted)
        names.push_back(entry.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "a", "c"}));

    auto champion = std::make_shared<TeamData>(EnumValue(ConfTeamEnum::NYY));
    champion->gamePlayedWin = 90;
    champion->gamePlayedLose = 72;
    // Eight entries are more than the template has rows, which the assertion on rows confirms.
    // Entries beyond the last row are dropped without an error.
    std::vector<AwardPlayer> many(8, Entry("x", A::MVP));
    // Marking the first entry alone shows that the own-player background follows the entry and is
    // not switched on for all rows.
    many[0].IsUser = true;
    auto& screen = Show<SeasonEndTeamUI>(std::make_shared<SeasonEndTeamUIProperties>(ConfMatchEnum::MPB, "2030", champion, many));
    const std::size_t rows = screen.seasonEndTeamUIPlayerItemList.size();
    ASSERT_LT(rows, many.size());
    for (auto* row : screen.seasonEndTeamUIPlayerItemList)
        EXPECT_TRUE(row->Object().ActiveSelf());
    EXPECT_TRUE(screen.seasonEndTeamUIPlayerItemList[0]->selfBgImage->ActiveSelf());
    EXPECT_FALSE(screen.seasonEndTeamUIPlayerItemList[1]->selfBgImage->ActiveSelf());
    EXPECT_EQ(screen.championTitleLabel->GetText(), UIUtil::Local("season_end_champion_mpb"));
    EXPECT_NE(screen.championTeamRecordNumLabel->GetText().find("90"), std::string::npos);

    // Taken just before the second showing, so the one warning counted belongs to the missing
    // champion. The award list is filled all the same.
    const auto warnings = Platform::EngineLog::WarningCount();
    Show<SeasonEndTeamUI>(std::make_shared<SeasonEndTeamUIProperties>(ConfMatchEnum::WBC, "2030", nullptr,
                                                                      std::vector{Entry("y", A::MVP)}));
    EXPECT_FALSE(screen.championPanel->ActiveSelf());
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(screen.seasonEndTeamUIPlayerItemList[0]->Object().ActiveSelf());
    // The earlier showing had filled this row; with one entry left it has to be switched off.
    EXPECT_FALSE(screen.seasonEndTeamUIPlayerItemList[1]->Object().ActiveSelf());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SeasonEndScreensTest, TheMvpRecordFindsTheFirstWinnerItsDutyAndTheLeaguesHonour) {
    // There are two winners, and the first one counts. Entry b plays SP, so the duty is pitcher;
    // entry c would have made it a batter, because Entry's default position is SS.
    const MvpUIProperties clb(ConfMatchEnum::CLB, {Entry("a", A::MVP), Entry("b", A::MVP, false, true, Sim::Position::SP),
                                                   Entry("c", A::MVP, false, true)});
    ASSERT_TRUE(clb.WinAwardPlayer);
    EXPECT_EQ(clb.WinAwardPlayer->Name, "b");
    EXPECT_EQ(clb.WinnerDuty, PlayerDuty::PITCHER);
    EXPECT_EQ(clb.ConfHonorEnum, ConfHonorEnum::CLB_DHT);
    // Without a winner there is no position to read a duty from, so it stays UNKNOWN. The honour
    // depends on the league alone and is set even then.
    const MvpUIProperties none(ConfMatchEnum::MiPB, {Entry("a", A::MVP)});
    EXPECT_FALSE(none.WinAwardPlayer);
    EXPECT_EQ(none.WinnerDuty, PlayerDuty::UNKNOWN);
    EXPECT_EQ(none.ConfHonorEnum, ConfHonorEnum::SEASON_MVP);
    EXPECT_FLOAT_EQ(MvpUI::RollDuration(15), 5.5f);
}

TEST_F(SeasonEndScreensTest, TheRoleAmongFifteenIsMarkedGreenAndOpaqueTheWinnerCardStaysWhiteAndNoConfetti) {
    std::vector<AwardPlayer> ballot;
    // The role (3) and the winner (9) are different entries on purpose, so the marks for each can
    // be told apart.
    for (int i = 0; i < 15; ++i)
        ballot.push_back(Entry("p" + std::to_string(i), A::MVP, i == 3, i == 9));
    auto& screen = Show<MvpUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, ballot));
    ASSERT_EQ(screen.mvpUIScreenItemList.size(), 15u);
    MvpUIScreenItem& role = *screen.mvpUIScreenItemList[3];
    EXPECT_TRUE(role.selectImage->ActiveSelf());
    EXPECT_EQ(role.playerNameText->color, role.selfNameColor);
    EXPECT_FLOAT_EQ(Extensions::GetAlpha(role.Object()), 1);
    // The winner's row is dimmed like the others: the list gives nothing away before the winner
    // card appears.
    EXPECT_FLOAT_EQ(Extensions::GetAlpha(screen.mvpUIScreenItemList[9]->Object()), MvpUIScreenItem::OthersAlpha);
    EXPECT_FALSE(screen.mvpUIScreenItemList[9]->selectImage->ActiveSelf()) << "no winner mark on a row";
    // The card takes the role's own colour when the role has won, and here someone else did.
    EXPECT_EQ(screen.playerNameText->color, screen.normalNameColor);
    // The button stays hidden while the show runs, so the chain cannot be moved on before the
    // result is seen.
    EXPECT_FALSE(screen.closeButton->Object().ActiveSelf());

    driver_.Advance(12.5);  // the show ends while the result music plays
    EXPECT_TRUE(screen.closeButton->Object().ActiveSelf());
    EXPECT_TRUE(screen.winnerPanel->ActiveSelf());
    EXPECT_FALSE(screen.paperParticle->Object().ActiveSelf()) << "confetti only when the role won";
    bool musicAtStep = false;
    // Reads the music at the very moment the chain steps, which is the one way to see the order:
    // after the click both have already happened.
    chain_->onStep = [&] { musicAtStep = UIMusic().IsPlaying(); };
    Click("MvpUI/closeButton");
    // The second press raises the button's event directly, as the screen may no longer be there to
    // click. It must not step the chain again.
    screen.closeButton->onClick.Raise();
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(musicAtStep) << "the music stops after the chain moves on";
    EXPECT_FALSE(UIMusic().IsPlaying());
}

TEST_F(SeasonEndScreensTest, TheRoleWinningGetsConfettiAndABallotWithoutWinnerRollsOnlyItsOwnHeight) {
    // One entry that is both the role and the winner gives the opposite of the former test:
    // confetti and the role's own name colour.
    auto& screen = Show<MvpUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::CLB, std::vector{Entry("me", A::MVP, true, true)}));
    EXPECT_EQ(screen.titleText->GetText().find(ConfHonorExtensions::Name(ConfHonorEnum::CLB_DHT)) != std::string::npos, true);
    driver_.Advance(20);
    EXPECT_TRUE(screen.paperParticle->Object().ActiveSelf());
    EXPECT_EQ(screen.playerNameText->color, screen.selfNameColor);

    Show<MvpUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector{Entry("a", A::MVP), Entry("b", A::MVP)}));
    EXPECT_TRUE(screen.mvpUIScreenItemList[1]->Object().ActiveSelf());
    // Shown again with one entry after two, so the second row still holds a player of the former
    // ballot and must be hidden.
    Show<MvpUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector{Entry("a", A::MVP)}));
    EXPECT_FALSE(screen.mvpUIScreenItemList[1]->Object().ActiveSelf()) << "extra rows hide";
    // Long enough for the roll to end. Without a winner the list moves up by its own height and
    // the winner card stays hidden, but the close button has to appear or the chain would stop
    // here.
    driver_.Advance(20);
    EXPECT_FALSE(screen.winnerPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(screen.playerListPanel->AnchoredPosition().y, screen.playerListPanel->Size().y);
    EXPECT_TRUE(screen.closeButton->Object().ActiveSelf());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SeasonEndScreensTest, AnUnknownHonourIsSkippedAndTheLastCloseMovesTheChainOnce) {
    // The one honour in the list has no config row. After skipping it nothing is left to show, so
    // the screen closes itself and moves the chain on, just as a press on its button would.
    Show<HonorGetUI>(std::make_shared<HonorGetUIProperties>(std::vector{ConfHonorEnum{9999}}));
    EXPECT_FALSE(IsOpen("HonorGetUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(Logged({"ConfHonor", "9999"}));

    auto& screen = Show<HonorGetUI>(std::make_shared<HonorGetUIProperties>(std::vector{ConfHonorEnum::SEASON_MVP}));
    EXPECT_EQ(screen.content->GetText(), ConfHonorExtensions::Name(ConfHonorEnum::SEASON_MVP));
    Click("HonorGetUI/popup/closeBtn");
    // A repeated press on a closed screen must not count: the total goes from 1 to 2 and not to 3.
    screen.closeBtn->onClick.Raise();
    EXPECT_FALSE(IsOpen("HonorGetUI"));
    EXPECT_EQ(chain_->steps, 2);

    // The record holds an empty result, so there is no honour to take from it, and the chain gets
    // its step without a press.
    Show<HonorGetUI>(std::make_shared<HonorGetUIProperties>(std::shared_ptr<HonorResult>()));
    EXPECT_EQ(chain_->steps, 3) << "a forced type without a result closes at once";
}

TEST_F(SeasonEndScreensTest, TheHonourTabShowsWonAndUnwonAndRebuildsOncePerToggleAfterReshowing) {
    // Seven honours of award type 1, ordered by id, make lines of three, three and one. The table
    // holds no row of the team type.
    UseConfigRows<ConfHonor>([] {
        std::vector<ConfHonor> rows;
        for (int i = 1; i <= 7; ++i) {
            ConfHonor row;
            row.Id = i;
            row.AwardType = 1;
            row.Order = i;
            row.GainIcon = "honor_" + std::to_string(i);
            rows.push_back(row);
        }
        return rows;
    }());
    // Honour 2 is won three times and the others count as 0, so the first line holds an unwon
    // honour next to a won one.
    honors_->counts[ConfHonorEnum{2}] = 3;
    controller_->ShowPanel<HonorUI>();
    engine_.Frame();
    // Hiding and showing again is what could add the toggle listeners twice. With two listeners a
    // single press would rebuild the list twice.
    controller_->HidePanel<HonorUI>();
    controller_->ShowPanel<HonorUI>();
    engine_.Frame();
    engine_.Frame();
    auto& screen = *controller_->GetPanel<HonorUI>();
    auto& list = *screen.honorRoomListView;
    ASSERT_EQ(list.ItemsCount(), 3);
    // The line is reached through its holder, which exists while the line is in view; the casts
    // are unchecked, so i has to be one of the three lines on screen.
    auto line = [&](int i) { return static_cast<HonorLineItem*>(static_cast<HonorItemViewsHolder*>(list.VisibleHolder(i))->line); };
    // The last line holds honour 7 alone: its first item shows and its second is hidden.
    EXPECT_FALSE(line(2)->honorItemList[1]->Object().ActiveSelf());
    EXPECT_TRUE(line(2)->honorItemList[0]->Object().ActiveSelf());
    HonorItem& unwon = *line(0)->honorItemList[0];
    HonorItem& won = *line(0)->honorItemList[1];
    EXPECT_FALSE(unwon.topLighting->ActiveSelf());
    EXPECT_FALSE(unwon.countBgImage->ActiveSelf());
    // The icon's tone effect is at full strength for an unwon honour and at 0 for a won one, so
    // the same sprite serves both states.
    EXPECT_FLOAT_EQ(unwon.honorIconUIEffect->ToneIntensity(), 1);
    EXPECT_EQ(unwon.honorName->color, unwon.unGetColor);
    EXPECT_TRUE(won.topLighting->ActiveSelf());
    EXPECT_EQ(won.countText->GetText(), "x3");
    EXPECT_FLOAT_EQ(won.honorIconUIEffect->ToneIntensity(), 0);
    EXPECT_EQ(won.honorName->color, won.getColor);

    for (auto* toggle : screen.toggles)
        EXPECT_EQ(toggle->onValueChanged.Count(), 1u) << "one listener after two showings";
    // The second toggle stands for the team honours. There are none in the table, and an empty
    // list must not log an error.
    screen.toggles[1]->SetIsOn(true);
    engine_.Frame();
    EXPECT_EQ(list.nowType, HonorType::Team);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SeasonEndScreensTest, AMetTargetGrantsOnceOnItsButtonAndAMissedOneGrantsNothing) {
    const auto target = ConfigManger::Instance().GetConfClubTargetById(1);
    ASSERT_TRUE(target);
    SetTarget(1, true);
    auto& screen = Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End));
    EXPECT_TRUE(Shown("ClubTargetUI/panel/successButton"));
    EXPECT_FALSE(Shown("ClubTargetUI/panel/failButton"));
    EXPECT_TRUE(screen.rewardPanel->showAddMark);
    // Checked before the press: the reward is given by the button, so a screen that is shown and
    // then goes away has granted nothing.
    EXPECT_TRUE(items_->grants.empty()) << "showing grants nothing";
    // The success mark is animated when the screen shows; by 0.9 s it has come to its normal
    // scale.
    driver_.Advance(0.9);
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(screen.successMarkImage->Object()).LocalScale().x, 1);
    Click("ClubTargetUI/panel/successButton");
    // Pressing again right after the claim must not pay out twice or step the chain twice.
    screen.successButton->onClick.Raise();
    ASSERT_EQ(items_->grants.size(), 1u);
    // The items are compared with the row's own reward text run through the same parser, so the
    // test holds when the table's rewards change.
    EXPECT_EQ(items_->grants[0].items, RewardUtil::StrToRewards(target->Rewards));
    EXPECT_EQ(items_->grants[0].reason, ItemChangeReason::ClubTargetComplete);
    EXPECT_TRUE(items_->grants[0].save);
    EXPECT_TRUE(IsOpen("ObtainItemsUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(role_->GetClubData(summary_->clubId)->TargetCompleted);

    // The screen instance is the one that has just been claimed on. The new showing has to accept
    // a press again and to undo the success look, including the add mark.
    SetTarget(1, false);
    Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End));
    EXPECT_TRUE(Shown("ClubTargetUI/panel/failButton"));
    EXPECT_TRUE(Shown("ClubTargetUI/panel/failMarkImage"));
    EXPECT_FALSE(screen.rewardPanel->showAddMark);
    screen.failButton->onClick.Raise();  // the reward window of the claim covers the screen
    // Still the single grant of the met target, while the chain has moved a second time.
    EXPECT_EQ(items_->grants.size(), 1u);
    EXPECT_EQ(chain_->steps, 2);
}

TEST_F(SeasonEndScreensTest, TheStartNamesTheRoleAndBrokenTargetsGrantNothingButLetTheChainGoOn) {
    // A copy of the shipped row, so the changes below do not reach the table; the two variants are
    // copied from it in turn.
    ConfClubTarget row = *ConfigManger::Instance().GetConfClubTargetById(1);
    row._startDlg = "{name}, go!";
    ConfClubTarget empty = row;
    empty.Id = 2;
    empty.Rewards = "";
    ConfClubTarget broken = row;
    broken.Id = 3;
    // The middle part is not a number, so the text cannot be read as a reward.
    broken.Rewards = "1:x:2";
    // Replaces the whole table: ids 1 to 3 exist from here on, and any other id, such as 77 below,
    // has no row.
    UseConfigRows<ConfClubTarget>({row, empty, broken});
    SetTarget(1, false);
    auto& screen = Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::Start));
    EXPECT_EQ(screen.titleText->GetText(), "Kai, go!");
    EXPECT_TRUE(Shown("ClubTargetUI/panel/startButton"));
    EXPECT_FALSE(screen.rewardPanel->showAddMark);

    // Both targets are met, so the success button is there, but with no reward to show the panel
    // is hidden. Pressing it must still step the chain.
    for (int id : {2, 3}) {
        SetTarget(id, true);
        Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End));
        EXPECT_FALSE(Shown("ClubTargetUI/panel/rewardPanel")) << id;
        Click("ClubTargetUI/panel/successButton");
    }
    EXPECT_TRUE(Logged({"ConfClubTarget", "3"}));
    EXPECT_TRUE(items_->grants.empty());

    // A target whose row is missing is logged and treated as missed, with no title. The player can
    // still leave through the fail button.
    SetTarget(77, false);
    Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End));
    EXPECT_TRUE(Logged({"ConfClubTarget", "77"}));
    EXPECT_TRUE(Shown("ClubTargetUI/panel/failButton"));
    EXPECT_EQ(screen.titleText->GetText(), "");
    Click("ClubTargetUI/panel/failButton");
    // One step for each of the two broken rewards and one for the missing row; the start screen
    // was not pressed.
    EXPECT_EQ(chain_->steps, 3);
}

TEST_F(SeasonEndScreensTest, TheOldCoachOfIdZeroIsTheClubsOwnAndAMissingRowLeavesTheNameEmpty) {
    // The arguments are the old and the new coach's id. An old id of 0 names no row and is
    // answered with the coach found by the club's team code, here NYY.
    auto& screen = Show<CoachEvalUI>(std::make_shared<CoachEvalUIProperties>(0, 1));
    const auto own = ConfigManger::Instance().GetConfTeamCoachByTeamCode(ConfTeamEnum::NYY);
    ASSERT_TRUE(own);
    EXPECT_NE(screen.contentText1->GetText().find(own->Name), std::string::npos);
    EXPECT_NE(screen.contentText2->GetText().find(ConfigManger::Instance().GetConfTeamCoachById(1)->Name), std::string::npos);
    const auto warnings = Platform::EngineLog::WarningCount();
    // Unlike 0, an id that is merely absent from the table does not fall back to the club's coach:
    // it costs one warning and the sentence is formatted with an empty name.
    Show<CoachEvalUI>(std::make_shared<CoachEvalUIProperties>(5000, 1));
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_EQ(screen.contentText1->GetText(), Utility::SafeFormat(UIUtil::Local("coach_eval_old"), std::string()));
    Click("CoachEvalUI/panel/nextBtn");
    // The second press goes straight to the event and must not add a step to the one already
    // taken.
    screen.nextBtn->onClick.Raise();
    EXPECT_EQ(chain_->steps, 1);
}

TEST_F(SeasonEndScreensTest, AScreenShownWithoutItsRecordSaysSoHidesAndTheChainGoesOn) {
    // The record is a valid one, but for another screen. The log names the screen and the type it
    // wanted, and the chain steps without a press, so one wrong record does not stop the season's
    // end.
    Show<SeasonEndTeamUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector<AwardPlayer>{}));
    EXPECT_FALSE(IsOpen("SeasonEndTeamUI"));
    EXPECT_TRUE(Logged({"SeasonEndTeamUI", "SeasonEndTeamUIProperties"}));
    EXPECT_EQ(chain_->steps, 1);
}

}  // namespace
}  // namespace Pellagon::Testing
