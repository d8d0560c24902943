/*
 * Appends a division's title and leading clubs to rowList, or nothing for a division without
 * clubs.
 */
#include "ui/screens/flow/season/LRegularEndCLBUI.h"

#include "ui/screens/flow/season/rows/StandingsFormat.h"

namespace Pellagon {

void LRegularEndCLBUI::AddDivisionRows(const ConfDivision& division, const std::vector<TeamRankData>& clubs) {
    if (clubs.empty())
        return;
    rowList.emplace_back(division.Id, division.Name);
    // Games behind are counted from the first club, so clubs must come best first.
    for (std::size_t i = 0; i < clubs.size() && i < ShownPerDivision; ++i)
        rowList.emplace_back(clubs[i], StandingsFormat::GamesBehind(clubs.front(), clubs[i]));
}

}  // namespace Pellagon
