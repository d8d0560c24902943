/*
 * Turns config rows and the loaded role's state into the numbers and decisions that other rules
 * ask for. The longest path is the win rate: IsMyClubWin calls GetMyClubWinRate, which adds a tier
 * term, a base rate and an ability term and clamps the sum. The local helpers that fetch the role,
 * the tier row and the prestige throw when there is none, so their callers use the result without
 * a check. The code keeps no state of its own, but some results use fresh random draws, so asking
 * twice may give two answers.
 */
#include "state/rules/GameUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/rules/MatchUtil.h"
#include "foundation/rules/RulesTexts.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {
namespace {

// With these two limits no game is certain in advance, however uneven the clubs are.
constexpr float MinWinRate = 0.1f;
constexpr float MaxWinRate = 0.9f;
// Half-width of the random swing between clubs of the same tier: 3 points of win rate either way.
constexpr float EqualTierSpread = 0.03f;
constexpr float MaxAbilityLevel = 300;
// Where the lift changes from one curve to the other in AbilityTerm.
constexpr float AbilityKnee = 150;
constexpr float MaxAttrFactor = 0.3f;

// Battle attributes the abilities' weight columns cover.
constexpr std::array<int, 4> PitcherAttributes{0, 1, 2, 4};  // ppw, ctl, mov, endu
constexpr int FirstBatterAttribute = 5;                      // spd
constexpr int LastBatterAttribute = 12;                      // eye

// The reference outlives the local handle, so the role must stay loaded for as long as the caller
// uses it.
Data::RoleData& Role() {
    auto role = FastLink::RoleData();
    if (!role)
        throw std::logic_error("GameUtil: no role is loaded");
    return *role;
}

Data::RoleMiniData& Summary() {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        throw std::logic_error("GameUtil: no role is loaded");
    return *summary;
}

// Throws instead of returning an empty row, which lets callers dereference at once.
ConfRow<ConfTeamTier> TierRow(ConfMatchEnum matchId) {
    ConfRow<ConfTeamTier> row = ConfigManger::Instance().GetConfTeamTierByMatchId(EnumValue(matchId));
    if (!row)
        throw std::runtime_error(fmt::format("GameUtil: ConfTeamTier has no row of competition {}", EnumValue(matchId)));
    return row;
}

float Prestige(ConfTeamEnum club) {
    ConfRow<ConfTeam> row = ConfigManger::Instance().GetConfTeamByID(club);
    if (!row)
        throw std::runtime_error(fmt::format("GameUtil: ConfTeam has no row of club {}", EnumToString(club)));
    return row->PrestigeRatio;
}

// The square root flattens larger gaps: a gap of 1 gives 0.05, a gap of 2 about 0.07, and a
// negative gap the same with a minus sign. Only equal tiers draw a random number.
float TierTerm(int tierGap) {
    if (tierGap == 0)
        return RandUtil::Range(-EqualTierSpread, EqualTierSpread);
    float term = std::sqrt(static_cast<float>(std::abs(tierGap))) * 5 / 100;
    return tierGap > 0 ? term : -term;
}

// The lift of the role's abilities and equipment; the equipment counts less from an average
// level of 300 on (a whole-number quotient).
float AbilityTerm(int avgLevel, int equipAddon, float abilityFactor) {
    // Whole-number division makes this a step: 299 gives 0 and full equipment weight, 300 gives 1
    // and a weight of 0.4.
    int q = avgLevel / static_cast<int>(MaxAbilityLevel);
    float e = (1 - 0.6f * static_cast<float>(q)) * std::pow(static_cast<float>(equipAddon), 0.85f) +
              static_cast<float>(avgLevel);
    if (e <= AbilityKnee)
        return std::pow(e, 0.65f) * abilityFactor / 100;
    // p is the first curve's value at the knee, about 0.26, so both curves meet there without a
    // jump. Above it the lift climbs from p towards 0.4, reached at e = 300, where the quotient is
    // 1; beyond that it keeps growing. All of this is before the league's factor.
    float p = std::pow(AbilityKnee, 0.65f) / 100;
    return (p + std::pow((e - AbilityKnee) / AbilityKnee, 0.6f) * (0.4f - p)) * abilityFactor;
}

// The weight column of the attribute in the duty's list; nullopt when the duty has none for it.
std::optional<int> WeightColumn(int duty, int battleAttri) {
    // The pitcher's attributes have a gap, so the column is the position in the array: attribute 4
    // is column 3. The batter's run without a gap, so a subtraction is enough: 5 is column 0 and
    // 12 is column 7.
    if (duty == static_cast<int>(PlayerDuty::PITCHER)) {
        auto at = std::find(PitcherAttributes.begin(), PitcherAttributes.end(), battleAttri);
        if (at != PitcherAttributes.end())
            return static_cast<int>(at - PitcherAttributes.begin());
    }
    if (duty == static_cast<int>(PlayerDuty::BATTER) && battleAttri >= FirstBatterAttribute &&
        battleAttri <= LastBatterAttribute)
        return battleAttri - FirstBatterAttribute;
    return std::nullopt;
}

// A missing list or one too short for the column counts as weight 0, so incomplete rows contribute
// nothing instead of failing. The column must not be negative.
int Weight(const ConfAbility& ability, int duty, int column) {
    const std::optional<ListInt>& weights =
        duty == static_cast<int>(PlayerDuty::PITCHER) ? ability.PitcerBatttleattrs : ability.BatterBattleattrs;
    if (!weights || column >= weights->Length())
        return 0;
    return (*weights)[column];
}

}  // namespace

