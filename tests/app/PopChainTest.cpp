// The chain after a round, pressed through the real and stand-in screens by widget path.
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

TEST_F(PopChainTest, EachNextButtonOpensTheNextDueScreenUntilTheHub) {
    UseShippedTables();  // the hub reads them
    PlayRegularGame();
    roles_->freeExp = 2;
    const auto errors = Platform::EngineLog::ErrorCount();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    for (const char* screen : {"LRegularResultUI", "AllotExpUI", "LRegularRoundResultUI", "LRegularRoundRankUI"}) {
        engine_.Frame();
        ASSERT_TRUE(IsOpen(screen)) << screen;
        if (std::string(screen) == "AllotExpUI") {
            Data::DataManager::Instance().ExpAddTimes = 0;  // the four allotments used, past the role manager's double
            PressAt("AllotExpUI/panel/nextBtn");
        } else {
            Press(screen);
        }
        EXPECT_FALSE(IsOpen(screen)) << screen;
    }
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

TEST_F(PopChainTest, TheCoachPlaysTheClutchDuelOfALevelGameIntoTheDaysRecordBeforeTheGameIsShown) {
    ScopedGetter<IItemStock> items{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    std::shared_ptr<BattleResult> battle = PlayLevelGame();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("ClutchBallUI"));
    EXPECT_TRUE(battle->IsClutchDone());  // marked when shown: the box score enters as after a duel
    const int cards = GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD);
    PressAt("ClutchBallUI/selectButtonPanel/coachDoBtn");
    EXPECT_FALSE(ClutchManager::Instance().InClutch(*battle->Simulator));
    const auto& lines = battle->BattleData->_teams;
    EXPECT_NE(lines.Find(EnumValue(ConfTeamEnum::NYY))->CurrentRoundScore,
              lines.Find(EnumValue(ConfTeamEnum::BOS))->CurrentRoundScore);
    EXPECT_EQ(GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD), cards);
    EXPECT_TRUE(services_->clutches.empty());
    EXPECT_FALSE(IsOpen("ClutchBallUI"));
    EXPECT_TRUE(IsOpen("LRegularResultUI"));
}

