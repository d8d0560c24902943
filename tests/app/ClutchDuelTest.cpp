// The clutch duel of a level game in the chain after a round: its card, its cost and its refusals.
#include "PopChainFixture.h"
#include "career/RandEvtMessage.h"
#include "career/results/RandomEventResult.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "state/DataManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "ui/screens/events/season/ClutchBallUI.h"
#include "ui/screens/events/season/HOFUI.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

// The duel's cost is counted and taken through the game's item manager.
class ClutchDuelTest : public PopChainTest, public ::testing::WithParamInterface<PlayerDuty> {
protected:
    ScopedGetter<IItemStock> items_{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};

    static std::shared_ptr<GameData> SavedAccount() {
        return RecordUtil::LoadData<GameData>(StateTexts::RecordDir, Data::SaveFiles::Account());
    }
    int Cards() { return GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD); }
    bool Pitcher() const { return GetParam() == PlayerDuty::PITCHER; }
    std::shared_ptr<BattleResult> ShowLevelGame() {
        std::shared_ptr<BattleResult> battle = PlayLevelGame(GetParam());
        RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
        engine_.Frame();
        EXPECT_TRUE(IsOpen("ClutchBallUI"));
        return battle;
    }
    ClutchBallUI& Screen() { return *controller_.GetPanel<ClutchBallUI>(); }
    void PressOwn() { PressAt("ClutchBallUI/selectButtonPanel/IDoBtn"); }
    void PressDuel() {
        PressAt(Pitcher() ? "ClutchBallUI/pitchIDoButtonPanel/doPitchedBtn" : "ClutchBallUI/batIDoButtonPanel/doBattedBtn");
    }
};

TEST_P(ClutchDuelTest, TheAccountsFirstShowingGivesTheCardThatTheRolesOwnDuelTakes) {
    std::shared_ptr<BattleResult> battle = ShowLevelGame();
    EXPECT_EQ(Cards(), 1);
    ASSERT_NE(SavedAccount(), nullptr);
    EXPECT_EQ(SavedAccount()->SystemFreePitchCardGive, 1);
    EXPECT_EQ(SavedAccount()->GetGoodsCount(EnumValue(ConfGoodsEnum::CLUTCH_CARD)), 1);

    // The choice only checks the card: a reloaded account in the duel step still holds it.
    PressOwn();
    EXPECT_EQ(Screen().state, ClutchStepState::IDo);
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(SavedAccount()->GetGoodsCount(EnumValue(ConfGoodsEnum::CLUTCH_CARD)), 1);
    if (Pitcher()) {
        EXPECT_EQ(Screen().pitcherSelectedPitchType, ConfPitchBallEnum::FOUR);
    } else {
        EXPECT_EQ(Screen().batterSelectedBatType, ConfArmorEnum::BAT_SPEED);
    }
    const std::size_t tiedInnings = Screen().Shown().InningsScoreList.size();
    const int tiedAway = Screen().Shown().AwayTeamScore;
    const int tiedHome = Screen().Shown().HomeTeamScore;
    EXPECT_EQ(tiedAway, tiedHome);

    PressDuel();
    EXPECT_EQ(Cards(), 0);
    EXPECT_EQ(SavedAccount()->GetGoodsCount(EnumValue(ConfGoodsEnum::CLUTCH_CARD)), 0);
    EXPECT_EQ(Screen().state, ClutchStepState::ResultShow);
    EXPECT_FALSE(ClutchManager::Instance().InClutch(*battle->Simulator));
    const auto& lines = battle->BattleData->_teams;
    const int away = lines.Find(EnumValue(ConfTeamEnum::NYY))->CurrentRoundScore;
    const int home = lines.Find(EnumValue(ConfTeamEnum::BOS))->CurrentRoundScore;
    EXPECT_NE(away, home);
    EXPECT_EQ(Screen().Shown().AwayTeamScore, away);  // the panel shows the final score
    ASSERT_NE(RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir, Data::SaveFiles::Career(7)), nullptr);
    // The role's side is the away club: its report carries the tied score and whether it won.
    ASSERT_EQ(services_->clutches.size(), 1u);
    EXPECT_EQ(services_->clutches[0].awayScore, tiedAway);
    EXPECT_EQ(services_->clutches[0].homeScore, tiedHome);
    EXPECT_EQ(services_->clutches[0].duty, EnumValue(GetParam()));
    EXPECT_EQ(services_->clutches[0].isWin, away > home);
    // The away batter acts in the first half, the away pitcher in the second: that row waits.
    const bool first = !Pitcher();
    EXPECT_EQ(Platform::UI::RectOf(*Screen().resultPanelInfoItem1->resultImagePanel).LocalScale().x, first ? 0 : 1);
    EXPECT_EQ(Platform::UI::RectOf(*Screen().resultPanelInfoItem2->resultImagePanel).LocalScale().x, first ? 1 : 0);

    driver_.Advance(8);
    if (Pitcher()) {
        EXPECT_FLOAT_EQ(Screen().pitcherFigure->Speed(), 1.5f);
    }
    // The duel's runs stand in one column past the played innings, on the panel as in the record.
    const auto& innings = Screen().Shown().InningsScoreList;
    ASSERT_EQ(innings.size(), tiedInnings + 1);
    EXPECT_EQ(std::pair(innings.back().Away, innings.back().Home), std::pair(away - 3, home - 3));  // from 3:3
    EXPECT_EQ(Screen().lRegularResultUIScoreItemList.size(), std::max<std::size_t>(innings.size(), 9));
    PressAt("ClutchBallUI/resultButtonPanel/resultNextBtn");
    EXPECT_FALSE(IsOpen("ClutchBallUI"));
    EXPECT_TRUE(IsOpen("LRegularResultUI"));

    // The account's card was given once: a later showing, for this role or another, gives none.
    summary_->roleId = 8;
    controller_.CloseAll();
    controller_.OpenPanel("ClutchBallUI", PopPanelProperties::Wrap(std::make_shared<ClutchBallUIProperties>(battle)));
    engine_.Frame();
    ASSERT_TRUE(IsOpen("ClutchBallUI"));
    EXPECT_EQ(Cards(), 0);
    EXPECT_EQ(SavedAccount()->SystemFreePitchCardGive, 1);
}

