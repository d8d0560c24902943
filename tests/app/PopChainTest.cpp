// The chain after a round through the shell: the game's screen opener, the stand-in screens and
// their buttons, pressed by widget path.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/GameLogic.h"
#include "app/ShellPopScreens.h"
#include "career/popups/RoundController.h"
#include "career/results/MPBInviteResult.h"
#include "career/results/LeagueStartResult.h"
#include "career/results/NationalMatchStartResult.h"
#include "career/results/OpeningDayResult.h"
#include "foundation/config/enums/ConfMiscRewardEnum.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfMiscRewardEnumExtensions.h"
#include "foundation/config/records/ConfMiscReward.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/Utility.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/season/MemorialDayUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIUtil.h"
#include "career/results/NationalInviteResult.h"
#include "competitions/CompetitionsPorts.h"
#include "career/ClutchManager.h"
#include "competitions/BattleResult.h"
#include "fakes/CareerFakes.h"
#include "fakes/CompetitionsFakes.h"
#include "fakes/FoundationFakes.h"
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"
#include "standins/ChainStandIns.h"
#include "standins/MainUI.h"
#include "standins/ShownTips.h"
#include "standins/StandInResources.h"
#include "fakes/SimFakes.h"
#include "fakes/UIFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/i18n/LocalText.h"
#include "foundation/util/RandUtil.h"
#include "sim/SimFixtures.h"
#include "sim/Team.h"
#include "foundation/config/ConfTables.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/startup/LoadManager.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RecordUtil.h"
#include "state/RoleData.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"
#include "state/rules/RulesFixture.h"
#include "support/TodayGame.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/windows/ObtainItemsUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/frame/UISettings.h"

namespace Pellagon::Testing {
namespace {

namespace fs = std::filesystem;

// A running MPB season whose next game, tomorrow, is NYY at BOS.
class TomorrowsGame : public Testing::TodayMatch {
public:
    TomorrowsGame() : TodayMatch(ConfMatchEnum::MPB, 1, 0) {}
    std::vector<TeamVs> GetBattleTeams(const MatchSchedule&) const override {
        return {TeamVs(ConfTeamEnum::NYY, ConfTeamEnum::BOS, 0, 0)};
    }
};

// The role's energy as the recoveries leave it.
class EnergyRoles : public FakeRoleManager {
public:
    int energy = 0;
    int GetEnergy() override { return energy; }
    void AdRecoverEnergy() override { energy = std::max(energy, 160); }
};

class OfferedClubs : public PopSteps {
public:
    std::vector<AwardPlayer> MakeMVPPlayers(int) override { return {}; }
    std::vector<ConfTeamEnum> GetMiPBTeamCandidates(int) override {
        return {ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::TOR};
    }
};

fs::path ChainResources() {
    return LinkStandInResources(fs::temp_directory_path() / ("pellagon-chain-" + std::to_string(::getpid())));
}

// The MPB role of the rules fixture on a headless engine whose UI frame opens the stand-ins.
class PopChainTest : public RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        Platform::EngineLog::SetStderrEnabled(false);
        ConfigManger::Instance().LoadTable<ConfSchedule>("ConfSchedule");
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        summary_->matchId = ConfMatchEnum::MPB;
        GameLogic::Substitute<IRoleManager>(roles_);
        Platform::AppPaths::SetResourcesDir(resources_);
        Platform::UI::UITemplates::ClearCache();
        RegisterScreenTypes();
        RegisterChainStandIns();
        // As the game's wiring does: a template's text key becomes a localised text.
        Platform::UI::UITemplates::SetTextKeyHandler(
            [](Platform::GameObject& label, const std::string& key) { label.AddComponent<I18n::LocalText>(key); });
        engine_.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        controller_.defaultUISettings = UIFramework::UISettings::Load();
        engine_.Frame();
    }
    void TearDown() override {
        Platform::UI::UITemplates::SetTextKeyHandler(nullptr);
        RandUtil::SetSeed(std::nullopt);
        RoundController::UseSteps(nullptr);
        GameLogic::Substitute<IRoleManager>(nullptr);
        GameLogic::Substitute<IRoundManager>(nullptr);
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::UI::UITemplates::ClearCache();
        fs::remove_all(resources_);
        Platform::EngineLog::SetStderrEnabled(true);
        RoleRulesTest::TearDown();
    }

