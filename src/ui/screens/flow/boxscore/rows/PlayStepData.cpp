/*
 * Builds the two kinds of key-play row. What tells them apart is the half: a header sets it, a
 * step leaves it at None, and IsHeaderItem() tests exactly that.
 */
#include "ui/screens/flow/boxscore/rows/PlayStepData.h"

namespace Pellagon {

// The half must not be None, or the row would count as a step despite its header height.
PlayStepData PlayStepData::Header(ConfTeamEnum away, ConfTeamEnum home, int inning, Sim::InningHalf half) {
    PlayStepData row;
    row.ItemHeight = HeaderHeight;
    row.AwayTeamCode = away;
    row.HomeTeamCode = home;
    row.Inning = inning;
    row.half = half;
    return row;
}

// ItemHeight keeps its default of 180. The bases and texts are taken by value and moved into the
// row.
PlayStepData PlayStepData::Step(ConfTeamEnum away, ConfTeamEnum home, Sim::KeyStepType type, int strikes, int balls,
                                int outs, std::vector<int> bases, std::string name, std::string detail) {
    PlayStepData row;
    row.AwayTeamCode = away;
    row.HomeTeamCode = home;
    row.StepType = type;
    row.Strikes = strikes;
    row.Balls = balls;
    row.Outs = outs;
    row.Bases = std::move(bases);
    row.StepName = std::move(name);
    row.StepDetail = std::move(detail);
    return row;
}

}  // namespace Pellagon
