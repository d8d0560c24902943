/*
 * Builds a club row with its height and fixed title text, and tells whether its club is the
 * role's; a title row never is.
 */
#include "ui/screens/flow/season/rows/LRegularRoundRankItemData.h"

#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/season/rows/RoleClub.h"

namespace Pellagon {

LRegularRoundRankItemData::LRegularRoundRankItemData(TeamRankData club, float gb, int rank, int oldRank)
    : Data(club), GB(gb), Rank(rank), OldRank(oldRank), Title(FlowTexts::ClubRowTitle), ItemHeight(ClubHeight) {}

bool LRegularRoundRankItemData::IsMe() const { return Data && IsRoleClub(Data->TeamCode); }

}  // namespace Pellagon
