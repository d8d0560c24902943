// The invitation, letter and national results: opening one and a steady frame once its
// animations have played.
#include "ScreenBench.h"
#include "career/popups/PopProperties.h"
#include "state/MatchSchedule.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

#include <vector>

namespace {

using namespace Pellagon;
using Properties = Bench::ScreenRecord;

// Every group full and every stage drawn, so that every row of the screen is filled.
Properties FullWBC() {
    WBCMatch match(ConfMatchEnum::WBC, 1, 0);
    // Counts on through the enum from W_JPN without restarting, so each group begins where the one
    // before ended and no team appears twice. The enum values from there on must be consecutive.
    int team = EnumValue(ConfTeamEnum::W_JPN);
    for (int g = 1; g <= WBCMatch::GroupCount; ++g) {
        WBCGroup group;
        std::vector<ConfTeamEnum> teams(WBCGroup::Size);
        for (ConfTeamEnum& side : teams)
            side = static_cast<ConfTeamEnum>(team++);
        group.SetTeams(teams);
        group.Group = g;
        match.groupList.push_back(group);
    }
    const WBCVs pairing{ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA, 1, 0};
    // One pairing fills every slot, two lists of two, then two semi-finals and a final: the rows
    // need content, not a bracket that adds up.
    match.singleKnockouts = {{pairing, pairing}, {pairing, pairing}};
    match.semiFinalVsList = {pairing, pairing};
    match.finalVsList = {pairing};
    return PopPanelProperties::Wrap(std::make_shared<WBCResultUIProperties>(nullptr, match));
}

// Only round 1 has pairings and results, one game decided 4-1 and one level at 2-2. The four
// schedules, ids 2001101 to 2001104, fall on 1 to 4 March 2030.
Properties RoundOneCBC() {
    using enum ConfTeamEnum;
    CBCMatch match(ConfMatchEnum::CBC, 1, 0);
    match.groupStageVsList.Set(1, {CBCVS{Z_AMERICA, Z_ASIA}, CBCVS{Z_EUROPE, Z_OTHERREGION}});
    match.roundScoreDict.Set(1, {CBCVS{Z_AMERICA, Z_ASIA, 4, 1}, CBCVS{Z_EUROPE, Z_OTHERREGION, 2, 2}});
    for (int round = 1; round <= 4; ++round)
        match._schedules.push_back(std::make_shared<MatchSchedule>(
            MatchSchedule().Init(2001100 + round, Date(2030, 3, round), Date(2030, 3, round), MatchScheduleState::INIT)));
    return PopPanelProperties::Wrap(std::make_shared<CBCResultUIProperties>(nullptr, match, 2030, Z_AMERICA));
}

const std::vector<Bench::ScreenCase>& Cases() {
    // Holds functions rather than finished records, so building the table creates no match data.
    // The order matters, as the benchmarks pick a case by its index.
    static const std::vector<Bench::ScreenCase> cases = {
        {"MPBInviteUI", [] { return PopPanelProperties::Wrap(std::make_shared<MPBInviteUIProperties>()); }, 3},
        {"NationalInviteUI",
         [] { return PopPanelProperties::Wrap(std::make_shared<NationalInviteUIProperties>(ConfMatchEnum::WBC)); }, 3},
        {"WBCResultUI", FullWBC, 3},
        {"CBCResultUI", RoundOneCBC, 3},
    };
    return cases;
}

void BM_OpenNationalScreen(benchmark::State& state) { Bench::TimeOpening(state, Cases()[std::size_t(state.range(0))]); }
// The range includes both ends, giving one run for each of the four cases. The index is not
// checked, so this range and the one below must change along with the table.
BENCHMARK(BM_OpenNationalScreen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_NationalScreenSteadyFrame(benchmark::State& state) {
    Bench::TimeSteadyFrame(state, Cases()[std::size_t(state.range(0))]);
}
BENCHMARK(BM_NationalScreenSteadyFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