// Both ends of a range belong to it. Top is tested first and wins where ranges overlap; a prestige
// in neither range, even one above TopMax, is Low.
GameUtil::TeamTierEnum GameUtil::TeamTier(const ConfTeamTier& confTier, float prestige) {
    if (prestige >= confTier.TopMin && prestige <= confTier.TopMax)
        return TeamTierEnum::Top;
    if (prestige >= confTier.StandardMin && prestige <= confTier.StandardMax)
        return TeamTierEnum::Standard;
    return TeamTierEnum::Low;
}

GameUtil::TeamTierEnum GameUtil::MyClubTier() { return ClubTier(Summary().TeamCode()); }

// Uses the role's current league for any club, so a club of another league is still measured by
// this league's ranges.
GameUtil::TeamTierEnum GameUtil::ClubTier(ConfTeamEnum clubId) {
    return TeamTier(*TierRow(Summary().leagueLevel), Prestige(clubId));
}

// Both clubs are measured with the same row, which keeps the difference meaningful. The enum
// values run from 0 to 2, so the result lies between -2 and 2: Top against Low gives 2.
int GameUtil::MyTeamVsOpponentTier(ConfMatchEnum matchId, ConfTeamEnum myTeam, ConfTeamEnum opponentTeam) {
    ConfRow<ConfTeamTier> row = TierRow(matchId);
    return static_cast<int>(TeamTier(*row, Prestige(myTeam))) - static_cast<int>(TeamTier(*row, Prestige(opponentTeam)));
}

// The competition only decides the tier ranges; the base rate and the ability factor come from the
// role's league. For example, a tier gap of 1 (0.05), a base of 0.5 and an ability term of 0.4 add
// up to 0.95, which is clamped to 0.9.
float GameUtil::GetMyClubWinRate(ConfMatchEnum matchId, ConfTeamEnum opponentTeamCode) {
    Data::RoleMiniData& summary = Summary();
    Data::RoleData& role = Role();
    float tierTerm = TierTerm(MyTeamVsOpponentTier(matchId, summary.TeamCode(), opponentTeamCode));
    // A difference of calendar years, not of full years played; together with the league it
    // selects the factor row.
    int yearsInLeague = role.today.Year() - role.GetEnterLeagueYear(summary.leagueLevel);
    ConfRow<ConfBattleWLFactor> factor =
        ConfigManger::Instance().GetConfBattleWLFactorById(EnumValue(summary.leagueLevel), yearsInLeague);
    if (!factor)
        throw std::runtime_error(fmt::format("GameUtil: ConfBattleWLFactor has no row of league {}",
                                             EnumToString(summary.leagueLevel)));
    float abilityTerm = AbilityTerm(StatePorts::AbilityMgr.Get()->GetAvgLevel(),
                                    StatePorts::EquipMgr.Get()->GetAllEquipAbilityAddon(), factor->AbilityFactor);
    // An injury halves only the role's own share; with the numbers above, 0.4 becomes 0.2 and the
    // rate 0.75. The tier term and the base rate stay whole.
    if (summary.IsInjured())
        abilityTerm /= 2;
    return std::clamp(tierTerm + factor->BaseWinRatio + abilityTerm, MinWinRate, MaxWinRate);
}