    // Today's MPB game of NYY (the role's club, away) at BOS, made level at 3-3 with the role in it.
    std::shared_ptr<BattleResult> PlayLevelGame(PlayerDuty duty = PlayerDuty::PITCHER) {
        UseShippedTables();
        RandUtil::SetSeed(5);
        summary_->duty = EnumValue(duty);
        ability_ = Sim::Testing::MakeAbility(7, duty == PlayerDuty::PITCHER ? Sim::Position::SP : Sim::Position::CF, 60);
        auto game = std::make_shared<Sim::GameSim>(21);
        game->InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, &ability_, ConfTeamEnum::NYY, false,
                       true, false);
        game->Run();
        for (Sim::Team* side : {&game->GetAwayTeam(), &game->GetHomeTeam()})
            side->Stat().Add(Sim::TeamStatEnum::pts, 3 - side->Stat().Item(Sim::TeamStatEnum::pts));
        auto battle = Testing::PlayRegularGame(*role_);
        battle->BattleData->myBattleClubId = ConfTeamEnum::NYY;
        battle->BattleData->matchId = EnumValue(ConfMatchEnum::MPB);
        battle->BattleData->scheduleId = 1003101;
        battle->SetGameSim(game);
        return battle;
    }

    void PlayRegularGame() { Testing::PlayRegularGame(*role_); }

    // The promotions read the shipped contracts, leagues, club pairs and messages; the round's
    // result of the type is made from a one-row event table.
    static void UseShippedTables() {
        ConfTables::ForEach([]<ConfRecord Table>() { ConfigManger::Instance().LoadTable<Table>(ConfTableName<Table>()); });
    }
    // One result of the round, made from an event row of its own.
    struct Due {
        ConfEventTypeEnum type;
        ConfMatchEnum matchId{};
        int stage = 0;
        std::function<std::shared_ptr<EventResult>(ConfRow<ConfEvent>)> make;
    };
    template <class T>
    static Due DueOf(ConfEventTypeEnum type, ConfMatchEnum matchId = {}, int stage = 0) {
        return {type, matchId, stage, [](ConfRow<ConfEvent> event) { return std::make_shared<T>(std::move(event)); }};
    }
    static void AddResults(const std::vector<Due>& dues) {
        UseShippedTables();
        std::vector<ConfEventType> types;
        std::vector<ConfEvent> events;
        for (const Due& due : dues) {
            ConfEventType type;
            type.Id = EnumValue(due.type);
            if (std::none_of(types.begin(), types.end(), [&](const ConfEventType& t) { return t.Id == type.Id; }))
                types.push_back(type);
            ConfEvent event;
            event.Id = static_cast<int>(events.size()) + 1;
            event.EventTypeId = type.Id;
            event.MatchId = EnumValue(due.matchId);
            event.Stage = due.stage;
            events.push_back(event);
        }
        UseConfigRows<ConfEventType>(types);
        UseConfigRows<ConfEvent>(events);
        for (std::size_t i = 0; i < dues.size(); ++i)
            FastLink::Result()->SafeAdd(dues[i].make(ConfigManger::Instance().GetEventById(static_cast<int>(i) + 1)));
    }
    template <class T>
    static void AddResultOf(ConfEventTypeEnum eventType, ConfMatchEnum matchId = {}) {
        AddResults({DueOf<T>(eventType, matchId)});
    }

    std::vector<std::string> Tips() { return ShownTips(driver_); }
    bool IsOpen(const std::string& id) {
        Platform::GameObject* found = driver_.Find(id);
        return found != nullptr && found->ActiveSelf();
    }
    // Presses the open screen's next button; the screen that is open after it.
    void Press(const std::string& screenId) {
        engine_.Frame();
        auto click = driver_.ClickOn(screenId + "/nextBtn");
        ASSERT_TRUE(click.done) << screenId << ": " << click.message;
        engine_.Frame();
    }

    ScopedRole simRole_;
    BattleAbility ability_;
    fs::path resources_ = ChainResources();
    ScopedFill<ShellPopScreens> screens_{CareerPorts::PopScreens};
    ScopedFill<ShellPopScreens> chain_{UIPorts::PopChain};
    ScopedFill<FakeEventLog> log_{CareerPorts::EventLog};
    std::shared_ptr<FakeRoleManager> roles_ = std::make_shared<FakeRoleManager>();
    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    Platform::UI::UIDriver driver_{engine_, ui_};
    UIController& controller_ = engine_.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

