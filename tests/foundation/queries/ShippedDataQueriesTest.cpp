// Every query over the shipped tables with the keys the game asks: what a career needs is there.
#include "fakes/FoundationFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfConst.h"
#include "foundation/config/ConfigFixtures.h"
#include "foundation/config/ConfigLogCapture.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/extensions/ConfAbilityExtensions.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/config/extensions/ConfHonorExtensions.h"
#include "foundation/config/extensions/ConfMBPGroupExtensions.h"
#include "foundation/config/extensions/ConfMainTextMsgExtensions.h"
#include "foundation/config/extensions/ConfMatchExtensions.h"
#include "foundation/config/extensions/ConfMiscRewardEnumExtensions.h"
#include "foundation/config/extensions/ConfArmorEnumExtensions.h"
#include "foundation/config/extensions/ConfPitchBallEnumExtensions.h"
#include "foundation/config/extensions/ConfRandomEventExtensions.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/config/records/ConfPrestige.h"
#include "foundation/config/records/ConfTimeline.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace Pellagon {
namespace {

// The key steps whose texts a played game shows.
PELLAGON_NAMED_ENUM(ShownKeyStep, (Single, 0), (Double), (Triple), (HomeRun), (StolenBase), (GroundOut), (FlyOut),
                    (FoulOut), (DoublePlay), (NormalWalk), (IntentionalWalk), (HitByPitchWalk), (StrikeOut), (Runs),
                    (Sub))

constexpr ConfMatchEnum Leagues[] = {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB};

// Runs the queries against the real tables, loaded once and shared by all tests through the
// ConfigManger singleton. The log capture is made anew for each test and after the load, so it
// holds only what that test's own queries report. Several queries answer a gap with a default and
// a logged error, which is why most tests end by asking that the log is free of errors.
class ShippedDataQueriesTest : public ::testing::Test {
protected:
    // The start-up load, once for the suite: one table per frame, as the game does it.
    static void SetUpTestSuite() {
        // Kept in a static member, because the resources must stay in place for the whole suite
        // and not just for this function.
        resources = std::make_unique<Testing::ConfigResources>(Platform::AppPaths::SourceDir() / "resources");
        // The engine is needed only to run the loading routine and ends with this function; the
        // tables stay in ConfigManger.
        Platform::Engine engine;
        AutoLoadConf& loader = engine.ActiveScene().CreateObject("loader").AddComponent<AutoLoadConf>();
        loader.StartRoutine(loader.LoadConf());
        // Stops as soon as the routine is done. The limit of 100 frames keeps a load that never
        // finishes from hanging the suite; queries on tables still unloaded would then throw.
        for (int frame = 0; frame < 100 && engine.Routines().Count() > 0; ++frame)
            engine.Frame();
    }
    // Lets go of the resources when the suite ends instead of at program exit.
    static void TearDownTestSuite() { resources.reset(); }

