// The season-end summaries and the season MVP on their shipped templates.
#include "SeasonEndFixture.h"

#include "foundation/config/extensions/ConfHonorExtensions.h"
#include "state/rules/GameUtil.h"
#include "ui/screens/flow/season/MvpUI.h"
#include "ui/screens/flow/season/SeasonEndPersonalUI.h"
#include "ui/screens/flow/season/SeasonEndTeamUI.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon::Testing {
namespace {

using A = AwardTypeEnum;

// Builds one award entry. The default position SS makes it a batter, so a test that needs a
// pitching winner has to pass SP. The winner mark goes on last, through SetWinner, and only when
// asked for.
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

// The record is built twice from the same fixture state, first with no season-start levels stored
// and then with them, so both the zero fallback and the real comparison are seen.
TEST_F(SeasonEndScreensTest, ThePersonalRecordReadsTheRolesYearAbilitiesInHeldOrderAndStartLevelsOrZero) {
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    // Twenty outs are six innings and two outs, while 21 would be seven full innings. The pair of
    // checks below therefore catches a conversion that rounds up to whole innings.
    summary_->AddSeasonStatData(ConfRoleStatEnum::P_OUTS, 20);
    summary_->AddSeasonStatData(ConfRoleStatEnum::P_W, 9);
    // The MVP is filed under 2030, the year the record reports, so it counts as one for this
    // season.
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
    // A level of 150 fills half the bar, which fits a full bar at 300.
    EXPECT_FLOAT_EQ(made.SeasonEndPersonalItemDtoList()[0].ProgressFillAmount, 0.5f);
    EXPECT_EQ(made.SeasonEndPersonalItemDtoList()[1].OldLevel, 0);
    EXPECT_EQ(made.OvrOldNum, 0);
    // The new overall equals the avgLevel set above, and 120 is also the mean of 150 and 90.
    EXPECT_EQ(made.OvrNewNum, 120);

    role_->SetSeasonBeginAbilityLevel(ConfAbilityEnum::VEL, 100);
    // The odd sum is deliberate: (100 + 51) / 2 is 75.5, so truncating gives 75 where rounding
    // would give 76.
    role_->SetSeasonBeginAbilityLevel(ConfAbilityEnum::CTRL, 51);
    // The data is gathered when the properties are constructed, and made holds its own value, so
    // the new start levels show only in a freshly built record.
    made = SeasonEndPersonalUIProperties(nullptr).Data;
    EXPECT_EQ(made.SeasonEndPersonalItemDtoList()[0].OldLevel, 100);
    EXPECT_EQ(made.OvrOldNum, 75) << "the truncated mean";
}

TEST_F(SeasonEndScreensTest, ABatterSeesOnlyBatterPanelsAndEachShowingReportsTheLevelsOnce) {
    summary_->duty = EnumValue(PlayerDuty::BATTER);
    AddAbility(ConfAbilityEnum::CON_RL, 150);
    AddAbility(ConfAbilityEnum::POW_RL, 60);
    AddAbility(ConfAbilityEnum::BR_SPD, 30);
    // The reference stays in use after the second Show below, because showing the screen again
    // reuses the same panel object.
    auto& screen = Show<SeasonEndPersonalUI>(std::make_shared<SeasonEndPersonalUIProperties>(nullptr));
    EXPECT_TRUE(Shown("SeasonEndPersonalUI/personalBatterPanel"));
    EXPECT_FALSE(Shown("SeasonEndPersonalUI/personalPitcherPanel"));
    EXPECT_TRUE(Shown("SeasonEndPersonalUI/peakPanel/peakBatterPanel"));
    EXPECT_FALSE(Shown("SeasonEndPersonalUI/peakPanel/peakPitcherPanel"));
    EXPECT_EQ(TextOf("SeasonEndPersonalUI/peakPanel/peakDateText"), "-") << "no best game: placeholders";
    ASSERT_EQ(screen.seasonEndPersonalItemList.size(), 3u);
    EXPECT_FLOAT_EQ(screen.seasonEndPersonalItemList[0]->progressFgImage->FillAmount(), 0.5f);
    // The fake service appends one duty per report, so a list of exactly one element proves both
    // the value and that it was sent once.
    EXPECT_EQ(services_->abilityLevelDuties, std::vector<int>{EnumValue(PlayerDuty::BATTER)});

    // Going from three abilities to one checks the reuse of rows: the surplus ones are switched
    // off, not destroyed, so the list still holds three.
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
    // The two King titles sit at the second and fourth places of the input, so both have to move
    // forward. The others, a and c, come out in the order they went in.
    const auto sorted = SeasonEndTeamUIProperties::SortAwards(
        {Entry("a", A::ALLSTAR), Entry("b", A::KingVardel), Entry("c", A::MVPBatter), Entry("d", A::KingQuarrin)});
    std::vector<std::string> names;
    for (const auto& entry : sorted)
        names.push_back(entry.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "a", "c"}));

    auto champion = std::make_shared<TeamData>(EnumValue(ConfTeamEnum::NYY));
    champion->gamePlayedWin = 90;
    champion->gamePlayedLose = 72;
    // All eight entries are copies of one, so the user flag is set on the first alone afterwards.
    // That makes row 0 the only one expected to show the self background.
    std::vector<AwardPlayer> many(8, Entry("x", A::MVP));
    many[0].IsUser = true;
    auto& screen = Show<SeasonEndTeamUI>(std::make_shared<SeasonEndTeamUIProperties>(ConfMatchEnum::MPB, "2030", champion, many));
    const std::size_t rows = screen.seasonEndTeamUIPlayerItemList.size();
    // The cut is exercised only if there are more awards than rows in the template. If the
    // template grew to eight rows or more, the rest of the test would prove nothing, hence the
    // assert.
    ASSERT_LT(rows, many.size());
    for (auto* row : screen.seasonEndTeamUIPlayerItemList)
        EXPECT_TRUE(row->Object().ActiveSelf());
    EXPECT_TRUE(screen.seasonEndTeamUIPlayerItemList[0]->selfBgImage->ActiveSelf());
    EXPECT_FALSE(screen.seasonEndTeamUIPlayerItemList[1]->selfBgImage->ActiveSelf());
    EXPECT_EQ(screen.championTitleLabel->GetText(), UIUtil::Local("season_end_champion_mpb"));
    EXPECT_NE(screen.championTeamRecordNumLabel->GetText().find("90"), std::string::npos);

    // The warning count is a running total, so it is read before the showing and compared as a
    // difference. A null champion costs exactly one warning and no error.
    const auto warnings = Platform::EngineLog::WarningCount();
    Show<SeasonEndTeamUI>(std::make_shared<SeasonEndTeamUIProperties>(ConfMatchEnum::WBC, "2030", nullptr,
                                                                      std::vector{Entry("y", A::MVP)}));
    EXPECT_FALSE(screen.championPanel->ActiveSelf());
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    // One award on the reused screen lights row 0 and must switch off row 1, which the eight
    // awards before had turned on.
    EXPECT_TRUE(screen.seasonEndTeamUIPlayerItemList[0]->Object().ActiveSelf());
    EXPECT_FALSE(screen.seasonEndTeamUIPlayerItemList[1]->Object().ActiveSelf());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SeasonEndScreensTest, TheMvpRecordFindsTheFirstWinnerItsDutyAndTheLeaguesHonour) {
    // Two entries are winners. The first is a pitcher and the second a batter by default, so
    // picking the later one would get both the name and the duty wrong.
    const MvpUIProperties clb(ConfMatchEnum::CLB, {Entry("a", A::MVP), Entry("b", A::MVP, false, true, Sim::Position::SP),
                                                   Entry("c", A::MVP, false, true)});
    ASSERT_TRUE(clb.WinAwardPlayer);
    EXPECT_EQ(clb.WinAwardPlayer->Name, "b");
    EXPECT_EQ(clb.WinnerDuty, PlayerDuty::PITCHER);
    EXPECT_EQ(clb.ConfHonorEnum, ConfHonorEnum::CLB_DHT);
    // Without a winner the duty is UNKNOWN instead of a guess from the entries, and this league
    // takes the general season honour.
    const MvpUIProperties none(ConfMatchEnum::MiPB, {Entry("a", A::MVP)});
    EXPECT_FALSE(none.WinAwardPlayer);
    EXPECT_EQ(none.WinnerDuty, PlayerDuty::UNKNOWN);
    EXPECT_EQ(none.ConfHonorEnum, ConfHonorEnum::SEASON_MVP);
    EXPECT_FLOAT_EQ(MvpUI::RollDuration(15), 5.5f);
}