TEST_F(PopChainTest, EachNextButtonOpensTheNextDueScreenUntilTheHub) {
    PlayRegularGame();
    roles_->freeExp = 2;
    const auto errors = Platform::EngineLog::ErrorCount();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    for (const char* screen : {"LRegularResultUI", "AllotExpUI", "LRegularRoundResultUI", "LRegularRoundRankUI"}) {
        engine_.Frame();
        ASSERT_TRUE(IsOpen(screen)) << screen;
        Press(screen);
        EXPECT_FALSE(IsOpen(screen)) << screen;
    }
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

TEST_F(PopChainTest, TheCoachPlaysTheClutchDuelOfALevelGameIntoTheDaysRecordBeforeTheGameIsShown) {
    std::shared_ptr<BattleResult> battle = PlayLevelGame();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("ClutchBallUI"));
    engine_.Frame();
    auto click = driver_.ClickOn("ClutchBallUI/coachBtn");
    ASSERT_TRUE(click.done) << click.message;
    EXPECT_TRUE(battle->IsClutchDone());
    EXPECT_FALSE(ClutchManager::Instance().InClutch(*battle->Simulator));
    const auto& lines = battle->BattleData->_teams;
    EXPECT_NE(lines.Find(EnumValue(ConfTeamEnum::NYY))->CurrentRoundScore,
              lines.Find(EnumValue(ConfTeamEnum::BOS))->CurrentRoundScore);

    Press("ClutchBallUI");
    EXPECT_TRUE(IsOpen("LRegularResultUI"));
}

// The duel's cost is counted and taken through the game's item manager.
class ClutchDuelTest : public PopChainTest, public ::testing::WithParamInterface<PlayerDuty> {
protected:
    ScopedGetter<IItemManager> items_{StatePorts::ItemMgr, &GameLogic::ItemMgr};

    static std::shared_ptr<GameData> SavedAccount() {
        return RecordUtil::LoadData<GameData>(StateTexts::RecordDir, Data::SaveFiles::Account());
    }
    int Cards() { return GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD); }
    std::shared_ptr<BattleResult> ShowLevelGame() {
        std::shared_ptr<BattleResult> battle = PlayLevelGame(GetParam());
        RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
        engine_.Frame();
        EXPECT_TRUE(IsOpen("ClutchBallUI"));
        return battle;
    }
    void PressOwn() {
        engine_.Frame();
        auto click = driver_.ClickOn("ClutchBallUI/ownBtn");
        ASSERT_TRUE(click.done) << click.message;
    }
};

TEST_P(ClutchDuelTest, TheAccountsFirstShowingGivesTheCardThatTheRolesOwnDuelTakes) {
    std::shared_ptr<BattleResult> battle = ShowLevelGame();
    EXPECT_EQ(Cards(), 1);
    ASSERT_NE(SavedAccount(), nullptr);
    EXPECT_EQ(SavedAccount()->SystemFreePitchCardGive, 1);
    EXPECT_EQ(SavedAccount()->GetGoodsCount(EnumValue(ConfGoodsEnum::CLUTCH_CARD)), 1);

    PressOwn();
    EXPECT_EQ(Cards(), 0);
    EXPECT_TRUE(battle->IsClutchDone());
    EXPECT_FALSE(ClutchManager::Instance().InClutch(*battle->Simulator));
    const auto& lines = battle->BattleData->_teams;
    EXPECT_NE(lines.Find(EnumValue(ConfTeamEnum::NYY))->CurrentRoundScore,
              lines.Find(EnumValue(ConfTeamEnum::BOS))->CurrentRoundScore);
    ASSERT_NE(RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir, Data::SaveFiles::Career(7)), nullptr);

    // The account's card was given once: a later showing, for this role or another, gives none.
    Press("ClutchBallUI");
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
    EXPECT_FALSE(battle->IsClutchDone());
    EXPECT_TRUE(ClutchManager::Instance().InClutch(*battle->Simulator));
    EXPECT_EQ(Tips(), std::vector<std::string>{
                          GameLogic::ItemMgr().GetLackOfStr(ClutchManager::Instance().GetClutchCostItems().front())});
    EXPECT_TRUE(IsOpen("ClutchBallUI"));
}

