/*
 * Builds club rows with a fixed title and height; IsMe tests for a club first, so title rows
 * answer false.
 */
#include "ui/screens/flow/season/rows/ClubRankItemData.h"

#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/season/rows/RoleClub.h"

namespace Pellagon {

ClubRankItemData::ClubRankItemData(TeamRankData club, float gb, int rank)
    : Data(club), GB(gb), Rank(rank), Title(FlowTexts::ClubRowTitle), ItemHeight(ClubHeight) {}

bool ClubRankItemData::IsMe() const { return Data && IsRoleClub(Data->TeamCode); }

}  // namespace Pellagon