TEST_F(SeasonEndScreensTest, TheRoleAmongFifteenIsMarkedGreenAndOpaqueTheWinnerCardStaysWhiteAndNoConfetti) {
    std::vector<AwardPlayer> ballot;
    // The role is at index 3 and the winner at 9, kept apart so that a mark meant for one cannot
    // pass as a mark for the other.
    for (int i = 0; i < 15; ++i)
        ballot.push_back(Entry("p" + std::to_string(i), A::MVP, i == 3, i == 9));
    auto& screen = Show<MvpUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, ballot));
    ASSERT_EQ(screen.mvpUIScreenItemList.size(), 15u);
    MvpUIScreenItem& role = *screen.mvpUIScreenItemList[3];
    EXPECT_TRUE(role.selectImage->ActiveSelf());
    EXPECT_EQ(role.playerNameText->color, role.selfNameColor);
    EXPECT_FLOAT_EQ(Extensions::GetAlpha(role.Object()), 1);
    // Even the winner's row is dimmed like the others, so the list does not give the result away
    // while it rolls.
    EXPECT_FLOAT_EQ(Extensions::GetAlpha(screen.mvpUIScreenItemList[9]->Object()), MvpUIScreenItem::OthersAlpha);
    EXPECT_FALSE(screen.mvpUIScreenItemList[9]->selectImage->ActiveSelf()) << "no winner mark on a row";
    EXPECT_EQ(screen.playerNameText->color, screen.normalNameColor);
    EXPECT_FALSE(screen.closeButton->Object().ActiveSelf());

    driver_.Advance(12.5);  // the show ends while the result music plays
    EXPECT_TRUE(screen.closeButton->Object().ActiveSelf());
    EXPECT_TRUE(screen.winnerPanel->ActiveSelf());
    EXPECT_FALSE(screen.paperParticle->Object().ActiveSelf()) << "confetti only when the role won";
    // The flag records whether music plays at the very moment the chain steps. Stopping the music
    // before the step would leave it false, and never stopping it would fail the last check.
    bool musicAtStep = false;
    chain_->onStep = [&] { musicAtStep = UIMusic().IsPlaying(); };
    Click("MvpUI/closeButton");
    // Raising the event directly stands for a second tap after the screen has been left. The step
    // count must stay at one, or the chain would skip a screen.
    screen.closeButton->onClick.Raise();
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(musicAtStep) << "the music stops after the chain moves on";
    EXPECT_FALSE(UIMusic().IsPlaying());
}