    static inline std::unique_ptr<Testing::ConfigResources> resources;
    Testing::ConfigLogCapture log;
    // Without a role, the sorted division query puts no club first and only sorts.
    Testing::ScopedFill<Testing::FakeLoadedRole> role{FoundationPorts::LoadedRole};  // no role is loaded
    ConfigManger& manager = ConfigManger::Instance();
};

TEST_F(ShippedDataQueriesTest, EveryClubHasItsRowPlayersDivisionAndCoach) {
    // Walks the enum and not the table, so a club the code knows but the table lacks is found.
    for (const auto& [team, name] : EnumEntries<ConfTeamEnum>()) {
        if (team == ConfTeamEnum::NONE)
            continue;
        ConfRow<ConfTeam> row = manager.GetConfTeamByID(team);
        // An assertion that ends the test, because the row is read through this pointer further
        // down.
        ASSERT_NE(row, nullptr) << name;
        EXPECT_FALSE(ConfClubExtensions::FullName(team).empty()) << name;
        EXPECT_GE(manager.GetConfPlayerListByTeam(team).size(), 9u) << name << ": a line-up";
        EXPECT_NE(ConfClubExtensions::DivisionConfig(team), nullptr) << name;
        const auto sorted = manager.GetConfTeamsByDivSorted(row->MatchId, row->Division);
        EXPECT_LE(sorted.size(), 15u) << name << ": a schedule template pairs at most 15 clubs";
        // League ids run up to MPB's 1003 and tournament ids such as 2002 lie above it, so
        // national teams are not asked for a coach or a tier.
        if (row->MatchId <= EnumValue(ConfMatchEnum::MPB)) {
            EXPECT_NE(manager.GetConfTeamCoachByTeamCode(team), nullptr) << name;
            EXPECT_NE(manager.GetConfTeamTierByMatchId(row->MatchId), nullptr) << name;
        }
        if (row->MatchId == EnumValue(ConfMatchEnum::MiPB)) {
            // An unmapped club gives NONE, which has no row, so the null check also catches a gap
            // in the mapping.
            ConfRow<ConfTeam> parent = manager.GetConfTeamByID(manager.GetMPBTeamByMiPBTeam(team));
            ASSERT_NE(parent, nullptr) << name;
            EXPECT_EQ(parent->MatchId, EnumValue(ConfMatchEnum::MPB)) << name;
        }
        if (row->MatchId == EnumValue(ConfMatchEnum::MPB)) {
            EXPECT_FALSE(ConfMBPGroupExtensions::Name(static_cast<ConfMPBGroupEnum>(row->Group)).empty()) << name;
        }
    }
    // A club without a country row would still pass here, since the answer falls back to US; the
    // error logged by that fallback fails the check at the end of the test.
    for (const ConfRow<ConfTeam>& team : manager.GetWbcTeams())
        EXPECT_TRUE(EnumIsDefined(ConfClubExtensions::Country(static_cast<ConfTeamEnum>(team->Id)))) << team->Code;
    // The roster is a list of names in code, so each must parse as a club and belong to the CLB
    // league.
    for (const std::string& club : ConfConst::CREATE_TEAMS_ROSTER)
        EXPECT_EQ(manager.GetConfTeamByCode(EnumParse<ConfTeamEnum>(club))->MatchId, EnumValue(ConfMatchEnum::CLB)) << club;
    EXPECT_EQ(manager.GetCLBTeams().size() + manager.GetMiPBTeams().size() + manager.GetMPBTeams().size(), 120u);
    EXPECT_FALSE(manager.GetConfCountriesForCreateRole().empty());
    // Comes last so that it covers all the queries above. The first error is read only when the
    // check fails, so front is never called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ShippedDataQueriesTest, EveryLeagueHasContractsGoalsFactorsAndSchedules) {
    for (ConfMatchEnum league : Leagues) {
        const std::string name = EnumToString(league);
        // Fifteen ranks match the largest division that the schedules can pair.
        for (int rank = 1; rank <= 15; ++rank) {
            ConfRow<ConfContract> contract = manager.GetConfContractBy(league, rank);
            ASSERT_NE(contract, nullptr) << name << " rank " << rank;
            EXPECT_EQ(contract->MatchId, EnumValue(league));
            // Being given a contract is not enough: its own range must hold the rank. Ranks may be
            // empty and is tested before it is used.
            EXPECT_TRUE(contract->Ranks && contract->Ranks->IsInRange(rank)) << name << " rank " << rank;
        }
        for (PlayerDuty duty : {PlayerDuty::PITCHER, PlayerDuty::BATTER})
            EXPECT_FALSE(manager.GetConfPersonalGoalsByMatchId(EnumValue(league), duty).empty()) << name;
        // Year 0 is enough, because later years fall back to the league's last row once there is
        // one.
        EXPECT_NE(manager.GetConfBattleWLFactorById(EnumValue(league), 0), nullptr) << name;
        EXPECT_FALSE(manager.GetConfMatchDivisions(league).empty()) << name;
        EXPECT_FALSE(manager.GetAllConfMVPNpc(league).empty()) << name;
        EXPECT_FALSE(ConfMatchExtensions::Name(league).empty()) << name;
        // The leagues are asked for stages 1 and 2, the tournaments below for stage 1 only.
        for (int stage : {1, 2}) {
            EXPECT_FALSE(manager.GetConfSchedulesByMatchId(EnumValue(league), stage).empty()) << name << " stage " << stage;
            EXPECT_GT(manager.GetHpCost(EnumValue(league), stage), 0) << name << " stage " << stage;
        }
        // A season's club target is set when the regular season starts.
        EXPECT_FALSE(manager.GetAllConfClubTargetByMatch(EnumValue(league), 1).empty()) << name;
    }
    for (ConfMatchEnum tournament : {ConfMatchEnum::CBC, ConfMatchEnum::WBC}) {
        EXPECT_FALSE(manager.GetConfSchedulesByMatchId(EnumValue(tournament), 1).empty()) << EnumToString(tournament);
        EXPECT_GT(manager.GetHpCost(EnumValue(tournament), 1), 0) << EnumToString(tournament);
    }
    EXPECT_NE(manager.GetKpiConfPersonalGoal(), nullptr);
    // The exact number matters: a table with too few rows would give a shorter list.
    EXPECT_EQ(manager.GetRandConfDraftNpcList(ConfConst::CLUB_INVITE_COUNT).size(),
              static_cast<std::size_t>(ConfConst::CLUB_INVITE_COUNT));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ShippedDataQueriesTest, EveryCareerAgeHasItsCoolDownAndEveryTimelineEntryItsEvent) {
    const int maxAge = manager.GetMaxAge();
    EXPECT_GT(maxAge, ConfConst::USER_BEGIN_AGE);
    // The highest age is included, so a table that stops one year early fails.
    for (int age = ConfConst::USER_BEGIN_AGE; age <= maxAge; ++age) {
        EXPECT_NE(manager.GetConfMatchCDByAge(age), nullptr) << age;
        EXPECT_NE(manager.GetConfAgeByAge(age), nullptr) << age;
    }
    // The empty word list matches any warning, so none at all may have come from the age queries
    // above.
    EXPECT_FALSE(log.Logged("warning: ", {}));
    // Follows the chain from timeline entry to event to event type, so a broken link is reported
    // at the step where it breaks.
    for (const ConfRow<ConfTimeline>& entry : manager.GetAllTimeline()) {
        ConfRow<ConfEvent> event = manager.GetEventById(entry->EventId);
        ASSERT_NE(event, nullptr) << "timeline " << entry->Id;
        EXPECT_NE(manager.GetConfEventTypeById(static_cast<ConfEventTypeEnum>(event->EventTypeId)), nullptr) << event->Id;
    }
    EXPECT_NE(manager.GetEventByType(ConfEventTypeEnum::LeagueStart), nullptr);
    EXPECT_NE(manager.GetEventByType(ConfEventTypeEnum::OpeningDay), nullptr);
    EXPECT_FALSE(manager.GetTimelineIn7Days(2025, 2, 25, 400).empty());
    // Only the steps listed in ShownKeyStep are required to have a row.
    for (const auto& [step, name] : EnumEntries<ShownKeyStep>())
        EXPECT_NE(manager.GetConfPlayStepById(step), nullptr) << name;
}

TEST_F(ShippedDataQueriesTest, EveryDutyHasItsAbilitiesRatingsAxesAndBonuses) {
    constexpr int Positions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Every one of the 36 pairs of three leagues and twelve positions needs its own answer.
    for (ConfMatchEnum league : Leagues)
        for (int pos : Positions)
            EXPECT_NE(manager.GetConfMyAbility(pos, league), nullptr) << EnumToString(league) << " position " << pos;
    for (PlayerDuty duty : {PlayerDuty::PITCHER, PlayerDuty::BATTER}) {
        const auto abilities = manager.GetAllConfAbility(duty);
        EXPECT_FALSE(abilities.empty()) << EnumToString(duty);
        for (const ConfRow<ConfAbility>& ability : abilities)
            EXPECT_FALSE(ConfAbilityExtensions::Name(static_cast<ConfAbilityEnum>(ability->Id)).empty());
        // Six axes per duty agree with the six values that a role's radar holds.
        EXPECT_EQ(manager.GetAllHexagonTypes(duty).size(), 6u) << EnumToString(duty);
        EXPECT_EQ(manager.GetAllConfClubPlayerBonus(duty).size(), 6u) << EnumToString(duty);
    }
    EXPECT_NE(manager.GetConfBasePropByReborn(0), nullptr);
    // Only the two ends of the level range are checked here, level 1 and the highest.
    EXPECT_NE(manager.GetConfAbilityLevelByLevel(1), nullptr);
    EXPECT_NE(manager.GetConfAbilityLevelByLevel(ConfConst::MAX_ABILITY_LEVEL), nullptr);
}

TEST_F(ShippedDataQueriesTest, EveryEquipmentKindAndPitchTypeHasItsLevelsAndBats) {
    for (ConfArmorEnum kind : {ConfArmorEnum::BAT, ConfArmorEnum::SHOES, ConfArmorEnum::GLOVE, ConfArmorEnum::GUARD,
                               ConfArmorEnum::BALL}) {
        EXPECT_GT(manager.GetArmorMaxLevel(kind), 0) << EnumToString(kind);
        EXPECT_TRUE(ConfArmorEnumExtensions::Name(kind).has_value()) << EnumToString(kind);
    }
    std::set<ConfArmorEnum> badBats;
    for (const auto& [pitch, name] : EnumEntries<ConfPitchBallEnum>()) {
        EXPECT_TRUE(ConfPitchBallEnumExtensions::Name(pitch).has_value()) << name;
        // Gathers the bad bats over all pitch types; the check after the loop wants more than one,
        // so the choice may not be the same bat for every pitch.
        badBats.insert(manager.SelectBadBat(pitch));
        for (ConfArmorEnum bat : {ConfArmorEnum::BAT_SPEED, ConfArmorEnum::BAT_HEAVY, ConfArmorEnum::BAT_CONTROL}) {
            // The value of a bat against a pitch can only be -1, 0 or 1.
            const int value = manager.Bat2PitchType(bat, pitch);
            EXPECT_TRUE(value >= -1 && value <= 1) << name << " " << EnumToString(bat);
        }
        EXPECT_NE(manager.GetConfPitchBallById(pitch), nullptr) << name;
    }
    EXPECT_GT(badBats.size(), 1u);
    // Ties two queries together: the pitch chosen as bad for a bat must carry the value 1 for that
    // same bat.
    for (ConfArmorEnum bat : {ConfArmorEnum::BAT_SPEED, ConfArmorEnum::BAT_HEAVY, ConfArmorEnum::BAT_CONTROL})
        EXPECT_EQ(manager.Bat2PitchType(bat, manager.SelectBadPitchType(bat)), 1) << EnumToString(bat);
    // Each level must lie between the first and final level of its own grade, which holds whatever
    // the order of the rows.
    for (const ConfRow<ConfPitchBallLevel>& level : manager.GetTable<ConfPitchBallLevel>()->GetList()) {
        EXPECT_LE(manager.GetConfPitchBallFirstLevel(level->Grade), level->Level);
        EXPECT_GE(manager.GetConfPitchBallFinalLevel(level->Grade), level->Level);
    }
}

TEST_F(ShippedDataQueriesTest, MessagesShopAndRewardsAnswerEveryKey) {
    for (const auto& [type, name] : EnumEntries<ConfMainMsgTypeEnum>()) {
        EXPECT_NE(manager.GetConfMainMsgTypeById(type), nullptr) << name;
        // Null is a fair answer for a type without a template that holds at -1; what must not
        // happen is an exception.
        EXPECT_NO_THROW(manager.GetConfMainMsg(type, -1)) << name;
        EXPECT_NO_THROW(manager.GetAllBattleMsg(type, 1, true)) << name;
    }
    // This type does need a template that accepts -1.
    EXPECT_NE(manager.GetConfMainMsg(ConfMainMsgTypeEnum::MSG_BATTLE_MVP_BATTER, -1), nullptr);
    for (const auto& [id, name] : EnumEntries<ConfMainTextMsgEnum>())
        EXPECT_FALSE(ConfMainTextMsgExtensions::Content(id).empty()) << name;
    for (const auto& [id, name] : EnumEntries<ConfMiscRewardEnum>())
        EXPECT_FALSE(ConfMiscRewardEnumExtensions::Rewards(id).empty()) << name;
    for (const auto& [id, name] : EnumEntries<ConfHonorEnum>())
        EXPECT_FALSE(ConfHonorExtensions::Name(id).empty()) << name;
    for (const auto& [id, name] : EnumEntries<ConfCountryEnum>())
        EXPECT_NE(ConfCountryExtensions::Config(id), nullptr) << name;
    // Every event needs at least one choice.
    for (const ConfRow<ConfRandomEvent>& event : manager.GetTable<ConfRandomEvent>()->GetList())
        EXPECT_FALSE(ConfRandomEventExtensions::ChooseList(*event).empty()) << event->Id;

    // The draw is random and reorders its table, so it is repeated: three offers must come out
    // from whatever order the last draw left.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(manager.Get3ConfShopDaily().size(), 3u);
    int left = 0;
    // Compares the pointers, so a prestige of 0 must give the table's first row itself and not an
    // equal copy.
    EXPECT_EQ(manager.FindCurrentConfPrestige(0, left), manager.GetTable<ConfPrestige>()->GetList().front());
    EXPECT_FALSE(manager.GetAllConf7Days().empty());
    EXPECT_FALSE(manager.GetConfBoxRewardListByBoxId(GameConst::BOX_ID).empty());
    // These ids are fixed in code, so a row removed from the exchange or shop table would show up
    // here.
    for (int exchange : GameConst::SPONSOR_EXCHANGE_IDS)
        EXPECT_NE(manager.GetConfExchangeById(exchange), nullptr) << exchange;
    for (int exchange : GameConst::LUCKYBALL_EXCHANGE_IDS)
        EXPECT_NE(manager.GetConfExchangeById(exchange), nullptr) << exchange;
    for (int offer : GameConst::DIAMOND_ITEM_IDS)
        EXPECT_NE(manager.GetConfShopById(offer), nullptr) << offer;
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace Pellagon