TEST_P(ClutchDuelTest, WithoutACardTheOwnDuelShowsTheMissingItemAndTakesNothing) {
    FastLink::GameData()->AddSystemFreePitchCardGive();  // the account had its card long ago
    std::shared_ptr<BattleResult> battle = ShowLevelGame();
    EXPECT_EQ(Cards(), 0);
    PressOwn();
    EXPECT_TRUE(ClutchManager::Instance().InClutch(*battle->Simulator));  // still level, nothing taken
    EXPECT_EQ(Tips(), std::vector<std::string>{
                          GameLogic::ItemMgr().GetLackOfStr(ClutchManager::Instance().GetClutchCostItems().front())});
    EXPECT_EQ(Screen().state, ClutchStepState::Select);
    EXPECT_TRUE(IsOpen("ClutchBallUI"));
}

TEST_P(ClutchDuelTest, ADuelOfAGameNoLongerLevelTakesNothingAndTheChainGoesOn) {
    std::shared_ptr<BattleResult> battle = ShowLevelGame();
    PressOwn();
    battle->Simulator->GetHomeTeam().Stat().Add(Sim::TeamStatEnum::pts, 1);
    const auto errors = Platform::EngineLog::ErrorCount();
    PressDuel();
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(services_->clutches.empty());
    EXPECT_FALSE(IsOpen("ClutchBallUI"));
    EXPECT_TRUE(IsOpen("LRegularResultUI"));
}

// Only a batter's duel can be refused in a level game (a chosen type that is no bat); only the
// pitcher's panel shows the ball's grade.
class ClutchBatterDuelTest : public ClutchDuelTest {};
class ClutchPitcherDuelTest : public ClutchDuelTest {};

TEST_P(ClutchBatterDuelTest, ADuelWithNoOutcomeTakesNothingAndTheChainGoesOn) {
    ShowLevelGame();
    PressOwn();
    Screen().batterSelectedBatType = ConfArmorEnum::BALL;  // no bat: the duel is refused
    const auto errors = Platform::EngineLog::ErrorCount();
    PressDuel();
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(SavedAccount()->GetGoodsCount(EnumValue(ConfGoodsEnum::CLUTCH_CARD)), 1);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(services_->clutches.empty());
    EXPECT_FALSE(IsOpen("ClutchBallUI"));
    EXPECT_TRUE(IsOpen("LRegularResultUI"));
}

TEST_P(ClutchPitcherDuelTest, ABallLevelWithNoGradeRowShowsAPlaceholderAndNamesTableAndLevel) {
    ShowLevelGame();
    FastLink::RoleData()->SetEquipLevel(ConfArmorEnum::BALL, 987);
    Platform::EngineLog::ClearRecent();
    PressOwn();
    EXPECT_EQ(Screen().nowBallLevelText->GetText(), "-");
    const auto lines = Platform::EngineLog::RecentLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("ConfPitchBallLevel") != std::string::npos && line.find("987") != std::string::npos;
    }));
}

