/*
 * Builds the CBC result screen from a tournament: one line per group round, a points table per
 * side, and the final. Build walks the group schedules once, adding each round's games to the
 * sides' tallies while it makes that round's line. The table then joins those tallies with the
 * win-loss records kept by the match. The last schedule is taken as the final and stays out of the
 * group rounds.
 */
#include "career/CareerTexts.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/rules/NationalUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellagon {
namespace {

using DTOs::CBCResultUIPointItemDto;
using DTOs::CBCResultUIScheduleItemDto;
using DTOs::CBCResultUIScheduleLineItemDto;

// One side's running totals over the group rounds; net is runs scored less runs allowed.
struct Tally {
    int points = 0;
    int net = 0;
};

// Gives 0 when the schedule has no config row, and Build passes that 0 on to the round lookups.
int RoundOf(const MatchSchedule& schedule) {
    ConfRow<ConfSchedule> row = schedule.CfgSchedule();
    return row ? row->Round : 0;
}

// The side's first away game and then its first home game of the round count, 3 points a win.
void CountRound(const std::vector<CBCVS>& games, ConfTeamEnum side, Tally& tally) {
    auto away = std::find_if(games.begin(), games.end(), [side](const CBCVS& vs) { return vs.AwayTeam == side; });
    if (away != games.end()) {
        // Winning 5 to 3 away adds 2 to net and 3 points; losing 2 to 4 at home then takes 2 off
        // net and adds no points, leaving net 0 and 3 points. A level score adds nothing.
        tally.net += away->AwayScore - away->HomeScore;
        tally.points += away->AwayScore > away->HomeScore ? 3 : 0;
    }
    auto home = std::find_if(games.begin(), games.end(), [side](const CBCVS& vs) { return vs.HomeTeam == side; });
    if (home != games.end()) {
        tally.net += home->HomeScore - home->AwayScore;
        tally.points += home->HomeScore > home->AwayScore ? 3 : 0;
    }
}

// The two scores are looked up separately, by away side and by home side. A score that is not
// found stays -1, and the item's first flag is set from the away score alone. games may be null
// for a round without results.
CBCResultUIScheduleItemDto Pairing(const CBCVS& vs, const std::vector<CBCVS>* games, ConfTeamEnum userSide) {
    int awayNum = -1;
    int homeNum = -1;
    if (games && !games->empty()) {
        auto away = std::find_if(games->begin(), games->end(), [&](const CBCVS& g) { return g.AwayTeam == vs.AwayTeam; });
        auto home = std::find_if(games->begin(), games->end(), [&](const CBCVS& g) { return g.HomeTeam == vs.HomeTeam; });
        awayNum = away != games->end() ? away->AwayScore : -1;
        homeNum = home != games->end() ? home->HomeScore : -1;
    }
    CBCResultUIScheduleItemDto item;
    item.SetData(awayNum != -1, vs.AwayTeam, awayNum, vs.AwayTeam == userSide, vs.HomeTeam, homeNum,
                 vs.HomeTeam == userSide);
    return item;
}

}  // namespace

// Takes the tournament, year and national side from the current role. Without a role or a CBC
// match in play it logs an error and leaves Data unbuilt.
CBCResultUIProperties::CBCResultUIProperties(std::shared_ptr<BattleResult> result)
    : BattlePopProperties(std::move(result)) {
    const auto role = FastLink::RoleData();
    auto match = role ? std::dynamic_pointer_cast<CBCMatch>(role->matchData().GetPlayingCBCMatch()) : nullptr;
    if (!match) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogNoPlayingTournament, "CBCResultUIProperties", "CBC"));
        return;
    }
    Build(*match, role->today.Year(), role->NationalTeamCode);
}

// The caller supplies everything here, so this path does not depend on the current role.
CBCResultUIProperties::CBCResultUIProperties(std::shared_ptr<BattleResult> result, const CBCMatch& match, int year,
                                             ConfTeamEnum userSide)
    : BattlePopProperties(std::move(result)) {
    Build(match, year, userSide);
}

void CBCResultUIProperties::Build(const CBCMatch& match, int year, ConfTeamEnum userSide) {
    const auto& sides = NationalUtil::GetCBCTeamList();
    // The empty case is tested first because the size is unsigned and 0 - 1 would wrap to a huge
    // count. Four schedules give three group rounds.
    const std::size_t groupRounds = match._schedules.empty() ? 0 : match._schedules.size() - 1;
    // Tallies share their index with sides, so both must keep the same order down to the points
    // table.
    std::vector<Tally> tallies(sides.size());
    std::vector<CBCResultUIScheduleLineItemDto> lines;
    for (std::size_t i = 0; i < groupRounds; ++i) {
        const MatchSchedule& schedule = *match._schedules[i];
        const int round = RoundOf(schedule);
        const std::vector<CBCVS>* games = match.GetRoundResult(round);
        // A round without results adds nothing to the tallies but still gets its line, with
        // pairings shown unscored.
        if (games)
            for (std::size_t s = 0; s < sides.size(); ++s)
                CountRound(*games, sides[s], tallies[s]);

        CBCResultUIScheduleLineItemDto& line = lines.emplace_back();
        std::vector<CBCVS> pairings = match.GetGroupStageVsList(round);
        CBCResultUIScheduleItemDto left;
        CBCResultUIScheduleItemDto right;
        // Any other number of pairings leaves both halves of the line blank.
        if (pairings.size() == 2) {
            // Sorting by the away side's enum value makes left and right independent of the order
            // in which the pairings arrive.
            std::stable_sort(pairings.begin(), pairings.end(),
                             [](const CBCVS& a, const CBCVS& b) { return EnumValue(a.AwayTeam) < EnumValue(b.AwayTeam); });
            left = Pairing(pairings[0], games, userSide);
            right = Pairing(pairings[1], games, userSide);
        }
        line.SetData(schedule.startDate, left, right);
    }

    std::vector<CBCResultUIPointItemDto> points;
    for (std::size_t s = 0; s < sides.size(); ++s) {
        int wins = 0;
        int losses = 0;
        // A side without a record is shown with 0 wins and 0 losses.
        if (const CBCMatch::GroupRecord* record = match.GetCBCGroupWL().Find(sides[s])) {
            wins = std::get<0>(*record);
            losses = std::get<1>(*record);
        }
        points.emplace_back().SetData(sides[s], wins, losses, tallies[s].net, tallies[s].points, sides[s] == userSide);
    }

    const CBCVS& final = match.GetFinalVs();
    // An away score of -1 marks the final as not played; both scores are then passed as 0, with
    // the flag telling that apart from a real 0.
    const bool scored = final.AwayScore != -1;
    CBCResultUIScheduleItemDto finalItem;
    finalItem.SetData(scored, final.AwayTeam, scored ? final.AwayScore : 0, final.AwayTeam == userSide, final.HomeTeam,
                      scored ? final.HomeScore : 0, final.HomeTeam == userSide);
    const Date finalDate = match._schedules.empty() ? Date() : match._schedules.back()->startDate;
    Data.SetData(std::to_string(year), std::move(points), std::move(lines), finalItem, finalDate);
}

}  // namespace Pellagon