INSTANTIATE_TEST_SUITE_P(PitcherAndBatter, ClutchDuelTest, ::testing::Values(PlayerDuty::PITCHER, PlayerDuty::BATTER),
                         [](const auto& info) { return std::string(EnumToString(info.param)); });

TEST_F(PopChainTest, BelowTheNextGamesEnergyTheHubOpensTheRecoveryPageAndPlaysOnlyAfterTheVideo) {
    UseShippedTables();
    RegisterHubStandIns();
    auto roles = std::make_shared<EnergyRoles>();
    GameLogic::Substitute<IRoleManager>(roles);
    auto rounds = std::make_shared<FakeRoundManager>();
    GameLogic::Substitute<IRoundManager>(rounds);
    ScopedFill<FakeRewardAds> ads{UIPorts::RewardAds};
    auto season = std::make_shared<TomorrowsGame>();
    season->state = MatchScheduleState::PLAYING;
    auto tomorrow = std::make_shared<MatchSchedule>();
    tomorrow->Init(1003101, role_->today.AddDays(1), role_->today.AddDays(1), MatchScheduleState::INIT);
    season->_schedules.push_back(tomorrow);
    role_->matchData().seasons[ConfMatchEnum::MPB].push_back(season);
    const auto row = tomorrow->CfgSchedule();
    ASSERT_NE(row, nullptr);
    const int cost = ConfigManger::Instance().GetHpCost(row->MatchId, row->Stage);
    ASSERT_GT(cost, 0);
    roles->energy = cost - 1;

    controller_.ShowPanel<MainUI>();
    Press("MainUI");
    EXPECT_TRUE(IsOpen("RecoverUI"));
    EXPECT_EQ(Tips().size(), 1u);
    Press("MainUI");  // still short: the page again, no round
    EXPECT_EQ(rounds->nextCalls, 0);

    auto click = driver_.ClickOn("RecoverUI/adBtn");
    ASSERT_TRUE(click.done) << click.message;
    ASSERT_EQ(ads->requests, std::vector<VideoAdPlacement>{VideoAdPlacement::RECOVER_ENERGY});
    ads->rewards.front()();
    engine_.Frame();
    EXPECT_EQ(roles->energy, 160);
    EXPECT_FALSE(IsOpen("RecoverUI"));

    Press("MainUI");
    // The round plays on a worker thread; headless frames draw nothing and pass faster than a
    // loaded machine starts it, so the wait is bounded by time, not by a count of frames.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !IsOpen("NavigationUI") && std::chrono::steady_clock::now() < deadline;)
        engine_.Frame();
    EXPECT_EQ(rounds->nextCalls, 1);
    EXPECT_TRUE(IsOpen("NavigationUI"));
}

TEST_F(PopChainTest, TheDraftClubChoiceKeepsTheFirstClubWhenShownAndPromotesOnConfirm) {
    RoundController::UseSteps(std::make_shared<OfferedClubs>());
    summary_->leagueLevel = ConfMatchEnum::CLB;
    AddResultOf<DraftResult>(ConfEventTypeEnum::DraftLeaguePromote);
    RoundController::Instance().GotoNextRound(ConfMatchEnum::CLB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("DraftTeamSelectUI"));
    EXPECT_EQ(role_->potentialLeague, ConfMatchEnum::MiPB);
    EXPECT_EQ(role_->potentialClub, ConfTeamEnum::NYY);

    Press("DraftTeamSelectUI");
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::MiPB);
    EXPECT_EQ(summary_->TeamCode(), ConfTeamEnum::NYY);
    EXPECT_TRUE(IsOpen("NavigationUI"));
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
    Press("MPBInviteUI");
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
}

