/*
 * Shows a whole line score in widgets supplied by the owner: logos, totals, then innings. Either
 * team line may be null, but the widget pointers and the innings list are dereferenced unchecked
 * and must be set before Show is called.
 */
#include "ui/screens/flow/boxscore/rows/LineScoreCells.h"

#include "career/popups/GameScore.h"
#include "sim/SimConstants.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {

// A default TeamData stands in for a missing side, since LineScore is given objects rather than
// pointers.
std::vector<DTOs::AwayHomeValue> LineScoreCells::PaddedLineScore(const TeamData* away, const TeamData* home) {
    const TeamData none;
    return GameScore::LineScore(away ? *away : none, home ? *home : none, Sim::SimConstants::NUM_NORMAL_INNINGS);
}

std::vector<DTOs::AwayHomeValue> LineScoreCells::Show(ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, const TeamData* away,
                                                      const TeamData* home) const {
    awayIcon->SetSprite(TeamUtil::GetTeamLogo(awayTeam).name);
    homeIcon->SetSprite(TeamUtil::GetTeamLogo(homeTeam).name);
    // Reads the same member from both sides through a member pointer, with 0 for a side that is
    // null.
    auto pair = [&](int TeamData::*value) { return DTOs::AwayHomeValue(away ? away->*value : 0, home ? home->*value : 0); };
    hits->SetData(pair(&TeamData::H));
    runs->SetData(pair(&TeamData::R));
    errors->SetData(pair(&TeamData::E));
    std::vector<DTOs::AwayHomeValue> entries = PaddedLineScore(away, home);
    LRegularResultUIScoreItem::Fill(*innings, entries);
    return entries;
}

}  // namespace Pellagon
