/*
 * Appends a division's rows to rowList, numbering clubs as they arrive: index 0 becomes seed 1, so
 * they must come sorted.
 */
#include "ui/screens/flow/season/LRegularEndMPBUI.h"

namespace Pellagon {

void LRegularEndMPBUI::AddDivisionRows(const ConfDivision& division, const std::vector<TeamRankData>& clubs) {
    rowList.emplace_back(division.Id, division.Name);
    for (std::size_t i = 0; i < clubs.size() && i < ShownPerDivision; ++i)
        rowList.emplace_back(clubs[i], int(i) + 1);
}

}  // namespace Pellagon