TEST_F(PopChainTest, AcceptingTheNationalInvitationMovesTheChainOnAndCallsTheRoleUp) {
    ScopedFill<FakeContractGoals> goals{CompetitionsPorts::ContractGoals};
    summary_->country = ConfCountryEnum::US;
    AddResultOf<NationalInviteResult>(ConfEventTypeEnum::NationalInvite, ConfMatchEnum::CBC);
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("NationalInviteUI"));
    Press("NationalInviteUI");
    EXPECT_FALSE(IsOpen("NationalInviteUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_NE(role_->NationalTeamCode, ConfTeamEnum::NONE);
    EXPECT_EQ(role_->NationalJoinDate, role_->today);
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().front(), fmt::format(StandInTexts::NationalJoining, "CBC"));
}

TEST_F(PopChainTest, ASecondStepFromOneShowingMovesTheChainOnceWithAWarning) {
    PlayRegularGame();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    auto* game = controller_.GetPanel<LRegularResultUI>();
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
    controller_.HidePanel<LRegularResultUI>();  // a screen that hands the step over to its confirmation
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
    RegisterHubStandIns();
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
    Press("CalendarUI");
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(hub->nextBtn->interactable);

    Press("NavigationUI");
    hub->nextBtn->interactable = false;
    hub->OnRoundEnd(ConfMatchEnum::MPB, today.AddDays(-6), GameState::COMMON);
    engine_.Frame();
    EXPECT_FALSE(IsOpen("CalendarUI"));
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(hub->nextBtn->interactable);
}

// The screens of the season's start: the banners, the opening day and its gift.
class SeasonStartTest : public PopChainTest {
protected:
    void SetUp() override {
        PopChainTest::SetUp();
        UseShippedTables();
        refreshed_ = ActionManager::Main::RefreshMainUI.Add([this] { order_.push_back(Moment("refresh")); });
    }
    void TearDown() override {
        ActionManager::Main::RefreshMainUI.Remove(refreshed_);
        PopChainTest::TearDown();
    }
    // What happened and which screens were open then.
    std::string Moment(const std::string& what) {
        std::string moment = what;
        for (const char* screen : {"MatchStartBannerUI", "OpeningDayUI", "OpeningDayRewardUI", "NavigationUI"})
            if (IsOpen(screen))
                moment += std::string(" ") + screen;
        return moment;
    }
    // The chain's step is only noted, by a counting chain in the port for the rest of the test.
    void NoteSteps(std::function<void()> note) {
        noted_.emplace(UIPorts::PopChain);
        (*noted_)->onStep = std::move(note);
    }
    void NoteSteps() {
        NoteSteps([this] { order_.push_back(Moment("step")); });
    }
    void Show(const std::string& screen, std::shared_ptr<const PopProperties> record) {
        controller_.OpenPanel(screen, PopPanelProperties::Wrap(std::move(record)));
        engine_.Frame();
    }
    std::vector<std::string> ActivePanels() {
        std::vector<std::string> shown;
        for (const char* panel : {"normalPanel", "cBC", "wBC", "aLLSTAR"})
            if (driver_.Find(std::string("MatchStartBannerUI/banner/") + panel)->ActiveSelf())
                shown.push_back(panel);
        return shown;
    }
    std::string Sprite(const std::string& path) { return driver_.Find(path)->GetComponent<Platform::UI::Image>()->sprite; }
    // Whether a recent log line holds every part.
    static bool Logged(const std::vector<std::string>& parts) {
        const auto lines = Platform::EngineLog::RecentLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](const std::string& part) { return line.find(part) != std::string::npos; });
        });
    }
    bool UIMusicPlays() { return AudioManager::Instance().AudioSources()[AudioManager::kUIMusicChannel]->IsPlaying(); }

    std::vector<std::string> order_;
    Event<>::Handle refreshed_{};
    ScopedFill<FakeIcons> icons_{FoundationPorts::Icons};
    ScopedFill<FakeLoadedRole> loaded_{FoundationPorts::LoadedRole};
    std::optional<ScopedFill<FakePopChain>> noted_;
};