// Compares the rate with a fresh draw between 0 and 1, so a rate of 0.7 wins about seven times in
// ten. Call it once per game and keep the answer, since another call draws again.
bool GameUtil::IsMyClubWin(ConfMatchEnum matchId, ConfTeamEnum opponentTeamCode) {
    return GetMyClubWinRate(matchId, opponentTeamCode) >= RandUtil::Range(0.0f, 1.0f);
}

// Injury is tested first and overrules the competition. Membership is looked up only for a
// national match, so only that case needs a loaded role.
bool GameUtil::IsAllowDraw(bool userInjury, ConfMatchEnum matchId) {
    if (userInjury)
        return false;
    if (MatchUtil::IsLeagueMatch(matchId))
        return true;
    if (NationalUtil::IsNationalMatch(matchId)) {
        return LoadedRole::IsNationalMember(Role().today);
    }
    return false;
}

RoleStatus GameUtil::RoleStatusState(int statusValue) {
    // The band edges are single-precision values compared as doubles: 0.8f lies just above 0.8.
    double x = static_cast<float>(statusValue) / 100.0f;
    // The same rounding decides the lower edge: 60 / 100 as a float lies just above 0.6 and is
    // NORMAL, while 59 is BAD.
    if (x < 0.6)
        return RoleStatus::BAD;
    if (x <= 0.8)
        return RoleStatus::NORMAL;
    return RoleStatus::GOOD;
}

// Each value lies inside its own band, so RoleStatusState turns it back into the same status: 75
// is NORMAL, 100 GOOD, 50 BAD.
int GameUtil::Status2Value(RoleStatus status) {
    switch (status) {
    case RoleStatus::NORMAL: return 75;
    case RoleStatus::GOOD: return 100;
    case RoleStatus::BAD: return 50;
    }
    throw std::out_of_range(fmt::format(RulesTexts::StatusOutOfRange, static_cast<int>(status)));
}

PlayerAbsenceReason GameUtil::CheckPlayerOccupySP(bool injury, int, int, int statusValue) {
    if (injury)
        return PlayerAbsenceReason::Injured;
    // The random number is drawn only for a BAD condition; the other bands return None without
    // using one.
    if (RoleStatusState(statusValue) == RoleStatus::BAD && RandUtil::Range(0, 100) < 50)
        return PlayerAbsenceReason::NotGoodStatus;
    return PlayerAbsenceReason::None;
}

ConfRow<ConfTimeline> GameUtil::GetTimelineByEvent(ConfEventTypeEnum evtId) {
    ConfigManger& config = ConfigManger::Instance();
    ConfRow<ConfEvent> event = config.GetEventByType(evtId);
    // An event type without a row ends here with nullptr, before its Id would be read.
    return event ? config.GetTimelineByEventId(event->Id) : nullptr;
}

// The digit after the whole innings counts thirds and is only ever 1 or 2 for positive outs, so
// the text must not be read back as a decimal number.
std::string GameUtil::Outs2IpFormat(int outs) {
    std::string text = std::to_string(outs / 3);
    if (outs % 3 != 0)
        return text + fmt::format(fmt::runtime(RulesTexts::InningsThirdsFormat), outs % 3);
    return text + std::string(RulesTexts::InningsWholeSuffix);
}

