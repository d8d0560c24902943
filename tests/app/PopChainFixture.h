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
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/Utility.h"
#include "platform/ui/UITemplates.h"
#include "ui/screens/flow/boxscore/LRegularResultUI.h"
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
#include "fakes/UIFakes.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "fakes/SimFakes.h"
#include "fakes/UIFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfSchedule.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RecordUtil.h"
#include "state/RoleData.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"
#include "state/rules/RulesFixture.h"
#include "support/ShippedTables.h"
#include "support/TodayGame.h"
#include "ui/screens/flow/windows/ObtainItemsUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/shell/UIController.h"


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

// A fresh resources folder of the stand-ins for this process.
fs::path ChainResources();

// The MPB role of the rules fixture on a headless engine whose UI frame opens the stand-ins.
class PopChainTest : public RoleRulesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Today's MPB game of NYY (the role's club, away) at BOS, made level at 3-3 with the role in it.
    std::shared_ptr<BattleResult> PlayLevelGame(PlayerDuty duty = PlayerDuty::PITCHER);

    void PlayRegularGame();

    // One result of the round, made from an event row of its own. The promotions read the shipped
    // contracts, leagues, club pairs and messages (UseShippedTables); the round's result of the type
    // is made from a one-row event table.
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
    static void AddResults(const std::vector<Due>& dues);
    template <class T>
    static void AddResultOf(ConfEventTypeEnum eventType, ConfMatchEnum matchId = {}) {
        AddResults({DueOf<T>(eventType, matchId)});
    }

    std::vector<std::string> Tips();
    bool IsOpen(const std::string& id);
    // Presses the open screen's next button; the screen that is open after it.
    void Press(const std::string& screenId);
    void PressNext() { Press("MainUI/nextPanel"); }
    // Presses the widget at the path, then lets that many seconds of the screens' clock pass.
    void PressAt(const std::string& path, double thenSeconds = 0);

    ScopedRole simRole_;
    BattleAbility ability_;
    fs::path resources_ = ChainResources();
    Platform::UI::UITemplates::TextKeyHandler textKeys_;  // the handler before the test's, put back after it
    ScopedFill<ShellPopScreens> screens_{CareerPorts::PopScreens};
    ScopedFill<ShellPopScreens> chain_{UIPorts::PopChain};
    ScopedFill<FakeEventLog> log_{CareerPorts::EventLog};
    ScopedFill<FakeScreenServices> services_{UIPorts::ScreenServices};
    // The box score and the season screens read club rows and logos.
    ScopedFill<FakeLoadedRole> loadedRole_{FoundationPorts::LoadedRole};
    ScopedFill<FakeIcons> icons_{FoundationPorts::Icons};
    std::shared_ptr<FakeRoleManager> roles_ = std::make_shared<FakeRoleManager>();
    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    Platform::UI::UIDriver driver_{engine_, ui_};
    UIController& controller_ = engine_.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

}  // namespace Pellagon::Testing