TEST_F(PopChainTest, TheClutchTeamPanelShowsFlagsInTheWorldTournamentAndClubLogosElsewhere) {
    ScopedGetter<IItemStock> items{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    std::shared_ptr<BattleResult> battle = PlayLevelGame();
    for (const int scheduleId : {1003101, 2002101}) {
        battle->MatchSchedule->scheduleId = scheduleId;
        controller_.CloseAll();
        controller_.OpenPanel("ClutchBallUI",
                              PopPanelProperties::Wrap(std::make_shared<ClutchBallUIProperties>(battle)));
        engine_.Frame();
        ASSERT_TRUE(IsOpen("ClutchBallUI"));
        ClutchBallUI& screen = *controller_.GetPanel<ClutchBallUI>();
        const bool flags = battle->MatchId() == ConfMatchEnum::WBC;
        EXPECT_EQ(flags, scheduleId == 2002101);
        for (const auto& [image, team] : {std::pair{screen.awayTeamLogo, ConfTeamEnum::NYY},
                                          std::pair{screen.homeTeamLogo, ConfTeamEnum::BOS},
                                          std::pair{screen.inningsAwayTeamLogo, ConfTeamEnum::NYY}}) {
            const std::string expected = flags ? ConfCountryExtensions::Logo(ConfClubExtensions::Country(team)).name
                                               : ConfClubExtensions::Logo(team).name;
            EXPECT_EQ(image->sprite, expected) << scheduleId;
        }
    }
}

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

TEST_F(PopChainTest, TheHallOfFameOffersItsCloseButtonOnlyAfterItsShow) {
    UseShippedTables();
    std::vector<HOFPlayer> hall(3);
    for (int i = 0; i < 3; ++i) {
        hall[std::size_t(i)].Name = "P" + std::to_string(i);
        hall[std::size_t(i)].Year = 2030 - i / 2;
    }
    controller_.OpenPanel("HOFUI", PopPanelProperties::Wrap(std::make_shared<HOFUIProperties>(hall)));
    engine_.Frame();
    ASSERT_TRUE(IsOpen("HOFUI"));
    EXPECT_EQ(driver_.ClickOn("HOFUI/closeButton").done, false);  // hidden until the show ends
    driver_.Advance(20);
    PressAt("HOFUI/closeButton");
    EXPECT_FALSE(IsOpen("HOFUI"));
}

// The chain's step, noting whether the background music was back by then: the screen music's end
// brings it back, so a step taken before the music stops finds it silent.
class MusicAtNextPop : public IPopChain {
public:
    std::vector<bool> bgmBackAtStep;
    void NextPop() override {
        bgmBackAtStep.push_back(Bgm().IsPlaying());
        RoundController::Instance().CheckPopQueue();
    }
    static Platform::AudioChannel& Bgm() { return *AudioManager::Instance().AudioSources()[AudioManager::kBgmChannel]; }
};

TEST_F(PopChainTest, TheHallOfFamesCloseMovesTheChainOnBeforeItStopsTheScreenMusic) {
    UseShippedTables();
    ScopedFill<MusicAtNextPop> chain{UIPorts::PopChain};
    AudioManager::Instance().SetBgmSet(true);
    std::vector<HOFPlayer> hall(2);
    hall[0].Year = hall[1].Year = 2030;
    controller_.OpenPanel("HOFUI", PopPanelProperties::Wrap(std::make_shared<HOFUIProperties>(hall)));
    engine_.Frame();
    driver_.Advance(20);
    ASSERT_FALSE(MusicAtNextPop::Bgm().IsPlaying()) << "the induction's music stopped the background music";
    PressAt("HOFUI/closeButton");
    EXPECT_FALSE(IsOpen("HOFUI"));
    EXPECT_EQ(chain->bgmBackAtStep, std::vector<bool>{false});
    EXPECT_TRUE(MusicAtNextPop::Bgm().IsPlaying());
}

// One induction: the hall as listed, the cards in the order they were revealed, and the banners
// and confetti left when the close button came.
struct Induction {
    const char* name;
    std::vector<std::pair<const char*, int>> hall;  // name and year; "Role" is the user
    std::vector<std::string> revealed;
    std::vector<std::string> bannersLeft;
};

class HallOfFameShowTest : public PopChainTest, public ::testing::WithParamInterface<Induction> {};

TEST_P(HallOfFameShowTest, AnnouncesThisYearsCardsFromTheLastToTheFirstAndKeepsOnlyTheRolesBanner) {
    UseShippedTables();
    std::vector<HOFPlayer> hall;
    for (const auto& [name, year] : GetParam().hall) {
        HOFPlayer& player = hall.emplace_back();
        player.Name = name;
        player.IsUser = std::string(name) == "Role";
        player.Year = year;
    }
    const auto record = std::make_shared<HOFUIProperties>(hall);
    controller_.OpenPanel("HOFUI", PopPanelProperties::Wrap(record));
    engine_.Frame();
    ASSERT_TRUE(IsOpen("HOFUI"));
    HOFUI& screen = *controller_.GetPanel<HOFUI>();

    std::vector<std::string> revealed;
    std::vector<bool> shown(screen.hofPlayerItemList.size(), false);
    for (int step = 0; step < 400 && !screen.closeButton->Object().ActiveSelf(); ++step) {
        driver_.Advance(0.1);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            HofPlayerItem& card = *screen.hofPlayerItemList[i];
            if (!shown[i] && Extensions::GetAlpha(card.Object()) == 1 && card.moveNode->LocalPosition().y == 0) {
                shown[i] = true;
                if (i < std::size_t(record->OldIndex()))
                    revealed.push_back(card.nameText->GetText());
            }
        }
    }
    ASSERT_TRUE(screen.closeButton->Object().ActiveSelf());
    EXPECT_EQ(revealed, GetParam().revealed);
    std::vector<std::string> banners;
    for (HOFUIFlyItem* banner : screen.playerParent->GetComponentsInChildren<HOFUIFlyItem>())
        banners.push_back(banner->nameText->GetText());
    EXPECT_EQ(banners, GetParam().bannersLeft);
    EXPECT_EQ(screen.paperParticle->Object().ActiveSelf(), !GetParam().bannersLeft.empty());  // confetti for the role

    driver_.Advance(1);
    PressAt("HOFUI/closeButton");
    EXPECT_FALSE(IsOpen("HOFUI"));
}