TEST_F(SeasonStartTest, EachCompetitionOpensItsOwnBannerPanel) {
    NoteSteps();
    struct Case {
        int matchId, stage;
        const char* panel;
        const char* title;  // the league panel's title sprite
    };
    for (const Case& c : {Case{2001, 1, "cBC", nullptr}, Case{2002, 1, "wBC", nullptr}, Case{3001, 1, "aLLSTAR", nullptr},
                          Case{1002, 2, "normalPanel", "MiPB_title_playoff"},
                          Case{1003, 1, "normalPanel", "MPB_title_regular"}, Case{1001, 2, "normalPanel", "CLB_title_playoff"}}) {
        Show("MatchStartBannerUI", std::make_shared<MatchStartBannerUIProperties>(c.matchId, c.stage));
        EXPECT_EQ(ActivePanels(), std::vector<std::string>{c.panel}) << c.matchId;
        if (c.title != nullptr) {
            const std::string league = c.title;
            const std::string shortName = league.substr(0, league.find('_'));
            EXPECT_EQ(Sprite("MatchStartBannerUI/banner/normalPanel/textImage"), "SpriteAtlas/StartBanner/" + league);
            EXPECT_EQ(Sprite("MatchStartBannerUI/banner/normalPanel/bgImage"), "SpriteAtlas/StartBanner/" + shortName + "_bg");
        }
        controller_.CloseAll();
    }
    EXPECT_TRUE(order_.empty());  // a banner closed from outside steps nothing
}

TEST_F(SeasonStartTest, ALeagueStartBannerClosesByItselfThenStepsTheChainThenRefreshesTheHub) {
    AddResults({DueOf<LeagueStartResult>(ConfEventTypeEnum::LeagueStart, ConfMatchEnum::MPB, 1),
                DueOf<NationalMatchStartResult>(ConfEventTypeEnum::NationalMatchStart, ConfMatchEnum::CBC)});
    const auto errors = Platform::EngineLog::ErrorCount();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("MatchStartBannerUI"));
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"normalPanel"});  // the league's, not the tournament's
    driver_.Advance(2.5);
    EXPECT_TRUE(IsOpen("MatchStartBannerUI"));
    EXPECT_TRUE(order_.empty());
    driver_.Advance(0.15);
    EXPECT_EQ(order_, std::vector<std::string>{"refresh NavigationUI"});
    EXPECT_FALSE(IsOpen("MatchStartBannerUI"));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

TEST_F(SeasonStartTest, ABannerOfACompetitionWithoutARowWarnsAndTheChainGoesOnAtOnce) {
    NoteSteps();
    const auto warnings = Platform::EngineLog::WarningCount();
    Show("MatchStartBannerUI", std::make_shared<MatchStartBannerUIProperties>(1234, 1));
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(Logged({"ConfMatch", "1234"}));
    EXPECT_EQ(order_, (std::vector<std::string>{"step", "refresh"}));
    EXPECT_FALSE(IsOpen("MatchStartBannerUI"));
}

TEST_F(SeasonStartTest, AChainScreenWithoutItsRecordSaysSoAndTheChainGoesOn) {
    auto items = std::make_shared<FakeItemManager>();
    GameLogic::Substitute<IItemManager>(items);
    NoteSteps();
    for (const char* screen : {"MatchStartBannerUI", "OpeningDayUI", "OpeningDayRewardUI"}) {
        for (std::shared_ptr<const PopProperties> record :
             {std::shared_ptr<const PopProperties>(), std::shared_ptr<const PopProperties>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector<AwardPlayer>{}))}) {
            order_.clear();
            const auto errors = Platform::EngineLog::ErrorCount();
            Show(screen, record);
            EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1) << screen;
            EXPECT_TRUE(Logged({screen, "Properties"})) << screen;
            EXPECT_FALSE(IsOpen(screen)) << screen;
            ASSERT_FALSE(order_.empty()) << screen;
            EXPECT_EQ(order_.front(), "step") << screen;
        }
    }
    GameLogic::Substitute<IItemManager>(nullptr);
    EXPECT_TRUE(items->resources.empty() && items->goods.empty());
}