TEST_F(SeasonEndScreensTest, TheRoleWinningGetsConfettiAndABallotWithoutWinnerRollsOnlyItsOwnHeight) {
    auto& screen = Show<MvpUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::CLB, std::vector{Entry("me", A::MVP, true, true)}));
    EXPECT_EQ(screen.titleText->GetText().find(ConfHonorExtensions::Name(ConfHonorEnum::CLB_DHT)) != std::string::npos, true);
    driver_.Advance(20);
    EXPECT_TRUE(screen.paperParticle->Object().ActiveSelf());
    EXPECT_EQ(screen.playerNameText->color, screen.selfNameColor);

    // The two-entry ballot comes first so that a second row exists and is lit. Only then can the
    // one-entry ballot show that it gets hidden.
    Show<MvpUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector{Entry("a", A::MVP), Entry("b", A::MVP)}));
    EXPECT_TRUE(screen.mvpUIScreenItemList[1]->Object().ActiveSelf());
    Show<MvpUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector{Entry("a", A::MVP)}));
    EXPECT_FALSE(screen.mvpUIScreenItemList[1]->Object().ActiveSelf()) << "extra rows hide";
    driver_.Advance(20);
    EXPECT_FALSE(screen.winnerPanel->ActiveSelf());
    // With no winner the list ends up moved by exactly its own height, and the close button still
    // appears, so the player can go on.
    EXPECT_FLOAT_EQ(screen.playerListPanel->AnchoredPosition().y, screen.playerListPanel->Size().y);
    EXPECT_TRUE(screen.closeButton->Object().ActiveSelf());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SeasonEndScreensTest, AScreenShownWithoutItsRecordSaysSoHidesAndTheChainGoesOn) {
    // The screen is handed properties of another screen's type. It has to log both its own name
    // and the type it expected, close, and step the chain once without a tap, or the season-end
    // flow would stall here.
    Show<SeasonEndTeamUI>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector<AwardPlayer>{}));
    EXPECT_FALSE(IsOpen("SeasonEndTeamUI"));
    EXPECT_TRUE(Logged({"SeasonEndTeamUI", "SeasonEndTeamUIProperties"}));
    EXPECT_EQ(chain_->steps, 1);
}

}  // namespace
}  // namespace Pellagon::Testing
