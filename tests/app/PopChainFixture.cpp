/*
 * Puts the screens that follow a round on a headless engine, so that tests can open and press them
 * by widget path. SetUp lays global substitutions (role manager, resources folder, text-key
 * handler) over the role rules fixture and TearDown takes them back, so a substitution added to
 * one needs its counterpart in the other. The play helpers and AddResults prepare what the round
 * has to show and run before a test starts the chain; the press helpers then drive the screens,
 * and Tips and IsOpen read the outcome.
 */
#include "PopChainFixture.h"

#include <algorithm>
#include <optional>
#include <unistd.h>

#include "app/ShellPopScreens.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/i18n/LocalText.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/util/RandUtil.h"
#include "platform/AppPaths.h"
#include "platform/ComponentRegistry.h"
#include "platform/EngineLog.h"
#include "platform/ui/UITemplates.h"
#include "sim/GameSim.h"
#include "sim/SimFixtures.h"
#include "sim/Team.h"
#include "standins/ShownTips.h"
#include "standins/StandInResources.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/shell/frame/UISettings.h"

namespace Pellagon::Testing {

fs::path ChainResources() {
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // within one process share the path, so TearDown deletes it.
    return LinkStandInResources(fs::temp_directory_path() / ("pellagon-chain-" + std::to_string(::getpid())));
}

void PopChainTest::SetUp() {
    RoleRulesTest::SetUp();
    Platform::EngineLog::SetStderrEnabled(false);
    ConfigManger::Instance().LoadTable<ConfSchedule>("ConfSchedule");
    ConfigManger::Instance().LoadTable<ConfTeam>("ConfTeam");  // the box score's clubs
    Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
    summary_->matchId = ConfMatchEnum::MPB;
    summary_->duty = EnumValue(PlayerDuty::BATTER);  // the hub draws a role of a duty
    GameLogic::Substitute<IRoleManager>(roles_);
    Platform::AppPaths::SetResourcesDir(resources_);
    // Cleared after the folder switch, so that no template read from an earlier folder is served.
    Platform::UI::UITemplates::ClearCache();
    RegisterScreenTypes();
    // As the game's wiring does: a template's text key becomes a localised text, which list rows copy.
    Platform::ComponentRegistry::Register<I18n::LocalText>("LocalText");
    // The call hands back the handler it replaces, which TearDown reinstates.
    textKeys_ = Platform::UI::UITemplates::SetTextKeyHandler(
        [](Platform::GameObject& label, const std::string& key) { label.AddComponent<I18n::LocalText>(key); });
    engine_.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
    controller_.defaultUISettings = UIFramework::UISettings::Load();
    engine_.Frame();
}

void PopChainTest::TearDown() {
    Platform::UI::UITemplates::SetTextKeyHandler(std::move(textKeys_));
    RandUtil::SetSeed(std::nullopt);
    RoundController::UseSteps(nullptr);
    GameLogic::Substitute<IRoleManager>(nullptr);
    GameLogic::Substitute<IRoundManager>(nullptr);
    Platform::AppPaths::SetResourcesDir(std::nullopt);
    Platform::UI::UITemplates::ClearCache();
    // Deleted once the resources path no longer points here.
    fs::remove_all(resources_);
    Platform::EngineLog::SetStderrEnabled(false);
    RoleRulesTest::TearDown();
}

std::shared_ptr<BattleResult> PopChainTest::PlayLevelGame(PlayerDuty duty) {
    UseShippedTables();
    // With this seed and the simulation's own 21 fixed, the game is meant to play out alike on
    // each run.
    RandUtil::SetSeed(5);
    summary_->duty = EnumValue(duty);
    // The simulation receives this ability by address, hence a member and not a local.
    ability_ = Sim::Testing::MakeAbility(7, duty == PlayerDuty::PITCHER ? Sim::Position::SP : Sim::Position::CF, 60);
    auto game = std::make_shared<Sim::GameSim>(21);
    game->InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, &ability_, ConfTeamEnum::NYY, false,
                   true, false);
    game->Run();
    // Adds the difference to 3 after the run: a side on 5 gets -2, a side on 1 gets +2, and both
    // end level.
    for (Sim::Team* side : {&game->GetAwayTeam(), &game->GetHomeTeam()})
        side->Stat().Add(Sim::TeamStatEnum::pts, 3 - side->Stat().Item(Sim::TeamStatEnum::pts));
    auto battle = Testing::PlayRegularGame(*role_);
    battle->BattleData->myBattleClubId = ConfTeamEnum::NYY;
    battle->BattleData->matchId = EnumValue(ConfMatchEnum::MPB);
    battle->BattleData->scheduleId = 1003101;
    battle->SetGameSim(game);
    return battle;
}

// The day's season screens read the league's divisions and clubs as shipped.
void PopChainTest::PlayRegularGame() {
    Testing::PlayRegularGame(*role_);
    UseShippedTables();
}

void PopChainTest::AddResults(const std::vector<Due>& dues) {
    UseShippedTables();
    std::vector<ConfEventType> types;
    std::vector<ConfEvent> events;
    for (const Due& due : dues) {
        ConfEventType type;
        type.Id = EnumValue(due.type);
        // Two dues of one type share a type row but still get an event row each.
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
    // Makers run after the rows are in place because they look their event up: due 0 gets the row
    // with id 1, matching the ids given above.
    for (std::size_t i = 0; i < dues.size(); ++i)
        FastLink::Result()->SafeAdd(dues[i].make(ConfigManger::Instance().GetEventById(static_cast<int>(i) + 1)));
}

std::vector<std::string> PopChainTest::Tips() { return ShownTips(driver_); }

bool PopChainTest::IsOpen(const std::string& id) {
    // A screen never created and one created but inactive both count as closed.
    Platform::GameObject* found = driver_.Find(id);
    return found != nullptr && found->ActiveSelf();
}

// A season screen's next button spans the screen's width; the others are plain next buttons.
void PopChainTest::Press(const std::string& screenId) {
    const std::string fullWidth = screenId + "/fullScreenNextBtn";
    PressAt(driver_.Find(fullWidth) != nullptr ? fullWidth : screenId + "/nextBtn");
}

void PopChainTest::PressAt(const std::string& path, double thenSeconds) {
    engine_.Frame();
    auto click = driver_.ClickOn(path);
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(click.done) << path << ": " << click.message;
    engine_.Frame();
    if (thenSeconds > 0)
        driver_.Advance(thenSeconds);
}

}  // namespace Pellagon::Testing