INSTANTIATE_TEST_SUITE_P(PitcherAndBatter, ClutchDuelTest, ::testing::Values(PlayerDuty::PITCHER, PlayerDuty::BATTER),
                         [](const auto& info) { return std::string(EnumToString(info.param)); });
INSTANTIATE_TEST_SUITE_P(Batter, ClutchBatterDuelTest, ::testing::Values(PlayerDuty::BATTER));
INSTANTIATE_TEST_SUITE_P(Pitcher, ClutchPitcherDuelTest, ::testing::Values(PlayerDuty::PITCHER));

// A game the duel cannot be played in, for either way and duty: the record names what is missing,
// nothing is played or taken, and the chain goes on.
struct BrokenGame {
    const char* name;
    bool beforeShowing;
    std::function<void(BattleResult&)> breakIt;
};

class ClutchBrokenGameTest : public PopChainTest,
                             public ::testing::WithParamInterface<std::tuple<PlayerDuty, BrokenGame, bool>> {
protected:
    ScopedGetter<IItemStock> items_{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    int Cards() { return GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD); }
};

TEST_P(ClutchBrokenGameTest, NothingIsPlayedOrTakenAndTheChainGoesOn) {
    const auto& [duty, broken, own] = GetParam();
    std::shared_ptr<BattleResult> battle = PlayLevelGame(duty);
    if (broken.beforeShowing)
        broken.breakIt(*battle);
    Platform::EngineLog::ClearRecent();
    const auto errors = Platform::EngineLog::ErrorCount();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("ClutchBallUI"));
    ClutchBallUI& screen = *controller_.GetPanel<ClutchBallUI>();
    if (broken.beforeShowing) {
        // The record was made empty first: a 0:0 game, and an error naming the side and the schedule.
        EXPECT_EQ(screen.Shown().AwayTeamScore, 0);
        EXPECT_EQ(screen.Shown().HomeTeamScore, 0);
        EXPECT_EQ(screen.Shown().InningsScoreList.size(), 9u);
        for (const DTOs::AwayHomeValue& inning : screen.Shown().InningsScoreList)
            EXPECT_EQ(std::pair(inning.Away, inning.Home), std::pair(0, 0));
        const auto lines = Platform::EngineLog::RecentLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("TOR") != std::string::npos &&
                   line.find(std::to_string(battle->MatchSchedule->scheduleId)) != std::string::npos;
        })) << ::testing::PrintToString(lines);
    } else {
        broken.breakIt(*battle);
    }
    const int cards = Cards();
    if (own) {
        PressAt("ClutchBallUI/selectButtonPanel/IDoBtn");
        PressAt(duty == PlayerDuty::PITCHER ? "ClutchBallUI/pitchIDoButtonPanel/doPitchedBtn"
                                            : "ClutchBallUI/batIDoButtonPanel/doBattedBtn");
    } else {
        PressAt("ClutchBallUI/selectButtonPanel/coachDoBtn");
    }
    EXPECT_EQ(Cards(), cards);
    if (battle->Simulator) {
        EXPECT_TRUE(ClutchManager::Instance().InClutch(*battle->Simulator));  // still level: nothing was played
    }
    EXPECT_GT(Platform::EngineLog::ErrorCount(), errors);
    EXPECT_TRUE(services_->clutches.empty());
    EXPECT_FALSE(IsOpen("ClutchBallUI"));
    EXPECT_TRUE(IsOpen("LRegularResultUI"));
}

INSTANTIATE_TEST_SUITE_P(
    BrokenGames, ClutchBrokenGameTest,
    ::testing::Combine(::testing::Values(PlayerDuty::PITCHER, PlayerDuty::BATTER),
                       ::testing::Values(BrokenGame{"NoPairing", true,
                                                    [](BattleResult& b) { b.BattleData->myBattleClubId = ConfTeamEnum::TOR; }},
                                         BrokenGame{"NoSimulation", false, [](BattleResult& b) { b.SetGameSim(nullptr); }}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(EnumToString(std::get<0>(info.param))) + std::get<1>(info.param).name +
               (std::get<2>(info.param) ? "OwnDuel" : "Coach");
    });

}  // namespace
}  // namespace Pellagon::Testing