TEST_F(SeasonStartTest, TheOpeningDaySpeechNamesTheRolesClubOnlyWhenItPlays) {
    summary_->clubId = EnumValue(ConfTeamEnum::NYY);
    loaded_->clubId = summary_->clubId;
    const std::string own = OpeningDayUI::Speech(TeamVs(ConfTeamEnum::BOS, ConfTeamEnum::NYY, 0, 0));
    EXPECT_EQ(own, Utility::SafeFormat(UIUtil::Local(FlowTexts::KeyOwnClubSpeech), ConfClubExtensions::FullName(ConfTeamEnum::NYY)));
    const std::string generic = UIUtil::Local(FlowTexts::KeyGenericSpeech);
    for (const std::optional<TeamVs>& pairing : {std::optional<TeamVs>(TeamVs(ConfTeamEnum::BOS, ConfTeamEnum::TOR, 0, 0)), std::optional<TeamVs>()}) {
        const std::string speech = OpeningDayUI::Speech(pairing);
        EXPECT_FALSE(speech.empty());
        EXPECT_EQ(speech.find('|'), std::string::npos);
        EXPECT_NE(generic.find(speech), std::string::npos) << speech;
    }
}

TEST_F(SeasonStartTest, TheOpeningDayShowsThePairingAndItsCloseStopsTheMusicAfterTheStep) {
    NoteSteps([this] { order_.push_back(UIMusicPlays() ? "step, music on" : "step, music off"); });
    summary_->clubId = EnumValue(ConfTeamEnum::NYY);
    loaded_->clubId = summary_->clubId;
    role_->SetOpeningDayMatchup(ConfTeamEnum::BOS, ConfTeamEnum::NYY);
    AddResultOf<OpeningDayResult>(ConfEventTypeEnum::OpeningDay);
    auto result = std::make_shared<OpeningDayResult>(ConfigManger::Instance().GetEventById(1));
    Show("OpeningDayUI", std::make_shared<OpeningDayUIProperties>(result));
    ASSERT_TRUE(IsOpen("OpeningDayUI"));
    EXPECT_TRUE(UIMusicPlays());
    driver_.Advance(3.8);
    auto* screen = controller_.GetPanel<OpeningDayUI>();
    EXPECT_EQ(screen->awayNameText->GetText(), ConfClubExtensions::FullName(ConfTeamEnum::BOS));
    EXPECT_EQ(screen->homeNameText->GetText(), ConfClubExtensions::FullName(ConfTeamEnum::NYY));
    EXPECT_EQ(screen->speakText->PlainText(), Platform::UI::TextLayout::StripTags(screen->speakStr));
    for (int tap = 0; tap < 2; ++tap)
        driver_.ClickOn("OpeningDayUI/fullScreenNextBtn");
    EXPECT_EQ(order_, std::vector<std::string>{"step, music on"});
    EXPECT_FALSE(UIMusicPlays());
}

TEST_F(SeasonStartTest, ACLBRoleSeesTheCLBYearPanelOnBothOpeningDayScreens) {
    NoteSteps();
    for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB}) {
        summary_->leagueLevel = league;
        const bool clb = league == ConfMatchEnum::CLB;
        for (const char* screen : {"OpeningDayUI", "OpeningDayRewardUI"}) {
            std::shared_ptr<const PopProperties> record;
            if (std::string_view(screen) == "OpeningDayUI")
                record = std::make_shared<OpeningDayUIProperties>(nullptr);
            else
                record = std::make_shared<OpeningDayRewardUIProperties>();
            Show(screen, record);
            const std::string panels = std::string(screen) + "/logoPanel/";
            EXPECT_EQ(driver_.Find(panels + "iconYearPanelCLB")->ActiveSelf(), clb) << screen;
            EXPECT_EQ(driver_.Find(panels + "iconYearPanelMBP")->ActiveSelf(), !clb) << screen;
            EXPECT_EQ(driver_.ReadText(panels + (clb ? "iconYearPanelCLB/yearText2" : "iconYearPanelMBP/yearText1")),
                      std::to_string(role_->today.Year()));
            controller_.CloseAll();
        }
    }
}

// Records what each grant was given for.
class GrantLog : public FakeItemManager {
public:
    std::vector<std::tuple<std::vector<ItemData>, ItemChangeReason, bool>> grants;
    void AddItem(const std::vector<ItemData>& items, ItemChangeReason reason, bool save) override {
        grants.emplace_back(items, reason, save);
        FakeItemManager::AddItem(items, reason, save);
    }
};

