#pragma once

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

inline fs::path ChainResources() {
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

}  // namespace Pellagon::Testing
