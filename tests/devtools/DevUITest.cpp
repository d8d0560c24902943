/*
 * Drives the developer panel the way a user does: a test shows it over the hub, scrolls to a
 * control, taps it, then reads what changed in the role, the switches, the error count, the tips
 * or the open screens. The fixture's showing helper must run before a press, because the press
 * looks its control up inside the panel. The switches and configuration tables are shared by the
 * whole process, so the fixture resets the switches around each test, and tests that need other
 * rows install them before showing the panel. The score and date rules are checked directly,
 * without a panel.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "devtools/DevChecks.h"
#include "devtools/DevJumps.h"
#include "devtools/DevToolsScreens.h"
#include "devtools/DevUI.h"
#include "devtools/DevTestOpenings.h"
#include "foundation/util/TimeUtils.h"
#include "ui/screens/career/draft/DraftTeamSelectUI.h"
#include "ui/screens/events/allstar/AllStarUI.h"
#include "ui/screens/events/playoff/CLBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MPBPlayoffSpiderUI.h"
#include "ui/screens/flow/season/MvpUI.h"
#include "ui/screens/flow/season/SeasonEndPersonalUI.h"
#include "foundation/core/DevData.h"
#include "platform/ui/ScrollRect.h"
#include "state/FastLink.h"
#include "state/RecordUtil.h"
#include "state/RoleMiniData.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"
#include "ui/HubFixture.h"
#include "ui/shell/UIUtil.h"
#include "state/StateTestSupport.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "foundation/config/records/ConfTeam.h"
#include "devtools/DevToolsTexts.h"

namespace Pellagon::HubTests {
namespace {

namespace fs = std::filesystem;

// The switches are static, so one left on would reach the next test. Taking their addresses in one
// braced list works only while all of them have the same type; a switch of another type needs its
// own line.
void ClearSwitches() {
    for (auto* flag : {&DevData::injuryRate100, &DevData::draw, &DevData::mustBeWin, &DevData::mustBeLose,
                       &DevData::clutchIWin, &DevData::clutchILose, &DevData::isAllStarIn,
                       &DevData::forceShopDailyRefresh, &DevData::freeAds})
        *flag = false;
}

// A file that cannot be opened gives an empty string, not an error. Comparing two reads therefore
// proves nothing about the file being there; callers also check the content.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The developer panel over the hub's fixture: the MPB role of the rules fixture, shipped tables.
class DevUITest : public HubTest {
protected:
    // The base fixture comes first, and the screen types are registered before a test can ask the
    // controller for the panel.
    void SetUp() override {
        HubTest::SetUp();
        RegisterDevToolsScreenTypes();
        ClearSwitches();
    }
    // Clearing here as well keeps a forced result out of tests that use another fixture and never
    // call ClearSwitches.
    void TearDown() override {
        ClearSwitches();
        HubTest::TearDown();
    }

    // Each call shows the hub again and then the panel, and runs one frame before fetching it.
    // Tests that hide the panel or close everything call this again to get it back.
    DevUI& ShowPanel() {
        ShowHub();
        controller_.ShowPanel<DevUI>();
        engine_.Frame();
        return *controller_.GetPanel<DevUI>();
    }
    // Scrolls the list to the control, then taps it through the hit test.
    void Press(const std::string& name) {
        const std::string path = "DevUI/" + std::string(DevUI::ListPath) + name;
        Platform::GameObject* node = driver_.Find(path);
        // A fatal assertion in a helper leaves only the helper. The test goes on after a missing
        // control, so its later expectations may fail as well.
        ASSERT_NE(node, nullptr) << path;
        auto* list = driver_.Find("DevUI/list")->GetComponent<Platform::UI::ScrollRect>();
        const float height = RectOf(*driver_.Find("DevUI/list/Viewport/Content")).SizeDelta().y;
        const float viewport = RectOf(*driver_.Find("DevUI/list/Viewport")).WorldBounds().height;
        // The anchored position grows more negative further down the list, so its negation is the
        // distance from the top.
        const float top = -RectOf(*node).AnchoredPosition().y;
        // Position 1 is the top of the list and 0 the bottom. With content 2000 high, a viewport
        // of 500 and a control 600 down, the result is 1 - 600 / 1500 = 0.6. A control 1800 down
        // would give -0.2 and is clamped to 0, the end of the list. The lower bound of 1 on the
        // divisor avoids dividing by zero when the whole list fits.
        list->SetVerticalNormalizedPosition(std::clamp(1.0f - top / std::max(1.0f, height - viewport), 0.0f, 1.0f));
        // The frame applies the new scroll position before the tap is aimed at the control.
        engine_.Frame();
        Click(path);
    }
    // Reads the widget and not the DevData switch behind it, so a test can check that the two
    // agree. No scrolling is needed, since nothing is tapped.
    bool IsOn(const std::string& name) {
        return driver_.Find("DevUI/" + std::string(DevUI::ListPath) + name)->GetComponent<Platform::UI::Toggle>()->IsOn();
    }
};

// Pressing the lit win toggle hands the state to the lose toggle; this pair does not end with both
// off, unlike the battle pair in the next test.
TEST_F(DevUITest, TheClutchTogglesStayOppositeAndTheirSwitchesFollow) {
    ShowPanel();
    Press("clutchIWinToggle");
    EXPECT_TRUE(IsOn("clutchIWinToggle"));
    EXPECT_FALSE(IsOn("clutchILoseToggle"));
    EXPECT_TRUE(DevData::clutchIWin);

    Press("clutchIWinToggle");  // off: the lose toggle comes on
    EXPECT_FALSE(IsOn("clutchIWinToggle"));
    EXPECT_TRUE(IsOn("clutchILoseToggle"));
    EXPECT_FALSE(DevData::clutchIWin);
    EXPECT_TRUE(DevData::clutchILose);

    Press("clutchIWinToggle");  // on again: the lose toggle goes off and clears its switch
    EXPECT_TRUE(DevData::clutchIWin);
    EXPECT_FALSE(DevData::clutchILose);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevUITest, WinAndLoseClearEachOtherWhenTurnedOnAndBothMayBeOff) {
    ShowPanel();
    // Lose goes on first so that the win press has something to clear. Turning win off afterwards
    // must not bring lose back.
    Press("loseBattleToggle");
    EXPECT_TRUE(DevData::mustBeLose);
    Press("winBattleToggle");
    EXPECT_TRUE(DevData::mustBeWin);
    EXPECT_FALSE(DevData::mustBeLose);
    EXPECT_FALSE(IsOn("loseBattleToggle"));
    Press("winBattleToggle");
    EXPECT_FALSE(DevData::mustBeWin);
    EXPECT_FALSE(DevData::mustBeLose);
}

TEST_F(DevUITest, TheDrawToggleIsDeadInCLBOnlyAndTheLeagueToggleShowsTheLeague) {
    for (const ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB}) {
        // The league is set before the showing because the panel lights its league toggles when it
        // is shown.
        summary_->leagueLevel = league;
        DevUI& panel = ShowPanel();
        EXPECT_EQ(panel.clbToggle->IsOn(), league == ConfMatchEnum::CLB);
        EXPECT_EQ(panel.mipbToggle->IsOn(), league == ConfMatchEnum::MiPB);
        EXPECT_EQ(panel.mpbToggle->IsOn(), league == ConfMatchEnum::MPB);
        // The draw switch is not cleared between leagues, so the starting state may differ from
        // round to round. The press is judged by whether it changed the toggle, not by a fixed
        // value.
        const bool was = IsOn("drawBattleToggle");
        Press("drawBattleToggle");
        EXPECT_EQ(IsOn("drawBattleToggle") != was, league != ConfMatchEnum::CLB) << EnumToString(league);
        // Widget and switch must agree in CLB too, where the press is ignored.
        EXPECT_EQ(DevData::draw.load(), IsOn("drawBattleToggle"));
        controller_.HidePanel<DevUI>();
        engine_.Frame();
    }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevUITest, AnUnknownLeagueLogsOneErrorAndLightsNoLeague) {
    // The value-initialised enum has the underlying value 0 and stands for a league the panel does
    // not know. No press follows: showing alone must log the error.
    summary_->leagueLevel = ConfMatchEnum{};
    DevUI& panel = ShowPanel();
    EXPECT_EQ(NewErrors(), 1u);
    EXPECT_FALSE(panel.clbToggle->IsOn() || panel.mipbToggle->IsOn() || panel.mpbToggle->IsOn());
}

TEST_F(DevUITest, AShowingTwiceRunsAHandlerOnce) {
    ShowPanel();
    // The hide between the two showings makes the panel run its showing code again, which is where
    // a handler could be added a second time.
    controller_.HidePanel<DevUI>();
    engine_.Frame();
    ShowPanel();
    Press("loseBattleToggle");
    EXPECT_TRUE(DevData::mustBeLose);
    Press("loseBattleToggle");
    EXPECT_FALSE(DevData::mustBeLose) << "two handlers would have flipped it back";
}

TEST_F(DevUITest, TheEnergyButtonLeavesExactlyTwentyAndSavesTheCareer) {
    role_->energy = 200;
    const fs::path career = RecordUtil::MakeFileDirPath(StateTexts::RecordDir, Data::SaveFiles::Career(7));
    // A career file left by an earlier save would satisfy the check below, so it is removed before
    // the press.
    fs::remove(career);
    ShowPanel();
    Press("subEnergyBtn");
    EXPECT_EQ(role_->energy, 20);
    EXPECT_TRUE(fs::exists(career));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevUITest, RandomRewardsAndTipsChangeNoBalance) {
    // Both balances are odd non-zero amounts, so a reset to zero would be noticed as well as a
    // gain.
    role_->Money = 123;
    Manager().GameData->AddDiamond(45);
    ShowPanel();
    Press("obtainItemBtn");
    EXPECT_TRUE(IsOpen("ObtainItemsUI"));
    EXPECT_EQ(role_->Money, 123);
    EXPECT_EQ(Manager().GameData->Diamond(), 45);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevUITest, TheAwardDumpWritesEachYearOnceAlsoOnASecondPress) {
    role_->birthDate = Date(2028, 4, 2);  // today is 1 June 2030: three years
    ShowPanel();
    Press("mvpStatBtn");
    // Read before the second press, as the text to compare with. A dump that appended would hold
    // six lines after that press instead of three.
    const std::string first = ReadFile(DevChecks::PitcherAwardPath());
    Press("mvpStatBtn");
    EXPECT_EQ(ReadFile(DevChecks::PitcherAwardPath()), first);
    // Counting line ends means each year's line, the last included, must end in one: 2028, 2029
    // and 2030 give three.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 3);
    EXPECT_NE(first.find("2028"), std::string::npos);
    EXPECT_NE(first.find("2030"), std::string::npos);
    const std::string batter = ReadFile(DevChecks::BatterAwardPath());
    EXPECT_EQ(std::count(batter.begin(), batter.end(), '\n'), 3);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevUITest, AnAwardFileThatCannotBeWrittenIsAnErrorAndATipNamingIt) {
    fs::remove_all(DevChecks::PitcherAwardPath().parent_path());
    // A plain file now has the folder's name, so nothing can be created below it, whatever rights
    // the test runs with.
    std::ofstream(DevChecks::PitcherAwardPath().parent_path()) << "a file where the folder should be";
    ShowPanel();
    Press("mvpStatBtn");
    // One error for each of the two award files. The last tip names the batter file, so a failure
    // on the pitcher file does not stop the second write.
    EXPECT_EQ(NewErrors(), 2u);
    ASSERT_FALSE(Tips().empty());
    EXPECT_NE(Tips().back().find(DevChecks::BatterAwardPath().string()), std::string::npos);
    // Removes the stray file so that a later dump can create the folder again.
    fs::remove(DevChecks::PitcherAwardPath().parent_path());
}

TEST(DevChecksTest, TheAwardScoresFollowTheirFormulasInSinglePrecision) {
    Data::RoleStatData stats;
    stats.AddData(ConfRoleStatEnum::P_W, 10);
    stats.AddData(ConfRoleStatEnum::P_SO, 150);
    stats.AddData(ConfRoleStatEnum::P_OUTS, 27);  // 9 innings, no earned run: ERA 0
    // The three parts add up to 0.875. The expected sum is written in float like the score, and
    // the comparison allows for the last few bits of rounding.
    EXPECT_FLOAT_EQ(DevChecks::PitcherScore(stats), 0.4f + 0.35f + 0.125f);
    // The batting figures go into the same record after the pitching score has been read. One hit
    // in four at-bats is an average of .250, and the expected total is 0.2 + 0.3 + 0.1 + 0.1 =
    // 0.7.
    stats.AddData(ConfRoleStatEnum::B_AB, 4);
    stats.AddData(ConfRoleStatEnum::B_HITS, 1);
    stats.AddData(ConfRoleStatEnum::B_HR, 30);
    stats.AddData(ConfRoleStatEnum::B_RBIS, 30);
    stats.AddData(ConfRoleStatEnum::B_RUN, 40);
    EXPECT_FLOAT_EQ(DevChecks::BatterScore(stats), 0.4f * 0.5f + 0.3f + 0.1f + 0.1f);
}

TEST_F(DevUITest, TheMessageCheckAddsTwentySixMessages) {
    // The message check needs a training row the shipped table lacks. The rows are copied, the
    // first is repeated under the wanted id, and the whole list is installed, so the shipped rows
    // stay available beside the new one.
    std::vector<ConfSkillTrain> skills;
    for (const auto& row : ConfigManger::Instance().GetTable<ConfSkillTrain>()->GetList())
        skills.push_back(*row);
    skills.push_back(skills.front());
    skills.back().Id = DevToolsTexts::CheckSkillTrainRow;
    Testing::UseConfigRows<ConfSkillTrain>(skills);
    ShowPanel();
    const std::size_t before = role_->AllMessage().size();
    // Cleared just before the press, so the lines counted below come from the press and not from
    // showing the panel.
    Platform::EngineLog::ClearRecent();
    Press("mainUIMsgCheckBtn");
    const auto lines = Platform::EngineLog::RecentLines();
    const auto untemplated = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("no message is made") != std::string::npos;
    });
    // The factory makes nothing for a kind and value the shipped templates lack, and says so, nor
    // a common training that levelled no ability.
    EXPECT_EQ(role_->AllMessage().size() - before + static_cast<std::size_t>(untemplated) + 1, 26u);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevUITest, WithoutItsTrainingRowTheMessageCheckNamesTheRowAndAddsNothing) {
    ShowPanel();
    // The shipped training table is left as it is here. An unchanged count also shows that no
    // message is added before the row is found to be missing.
    const std::size_t before = role_->AllMessage().size();
    Press("mainUIMsgCheckBtn");
    EXPECT_EQ(role_->AllMessage().size(), before) << "the shipped table has no row 105";
    EXPECT_EQ(NewErrors(), 1u);
}

TEST_F(DevUITest, WithoutARoleEachActionNamesItsButtonAndChangesNothing) {
    ShowPanel();
    // The role is taken away after the showing, so the null pointers are met by the button
    // handlers and not by the hub or the panel's own setup.
    Manager().RoleData = nullptr;
    Manager().RoleMiniData = nullptr;
    for (const std::string name : {"subEnergyBtn", "mvpStatBtn", "mainUIMsgCheckBtn", "jumpNextLeagueBtn", "addAgeBtn"}) {
        // Counted afresh for each button, so one that logs two errors cannot hide another that
        // logs none.
        const auto before = NewErrors();
        Press(name);
        EXPECT_EQ(NewErrors() - before, 1u) << name;
    }
    // The fixture's own pointer still reaches the role after the manager has let go of it. 200 is
    // the energy the fixture starts with, so the energy button took nothing.
    EXPECT_EQ(role_->energy, 200);
}

TEST(DevJumpsTest, TheTournamentYearsFollowTheTable) {
    struct Case {
        int year;
        std::optional<int> cbc;
        std::optional<int> wbc;
    };
    // An empty value means there is no year to jump to, as for the WBC in 2030, which is itself a
    // WBC year. The targets are not always the nearest tournament: 2028 and 2029 both lead to the
    // WBC of 2034.
    for (const Case& c : {Case{2028, std::nullopt, 2034}, Case{2029, 2032, 2034}, Case{2030, 2032, std::nullopt},
                          Case{2031, 2032, 2034}}) {
        EXPECT_EQ(DevJumps::CbcTargetYear(c.year), c.cbc) << c.year;
        EXPECT_EQ(DevJumps::WbcTargetYear(c.year), c.wbc) << c.year;
    }
}

TEST(DevJumpsTest, TheMonthBeforeAJanuaryInvitationIsDecemberOfTheYearBeforeAndAMissingDayTheLast) {
    EXPECT_EQ(DevJumps::MonthBefore(2032, 1, 20), Date(2031, 12, 20));
    // February 2031 has no 31st, so the day drops to the 28th. 2032 is a leap year, so the 30th in
    // the next line drops only to the 29th.
    EXPECT_EQ(DevJumps::MonthBefore(2031, 3, 31), Date(2031, 2, 28));
    EXPECT_EQ(DevJumps::MonthBefore(2032, 3, 30), Date(2032, 2, 29));
    EXPECT_EQ(DevJumps::MonthBefore(2032, 6, 15), Date(2032, 5, 15));
}

TEST_F(DevUITest, TheAgeJumpAddsAYearAndGoesToTheFirstOfJanuary) {
    role_->today = Date(2030, 5, 10);
    summary_->age = 22;
    ShowPanel();
    Press("addAgeBtn");
    EXPECT_EQ(summary_->age, 23);
    // The date moves to the start of the next year and not by twelve months: 10 May 2030 becomes 1
    // January 2031, while the age goes from 22 to 23.
    EXPECT_EQ(role_->today, Date(2031, 1, 1));
}

TEST_F(DevUITest, TournamentJumpsAreRefusedOutsideMPBAndInTheirOwnYear) {
    role_->today = Date(2030, 5, 10);
    ShowPanel();
    Press("jumpWbcYearBtn");
    EXPECT_EQ(role_->today, Date(2030, 5, 10)) << "2030 is a WBC year";
    // The CBC target for 2030 is 2032, so this jump is accepted and moves the role's date.
    Press("jumpCbcYearBtn");
    EXPECT_EQ(role_->today.Year(), 2032);
    // The league changes while the panel is open, so the jump has to read it at the press and not
    // keep what it saw when shown.
    summary_->leagueLevel = ConfMatchEnum::MiPB;
    const Date before = role_->today;
    Press("jumpWbcYearBtn");
    EXPECT_EQ(role_->today, before);
    // A refused jump is a normal answer to the user and must not be logged as an error.
    EXPECT_EQ(NewErrors(), 0u);
}

}  // namespace
}  // namespace Pellagon::HubTests

namespace Pellagon::HubTests {
namespace {

TEST_F(DevUITest, EveryTestOpeningOpensItsScreen) {
    for (const DevTestOpenings::Opening& opening : DevTestOpenings::Openings()) {
        ShowPanel();
        const auto before = NewErrors();
        Press(std::string(opening.button));
        // Gives the opening time to finish before the open screens are read.
        driver_.Advance(1);
        // The fixture's bare role has no club record for the club target to read, as an MPB role no
        // parent club for the invitation to MPB, and no CLB competition for the club season end:
        // each says so in one error. A screen the game does not have yet opens nothing and is
        // named in one error.
        const bool screenRefuses = opening.screenId == "ClubTargetUI" || opening.screenId == "MPBInviteUI" ||
                                   opening.screenId == "SeasonEndTeamUI";
        const bool registered = UIController::CanOpen(std::string(opening.screenId));
        // The condition groups as (refuses or not registered) ? 1 : 0, so a screen to which both
        // apply still counts one error. ClubTargetUI and MPBInviteUI log theirs and open all the
        // same; SeasonEndTeamUI logs its own and stays closed.
        EXPECT_EQ(NewErrors() - before, screenRefuses || !registered ? 1u : 0u) << opening.button;
        EXPECT_EQ(IsOpen(std::string(opening.screenId)), registered && opening.screenId != "SeasonEndTeamUI")
            << opening.button;
        // An opening marked hideFirst takes the panel away; any other leaves it open underneath,
        // even when its screen does not open.
        EXPECT_EQ(IsOpen("DevUI"), !opening.hideFirst) << opening.button;
        // Closes the opened screen and the panel, so that the next opening is not judged by what
        // this one left.
        controller_.CloseAll();
        engine_.Frame();
    }

}

TEST_F(DevUITest, TheDraftClubChoiceOffersItsThreeClubsInOrder) {
    ShowPanel();
    Press("draftTeamSelectUIBtn");
    driver_.Advance(1);
    const auto* screen = controller_.GetPanel<DraftTeamSelectUI>();
    ASSERT_NE(screen, nullptr);
    const auto* record = screen->Properties()->As<DraftTeamSelectUIProperties>();
    ASSERT_NE(record, nullptr);
    // Comparing whole vectors checks order and length too, so swapped clubs or a fourth one would
    // fail.
    EXPECT_EQ(record->teamList, (std::vector<ConfTeamEnum>{static_cast<ConfTeamEnum>(221), static_cast<ConfTeamEnum>(201),
                                                           static_cast<ConfTeamEnum>(202)}));
}

TEST_F(DevUITest, TheCBCResultOpensNothingAndAnUnregisteredScreenIsAnErrorNamingIt) {
    ShowPanel();
    Press("cBCResultUIBtn");
    EXPECT_TRUE(IsOpen("DevUI"));
    EXPECT_FALSE(Tips().empty());
    UIController::RegisterScreenType<DevUI>();  // still the panel's own registration
    // Without its layout file the retirement screen cannot be opened. The template cache must be
    // cleared as well, or a copy loaded earlier could still serve it.
    fs::remove(resources_ / "ui/screens/RetireUI.json");
    Platform::UI::UITemplates::ClearCache();
    Press("retireUIBtn");
    EXPECT_EQ(NewErrors(), 1u);
    EXPECT_TRUE(IsOpen("DevUI")) << "the panel stays usable";
}

}  // namespace
}  // namespace Pellagon::HubTests

namespace Pellagon::HubTests {
namespace {

TEST_F(DevUITest, ATimelineStepWithoutARowInTheWeekMovesTheCursorSevenDaysAndShowsTheCalendar) {
    DevUI& panel = ShowPanel();
    const Date today = role_->today;
    Press("nextRoundBtn");
    // The cursor starts at 1 January 2025, and seven days on is the 8th. It is independent of the
    // role's own date, which is copied before the press for the last check.
    EXPECT_EQ(panel.startDate, Date(2025, 1, 8));
    EXPECT_EQ(panel.dateText->GetText(), TimeUtils::FormatMMDDForUI(1, 8));
    EXPECT_TRUE(IsOpen("CalendarUI"));
    EXPECT_EQ(role_->today, today) << "the step walks the panel's cursor, not the role";
}

}  // namespace
}  // namespace Pellagon::HubTests

namespace Pellagon::HubTests {
namespace {

TEST_F(DevUITest, TheMvpBallotsWinnerIsPlayerFifteenTheUserAgedThirtyNine) {
    ShowPanel();
    Press("mvpUIBtn");
    driver_.Advance(1);
    ASSERT_TRUE(IsOpen("MvpUI"));
    const auto* record = controller_.GetPanel<MvpUI>()->Properties()->As<MvpUIProperties>();
    ASSERT_NE(record, nullptr);
    // The fatal checks on the size and on the winner stand before the winner is read, since
    // reading an empty optional is undefined.
    ASSERT_EQ(record->AwardPlayerList.size(), 20u);
    ASSERT_TRUE(record->WinAwardPlayer.has_value());
    EXPECT_TRUE(record->WinAwardPlayer->IsUser);
    EXPECT_EQ(record->WinAwardPlayer->Age, 39);
    EXPECT_EQ(record->WinAwardPlayer->Name, std::string(DevToolsTexts::AwardPlayerName) + "15");
    EXPECT_FALSE(record->WinAwardPlayer->divisionName.empty());
    EXPECT_EQ(NewErrors(), 0u);
}

}  // namespace
}  // namespace Pellagon::HubTests

namespace Pellagon::HubTests {
namespace {

// Fetches the open screen and its typed record for the tests below. A function that returns a
// value cannot use a fatal assertion, so a missing screen is reported here and returned as null,
// and the caller must stop on it. Read the record before closing the screen.
template <typename Screen, typename Record>
const Record* Opened(const char* screenId) {
    const Screen* screen = UIController::Instance().GetPanel<Screen>();
    EXPECT_NE(screen, nullptr) << screenId;
    return screen != nullptr ? screen->Properties()->template As<Record>() : nullptr;
}

TEST_F(DevUITest, TheBracketsShow308Beating325AndOneOwnClubRowInTheTopLeague) {
    ShowPanel();
    Press("cLBPlayoffSpiderUIBtn");
    driver_.Advance(1);
    const auto* clb = Opened<CLBPlayoffSpiderUI, CLBPlayoffSpiderUIProperties>("CLBPlayoffSpiderUI");
    ASSERT_NE(clb, nullptr);
    const auto& bracket = clb->cLBPlayoffSpiderUIDto;
    ASSERT_EQ(bracket.r1Datas.size(), 16u);
    // The sixteen cells are eight pairings side by side: the winner at the even index, the loser
    // right after it.
    for (std::size_t i = 0; i < 16; i += 2) {
        const auto& winner = bracket.r1Datas[i];
        const auto& loser = bracket.r1Datas[i + 1];
        EXPECT_EQ(winner.TeamCode(), static_cast<ConfTeamEnum>(308));
        EXPECT_EQ(loser.TeamCode(), static_cast<ConfTeamEnum>(325));
        EXPECT_EQ(std::pair(winner.TeamScore(), loser.TeamScore()), std::pair(3, 2));
        EXPECT_TRUE(winner.IsWin() && !loser.IsWin());
        EXPECT_FALSE(winner.IsMyTeam() || loser.IsMyTeam());
    }
    // The later rounds keep their cells but name no club. A round with no cells at all would pass
    // this loop unseen, so the sizes of two of them are checked after it.
    for (const auto* round : {&bracket.r2Datas, &bracket.r3Datas, &bracket.r4Datas, &bracket.loser1Datas,
                              &bracket.loser2Datas, &bracket.r6Datas})
        for (const auto& cell : *round)
            EXPECT_EQ(cell.TeamCode(), ConfTeamEnum::NONE) << "every later round is empty";
    EXPECT_EQ(std::pair(bracket.r2Datas.size(), bracket.r6Datas.size()), std::pair(std::size_t{8}, std::size_t{2}));
    controller_.CloseAll();

    ShowPanel();
    Press("mPBPlayoffSpiderUIBtn");
    driver_.Advance(1);
    const auto* mpb = Opened<MPBPlayoffSpiderUI, MPBPlayoffSpiderUIProperties>("MPBPlayoffSpiderUI");
    ASSERT_NE(mpb, nullptr);
    const auto& top = mpb->mPBPlayoffSpiderUIDto;
    // Collects each side marked as the user's own, over both leagues and the final round, so that
    // one comparison proves both that it is there and that it is the only one.
    std::vector<std::pair<ConfTeamEnum, int>> own;
    for (const auto* round : {&top.l1groups, &top.l2groups, &top.l3groups, &top.r1groups, &top.r2groups,
                              &top.r3groups, &top.m1groups})
        for (const auto& pair : *round)
            for (const auto* side : {&pair.leftData, &pair.rightData})
                if (side->IsMyTeam())
                    own.emplace_back(side->TeamCode(), side->Seed());
    // Club 325 with seed 1, exactly once. The same club also plays in the CLB bracket above, where
    // it must not be marked as the user's own.
    EXPECT_EQ(own, (std::vector<std::pair<ConfTeamEnum, int>>{{static_cast<ConfTeamEnum>(325), 1}}));
    ASSERT_EQ(top.l2groups.size(), 2u);
    EXPECT_TRUE(top.l2groups[1].rightData.IsMyTeam()) << "seed 1 of the left half's second pairing";
    EXPECT_EQ(top.l1groups[0].leftData.Seed(), 6);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevUITest, TheSeasonEndRecordAndTheAllStarGameCarryTheTestData) {
    ShowPanel();
    Press("seasonEndPersonalUIBtn");
    driver_.Advance(1);
    const auto* personal = Opened<SeasonEndPersonalUI, SeasonEndPersonalUIProperties>("SeasonEndPersonalUI");
    ASSERT_NE(personal, nullptr);
    const auto& season = personal->Data;
    EXPECT_FLOAT_EQ(season.PersonalPitcherERA, 2.5f);
    EXPECT_EQ(std::tuple(season.PersonalPitcherWinCount, season.PersonalPitcherLoseCount, season.PersonalPitcherSO),
              std::tuple(8, 7, 25));
    EXPECT_FLOAT_EQ(season.PersonalBatterAVG, 0.658f);
    EXPECT_EQ(std::tuple(season.PersonalBatterHR, season.PersonalBatterRBI, season.PersonalBatterSB, season.PersonalBatterH),
              std::tuple(12, 25, 15, 20));
    EXPECT_EQ(std::tuple(season.PeakAwayTeam, season.PeakHomeTeam, season.PeakAwayTeamScore, season.PeakHomeTeamScore),
              std::tuple(static_cast<ConfTeamEnum>(221), static_cast<ConfTeamEnum>(221), 1, 2));
    EXPECT_EQ(std::pair(season.OvrOldNum, season.OvrNewNum), std::pair(666, 999));
    // Ten rows, each for the same ability and with the same old and new level.
    ASSERT_EQ(season.SeasonEndPersonalItemDtoList().size(), 10u);
    for (const auto& row : season.SeasonEndPersonalItemDtoList())
        EXPECT_EQ(std::tuple(row.ConfAbilityEnum, row.OldLevel, row.NewLevel), std::tuple(ConfAbilityEnum::ARM, 666, 999));
    controller_.CloseAll();

    // Over a few presses only the first fight ever shows a selected row.
    for (int press = 0; press < 4; ++press) {
        ShowPanel();
        Press("allStarUIBtn");
        driver_.Advance(1);
        const auto* game = Opened<AllStarUI, AllStarUIProperties>("AllStarUI");
        ASSERT_NE(game, nullptr);
        const auto& fights = game->Data.Screen2OneFightDtoList();
        ASSERT_EQ(fights.size(), 2u);
        // The side at bat has ten rows and the other nine. The AL is on offence in the first fight
        // and the NL in the second, so the sizes swap.
        EXPECT_EQ(std::pair(fights[0].Screen2PlayerItemDtoListAL.size(), fights[0].Screen2PlayerItemDtoListNL.size()),
                  std::pair(std::size_t{10}, std::size_t{9}));
        EXPECT_EQ(std::pair(fights[1].Screen2PlayerItemDtoListAL.size(), fights[1].Screen2PlayerItemDtoListNL.size()),
                  std::pair(std::size_t{9}, std::size_t{10}));
        EXPECT_TRUE(fights[0].Screen2TeamItemDtoAL.IsOffense && fights[1].Screen2TeamItemDtoNL.IsOffense);
        for (const auto& fight : fights) {
            for (std::size_t j = 0; j < fight.Screen2PlayerItemDtoListNL.size(); ++j)
                EXPECT_EQ(fight.Screen2PlayerItemDtoListNL[j].IsUser, j == 2);
            for (const auto& row : fight.Screen2PlayerItemDtoListAL)
                EXPECT_FALSE(row.IsUser);
        }
        for (const auto& row : fights[1].Screen2PlayerItemDtoListAL)
            EXPECT_FALSE(row.IsSelect);
        for (const auto& row : fights[1].Screen2PlayerItemDtoListNL)
            EXPECT_FALSE(row.IsSelect);
        ASSERT_TRUE(game->Data.FlyItemDto.has_value());
        EXPECT_TRUE(game->Data.FlyItemDto->IsMeMvp);
        // The flags and the score must agree: the NL wins 5 to 4, and the most valuable player is
        // the user, from the role's own club.
        EXPECT_FALSE(game->Data.FlyItemDto->IsWinAL);
        EXPECT_EQ(game->Data.FlyItemDto->MvpTeam, FastLink::RoleMiniData()->TeamCode());
        EXPECT_EQ(std::pair(game->Data.Screen3TeamItemDtoAL->Score, game->Data.Screen3TeamItemDtoNL->Score), std::pair(4, 5));
        controller_.CloseAll();
    }
    EXPECT_EQ(NewErrors(), 0u);
}

}  // namespace
}  // namespace Pellagon::HubTests

namespace Pellagon::HubTests {
namespace {

TEST_F(DevUITest, TheRosterCheckStopsAtTwentyNineConfiguredPlayersAndPassesThirty) {
    struct Case {
        int club;
        int players;
        bool passes;
    };
    // The two cases stand on either side of the limit: 29 players bring up the confirmation, 30
    // bring the tip that the rosters are full.
    for (const Case c : {Case{201, 29, false}, Case{202, 30, true}}) {
        ConfTeam team;
        team.Id = c.club;
        team.Code = "T" + std::to_string(c.club);
        team.ShortName = "Club" + std::to_string(c.club);
        // With a single club in the table, only this roster can decide the result.
        Testing::UseConfigRows<ConfTeam>({team});
        std::vector<ConfPlayer> players(static_cast<std::size_t>(c.players));
        for (std::size_t n = 0; n < players.size(); ++n) {
            players[n].Id = static_cast<int>(n) + 1;
            // Players are tied to their club by the name of the enum value, not by the made-up
            // Code of the row above.
            players[n].TeamCode = EnumToString(static_cast<ConfTeamEnum>(c.club));
        }
        Testing::UseConfigRows<ConfPlayer>(players);
        ShowPanel();  // the hub finds no row for the role's club in the one-club table: not counted
        const auto errors = NewErrors();
        // The loop runs in one test, so tips may already be there from an earlier case. The list
        // must have grown as well as end in the expected text.
        const std::size_t tips = Tips().size();
        Press("teamDataCheckBtn");
        driver_.Advance(0.1);
        EXPECT_EQ(IsOpen("ConfirmUI"), !c.passes) << c.players;
        const auto shown = Tips();
        // The size check comes first and also guards the read of the last tip: a list longer than
        // before cannot be empty.
        EXPECT_EQ(shown.size() > tips && shown.back() == DevToolsTexts::TipRostersFull, c.passes) << c.players;
        // A short roster is reported to the user through the confirmation and not as a logged
        // error.
        EXPECT_EQ(NewErrors(), errors);
        controller_.CloseAll();
        engine_.Frame();
    }
}

}  // namespace
}  // namespace Pellagon::HubTests