INSTANTIATE_TEST_SUITE_P(
    Inductions, HallOfFameShowTest,
    ::testing::Values(
        Induction{"RoleListedLastOfThisYear",
                  {{"A", 2030}, {"B", 2030}, {"Role", 2030}, {"C", 2029}, {"D", 2028}},
                  {"A", "B", "Role"},
                  {"Role"}},
        Induction{"RoleOfAnEarlierYear", {{"A", 2030}, {"B", 2030}, {"Role", 2029}}, {"B", "A"}, {}},
        Induction{"AllOfOneYear", {{"A", 2030}, {"B", 2030}}, {"B", "A"}, {}},
        Induction{"EmptyHall", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The hub over a role whose club plays tomorrow, with the energy and rounds of doubles; the cost of
// that game in the shipped tables.
class EnergyGuardTest : public PopChainTest {
protected:
    void SetUp() override {
        PopChainTest::SetUp();
        UseShippedTables();
        GameLogic::Substitute<IRoleManager>(roles);
        GameLogic::Substitute<IRoundManager>(rounds);
        auto season = std::make_shared<TomorrowsGame>();
        season->state = MatchScheduleState::PLAYING;
        auto tomorrow = std::make_shared<MatchSchedule>();
        tomorrow->Init(1003101, role_->today.AddDays(1), role_->today.AddDays(1), MatchScheduleState::INIT);
        season->_schedules.push_back(tomorrow);
        role_->matchData().seasons[ConfMatchEnum::MPB].push_back(season);
        const auto row = tomorrow->CfgSchedule();
        ASSERT_NE(row, nullptr);
        cost = ConfigManger::Instance().GetHpCost(row->MatchId, row->Stage);
        ASSERT_GT(cost, 0);
        roles->energy = cost - 1;
        controller_.ShowPanel<MainUI>();
    }
    // The round plays on a worker thread; headless frames draw nothing and pass faster than a
    // loaded machine starts it, so the wait is bounded by time, not by a count of frames.
    void WaitForTheHub() {
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !IsOpen("NavigationUI") && std::chrono::steady_clock::now() < deadline;)
            engine_.Frame();
    }

    std::shared_ptr<EnergyRoles> roles = std::make_shared<EnergyRoles>();
    std::shared_ptr<FakeRoundManager> rounds = std::make_shared<FakeRoundManager>();
    ScopedFill<FakeRewardAds> ads{UIPorts::RewardAds};
    ScopedGetter<IItemStock> items{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};  // the page shows the diamonds held
    int cost = 0;
};

TEST_F(EnergyGuardTest, BelowTheNextGamesEnergyTheHubOpensTheRecoveryPageAndPlaysOnlyAfterTheVideo) {
    PressNext();
    EXPECT_TRUE(IsOpen("RecoverUI"));
    EXPECT_EQ(Tips().size(), 1u);
    controller_.HidePanel("RecoverUI");
    PressNext();  // still short: the page again, no round
    EXPECT_TRUE(IsOpen("RecoverUI"));
    EXPECT_EQ(rounds->nextCalls, 0);

    auto click = driver_.ClickOn("RecoverUI/panel/adBtn");
    ASSERT_TRUE(click.done) << click.message;
    ASSERT_EQ(ads->requests, std::vector<VideoAdPlacement>{VideoAdPlacement::RECOVER_ENERGY});
    ads->rewards.front()();
    engine_.Frame();
    EXPECT_EQ(roles->energy, 160);
    EXPECT_FALSE(IsOpen("RecoverUI"));

    PressNext();
    WaitForTheHub();
    EXPECT_EQ(rounds->nextCalls, 1);
    EXPECT_TRUE(IsOpen("NavigationUI"));
}

// The page the guard opened steps the round controller as it closes, outside any chain: that
// step must leave the hub's next button free, short of energy or not.
TEST_F(EnergyGuardTest, ThePageTheGuardOpenedClosesByItsButtonAndTheNextPressPlaysOnceTheEnergyIsThere) {
    const auto errors = Platform::EngineLog::ErrorCount();
    PressNext();
    ASSERT_TRUE(IsOpen("RecoverUI"));
    PressAt("RecoverUI/panel/closeBtn");
    EXPECT_FALSE(IsOpen("RecoverUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_TRUE(IsOpen("MainUI"));

    PressNext();  // still short: the page and the tip again
    EXPECT_TRUE(IsOpen("RecoverUI"));
    EXPECT_EQ(Tips().size(), 2u);
    PressAt("RecoverUI/panel/closeBtn");
    EXPECT_EQ(rounds->nextCalls, 0);

    roles->energy = cost;  // exactly the game's cost plays
    PressNext();
    WaitForTheHub();
    EXPECT_EQ(rounds->nextCalls, 1) << "no round played";
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_FALSE(IsOpen("RecoverUI"));
    EXPECT_TRUE(controller_.GetPanel<MainUI>()->nextBtn->interactable);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

TEST_F(PopChainTest, TheDraftClubChoiceKeepsTheFirstClubWhenShownAndPromotesToTheClubChosenOnEnter) {
    RoundController::UseSteps(std::make_shared<OfferedClubs>());
    summary_->leagueLevel = ConfMatchEnum::CLB;
    AddResultOf<DraftResult>(ConfEventTypeEnum::DraftLeaguePromote);
    int newClubScenes = 0;
    auto scene = ActionManager::Main::PlayNewClubAnim.Add([&] { ++newClubScenes; });
    RoundController::Instance().GotoNextRound(ConfMatchEnum::CLB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("DraftTeamSelectUI"));
    EXPECT_EQ(role_->potentialLeague, ConfMatchEnum::MiPB);
    EXPECT_EQ(role_->potentialClub, ConfTeamEnum::NYY);

    driver_.Advance(3.5);  // the rows and the enter button unfold
    for (const char* path : {"DraftTeamSelectUI/teamList/team2", "DraftTeamSelectUI/enterBtn", "DraftTeamSelectUI/enterBtn"})
        driver_.ClickOn(path);
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::MiPB);
    EXPECT_EQ(summary_->TeamCode(), ConfTeamEnum::TOR);
    EXPECT_TRUE(IsOpen("NavigationUI"));
    driver_.Advance(1.1);
    EXPECT_EQ(newClubScenes, 1);
    EXPECT_EQ(services_->reviewOffers, 1);
    ActionManager::Main::PlayNewClubAnim.Remove(scene);
}

TEST_F(PopChainTest, TheMPBInvitationPromotesTheRoleIntoThePairedClubWhenShown) {
    AddResultOf<MPBInviteResult>(ConfEventTypeEnum::MPBInvite);
    const auto& pair = *ConfigManger::Instance().GetTable<ConfMiPB2MPB>()->GetList().front();
    summary_->leagueLevel = summary_->matchId = ConfMatchEnum::MiPB;
    summary_->clubId = EnumValue(EnumParse<ConfTeamEnum>(pair.MipbTeam));
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MiPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("MPBInviteUI"));
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::MPB);
    EXPECT_EQ(summary_->TeamCode(), EnumParse<ConfTeamEnum>(pair.MpbTeam));
    PressAt("MPBInviteUI/fadePanel/inviteAcceptBtn", 3);
    EXPECT_FALSE(IsOpen("MPBInviteUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
}

TEST_F(PopChainTest, AcceptingTheNationalInvitationMovesTheChainOnAndCallsTheRoleUp) {
    ScopedFill<FakeContractGoals> goals{CompetitionsPorts::ContractGoals};
    summary_->country = ConfCountryEnum::US;
    AddResultOf<NationalInviteResult>(ConfEventTypeEnum::NationalInvite, ConfMatchEnum::CBC);
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("NationalInviteUI"));
    PressAt("NationalInviteUI/openLetterBtn", 3);
    PressAt("NationalInviteUI/acceptBtn");
    EXPECT_FALSE(IsOpen("NationalInviteUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_NE(role_->NationalTeamCode, ConfTeamEnum::NONE);
    EXPECT_EQ(role_->NationalJoinDate, role_->today);
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().front(), UIUtil::Local(NationalTexts::KeyCBCAccepted));
}

TEST_F(PopChainTest, ARandomEventIsLeftOnlyByAChoiceThatSettlesItsMessageAndMovesTheChainOn) {
    ConfigManger::Instance().LoadTable<ConfRandomEvent>("ConfRandomEvent");
    ConfigManger::Instance().LoadTable<ConfRandomEventChoose>("ConfRandomEventChoose");
    auto message = std::make_shared<RandEvtMessage>();
    message->MsgType = ConfMainMsgTypeEnum::MSG_RAND_EVT;
    message->SetConfEvt(*ConfigManger::Instance().GetRandomEventById(1));
    AddResults({{ConfEventTypeEnum::RandomEventChoose, {}, 0, [message](ConfRow<ConfEvent>) {
                     auto result = std::make_shared<RandomEventResult>();
                     result->SetRandomEvent(message);
                     return std::shared_ptr<EventResult>(result);
                 }}});
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("RandomChooseUI"));
    PressAt("RandomChooseUI/Panel/choose2Panel/choose2B");
    EXPECT_FALSE(IsOpen("RandomChooseUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_EQ(message->MsgState, MessageState::Handled);
    EXPECT_NE(std::find(role_->AllMessage().begin(), role_->AllMessage().end(), message), role_->AllMessage().end());
}

TEST_F(PopChainTest, ASecondStepFromOneShowingMovesTheChainOnceWithAWarning) {
    PlayRegularGame();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    auto* game = controller_.GetPanel<LRegular::LRegularResultUI>();
    ASSERT_NE(game, nullptr);
    const auto warnings = Platform::EngineLog::WarningCount();
    game->CheckNextPop();
    game->CheckNextPop();
    engine_.Frame();
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(IsOpen("LRegularRoundResultUI"));
    EXPECT_FALSE(IsOpen("LRegularRoundRankUI"));
}

TEST_F(PopChainTest, AConfirmationThatAsksForItStepsTheChainAndTheRewardWindowCallsBackAfterClosing) {
    PlayRegularGame();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("LRegularResultUI"));
    controller_.HidePanel<LRegular::LRegularResultUI>();  // a screen that hands the step over to its confirmation
    int confirmed = 0;
    controller_.OpenWindow<SecondaryConfirmUI>(
        std::make_shared<SecondaryConfirmUIProperties>("C", [&] { ++confirmed; }, nullptr, true, false, false));
    engine_.Frame();
    auto click = driver_.ClickOn("SecondaryConfirmUI/Panel/confirmBtn");
    ASSERT_TRUE(click.done) << click.message;
    engine_.Frame();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(IsOpen("SecondaryConfirmUI"));
    EXPECT_TRUE(IsOpen("LRegularRoundResultUI"));

    int closed = 0;
    controller_.OpenWindow<ObtainItemsUI>(
        std::make_shared<ObtainItemsUIProperties>(std::vector<ItemData>{}, [&] { ++closed; }));
    engine_.Frame();
    click = driver_.ClickOn("ObtainItemsUI/Panel/closeBtn");
    ASSERT_TRUE(click.done) << click.message;
    EXPECT_EQ(closed, 0);
    engine_.Frame();
    engine_.Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
}

TEST_F(PopChainTest, AfterAWeekOrMoreTheChainWaitsForTheCalendarPageElseItStartsAtOnce) {
    UseShippedTables();
    controller_.ShowPanel<MainUI>();
    engine_.Frame();
    auto* hub = controller_.GetPanel<MainUI>();
    ASSERT_NE(hub, nullptr);
    const Date today = role_->today;

    hub->nextBtn->interactable = false;
    hub->OnRoundEnd(ConfMatchEnum::MPB, today.AddDays(-7), GameState::COMMON);
    engine_.Frame();
    EXPECT_TRUE(IsOpen("CalendarUI"));
    EXPECT_FALSE(IsOpen("NavigationUI"));
    EXPECT_FALSE(hub->nextBtn->interactable);
    driver_.Advance(CalendarUI::EndsAt);  // the page leaves by itself
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(hub->nextBtn->interactable);

    controller_.HidePanel("NavigationUI");
    hub->nextBtn->interactable = false;
    hub->OnRoundEnd(ConfMatchEnum::MPB, today.AddDays(-6), GameState::COMMON);
    engine_.Frame();
    EXPECT_FALSE(IsOpen("CalendarUI"));
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(hub->nextBtn->interactable);
}

TEST_F(PopChainTest, AConfirmationOverALoadedRoleShowsItsMoneyAndDiamonds) {
    ScopedGetter<IItemStock> items{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    controller_.OpenWindow<SecondaryConfirmUI>(
        std::make_shared<SecondaryConfirmUIProperties>("Speed up?", nullptr, nullptr, false, false, true));
    engine_.Frame();
    ASSERT_TRUE(driver_.Find("SecondaryConfirmUI/allResourceItem")->ActiveSelf());
    EXPECT_EQ(driver_.ReadText("SecondaryConfirmUI/allResourceItem/diamondPanel/diamondText"),
              ScreenTexts::CountText(ItemData(ConfResourceEnum::DIAMOND, 0).GetOwnCount()));
    EXPECT_EQ(driver_.ReadText("SecondaryConfirmUI/allResourceItem/coinPanel/coinText"),
              ScreenTexts::CountText(ItemData(ConfResourceEnum::MONEY, 0).GetOwnCount()));
}


}  // namespace
}  // namespace Pellagon::Testing