// Runs per nine innings: 3 runs in 18 outs are 27 / 6 = 4.5. Zero outs give 0 even when runs were
// allowed, which avoids a division by zero.
float GameUtil::era(int outs, float er) {
    if (outs == 0)
        return 0;
    return er * 9 / (static_cast<float>(outs) / 3);
}

// 3 hits in 10 at-bats give 0.3; without an at-bat the answer is 0.
float GameUtil::avg(int hits, int ab) {
    if (ab == 0)
        return 0;
    return static_cast<float>(hits) / static_cast<float>(ab);
}

ConfPitchBallEnum GameUtil::RandPitchBall() {
    static constexpr std::array<ConfPitchBallEnum, 6> pitches{ConfPitchBallEnum::CB, ConfPitchBallEnum::CH,
                                                              ConfPitchBallEnum::CT, ConfPitchBallEnum::FOUR,
                                                              ConfPitchBallEnum::SL, ConfPitchBallEnum::SNK};
    // The bound is the array's size, so a pitch added to the list joins the draw by itself.
    return pitches[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(pitches.size())))];
}

ConfArmorEnum GameUtil::RandBat() {
    static constexpr std::array<ConfArmorEnum, 3> bats{ConfArmorEnum::BAT_SPEED, ConfArmorEnum::BAT_HEAVY,
                                                       ConfArmorEnum::BAT_CONTROL};
    return bats[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(bats.size())))];
}

// Works in two passes because a share needs the sum of all weights, which is known only after
// every ability was visited. An attribute without a column for the role's duty gives 0 at once.
float GameUtil::CalcAbilityToBattleAttrFactor(int battleAttri) {
    int duty = Summary().duty;
    std::optional<int> column = WeightColumn(duty, battleAttri);
    if (!column)
        return 0;
    std::vector<std::pair<int, int>> weightAndLevel;
    int sum = 0;
    for (const UserAbility& ability : Role().GetAbilityList()) {
        ConfRow<ConfAbility> row = ConfigManger::Instance().GetConfAbilityById(ability.Id);
        // An ability without a config row weighs 0: it stays in the list but changes neither the
        // sum nor the total.
        int weight = row ? Weight(*row, duty, *column) : 0;
        sum += weight;
        weightAndLevel.emplace_back(weight, ability.Level);
    }
    float total = 0;
    for (const auto& [weight, level] : weightAndLevel) {
        // Whole-number division: weights 10 and 0 give shares 1 and 0, while 6 and 4 both give 0.
        // The test for a sum of 0 prevents a division by zero when no ability carries the
        // attribute.
        int share = sum == 0 ? 0 : weight / sum;
        // An ability without experience reads as level 0: it lifts nothing (no root of a negative).
        total += static_cast<float>(share) * MaxAttrFactor *
                 std::sqrt(static_cast<float>(std::max(level - 1, 0)) / (MaxAbilityLevel - 1));
    }
    // Level 1 lifts nothing and level 300 exactly 0.3, so the upper limit matters for levels above
    // 300.
    return std::clamp(total, 0.0f, MaxAttrFactor);
}

ConfRow<ConfTeamCoach> GameUtil::GetMyCoach() {
    ConfigManger& config = ConfigManger::Instance();
    int coachId = Role().coachId;
    // A coach id of 0 means that the role has no coach of its own. Any other id is final: if it
    // has no row, the club's coach is not tried.
    if (coachId != 0)
        return config.GetConfTeamCoachById(coachId);
    return config.GetConfTeamCoachByTeamCode(Summary().TeamCode());
}

// The work is done behind a port, so this code needs no knowledge of the managers themselves.
void GameUtil::ClearAllManager() { StatePorts::ManagerReset.Get()->ClearAllManagers(); }

OrderedMap<int, int> GameUtil::GetKvPairs(std::string_view value, std::string_view spliter1,
                                          std::string_view spliter2) {
    return Utility::GetKeyValuePairs(value, spliter1, spliter2);
}

}  // namespace Pellagon