TEST_F(SeasonStartTest, TheRewardTapGrantsTheGiftOnceOpensTheRewardWindowAndTheChainGoesOn) {
    auto items = std::make_shared<GrantLog>();
    GameLogic::Substitute<IItemManager>(items);
    AddResultOf<OpeningDayResult>(ConfEventTypeEnum::OpeningDayReward);
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("OpeningDayRewardUI"));
    const std::vector<ItemData> gift = ItemData::Parse(ConfMiscRewardEnumExtensions::Rewards(ConfMiscRewardEnum::OPENDING_DAY));
    ASSERT_FALSE(gift.empty());
    EXPECT_EQ(driver_.Find("OpeningDayRewardUI/rewardPanel/rewardItem0")->ActiveSelf(), true);
    EXPECT_EQ(driver_.Find("OpeningDayRewardUI/rewardPanel/rewardItem3")->ActiveSelf(), gift.size() > 3);

    for (int tap = 0; tap < 2; ++tap)
        driver_.ClickOn("OpeningDayRewardUI/fullScreenNextBtn");
    engine_.Frame();
    ASSERT_EQ(items->grants.size(), 1u);
    EXPECT_EQ(items->grants.front(), std::make_tuple(gift, ItemChangeReason::OpeningDayReward, true));
    EXPECT_EQ(static_cast<int>(ItemChangeReason::OpeningDayReward), 22);
    EXPECT_FALSE(IsOpen("OpeningDayRewardUI"));
    EXPECT_TRUE(IsOpen("ObtainItemsUI"));
    EXPECT_TRUE(IsOpen("NavigationUI"));
    ASSERT_TRUE(driver_.ClickOn("ObtainItemsUI/Panel/closeBtn").done);
    engine_.Frame();
    engine_.Frame();
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
    GameLogic::Substitute<IItemManager>(nullptr);
}

TEST_F(SeasonStartTest, AnUnreadableGiftIsNamedAndNothingIsGrantedButTheChainGoesOn) {
    auto items = std::make_shared<GrantLog>();
    GameLogic::Substitute<IItemManager>(items);
    NoteSteps();
    ConfMiscReward broken;
    broken.Id = EnumValue(ConfMiscRewardEnum::OPENDING_DAY);
    broken.Code = "OPENDING_DAY";
    broken.Rewards = "1:x:5";
    UseConfigRows<ConfMiscReward>({broken});
    const auto errors = Platform::EngineLog::ErrorCount();
    Show("OpeningDayRewardUI", std::make_shared<OpeningDayRewardUIProperties>());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(Logged({"ConfMiscReward", "OPENDING_DAY"}));
    driver_.ClickOn("OpeningDayRewardUI/fullScreenNextBtn");
    EXPECT_TRUE(items->grants.empty());
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
    EXPECT_EQ(order_, std::vector<std::string>{"step"});
    GameLogic::Substitute<IItemManager>(nullptr);
}

TEST_F(SeasonStartTest, TheDayFortyTwoPictureClosesOnceAndTheChainGoesOn) {
    NoteSteps();
    controller_.ShowPanel<MemorialDayUI>();
    engine_.Frame();
    ASSERT_TRUE(IsOpen("MemorialDayUI"));
    for (int tap = 0; tap < 2; ++tap)
        driver_.ClickOn("MemorialDayUI/closeArea");
    EXPECT_EQ(order_, std::vector<std::string>{"step"});
    EXPECT_FALSE(IsOpen("MemorialDayUI"));
}

TEST_F(PopChainTest, AConfirmationOverALoadedRoleShowsItsMoneyAndDiamonds) {
    ScopedFill<Wiring::ItemsOfGameLogic> items{StatePorts::ItemMgr};
    controller_.OpenWindow<SecondaryConfirmUI>(
        std::make_shared<SecondaryConfirmUIProperties>("Speed up?", nullptr, nullptr, false, false, true));
    engine_.Frame();
    ASSERT_TRUE(driver_.Find("SecondaryConfirmUI/allResourceItem")->ActiveSelf());
    EXPECT_EQ(driver_.ReadText("SecondaryConfirmUI/allResourceItem/diamondText"),
              std::to_string(ItemData(ConfResourceEnum::DIAMOND, 0).GetOwnCount()));
}

}  // namespace
}  // namespace Pellagon::Testing
