/*
 * Builds the club rows of two season-end lists, the shared base giving them the club height, and
 * compares a row's club with the role's; a title row never matches.
 */
#include "ui/screens/flow/season/rows/LRegularEndItemData.h"

#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/season/rows/RoleClub.h"

namespace Pellagon {

bool LRegularEndItemDataBase::IsMe() const { return Data && IsRoleClub(Data->TeamCode); }

LRegularEndCLBItemData::LRegularEndCLBItemData(TeamRankData club, float gb)
    : LRegularEndItemDataBase(club), GB(gb), Title(FlowTexts::ClubRowTitle) {}

LRegularEndMPBItemData::LRegularEndMPBItemData(TeamRankData club, int seed)
    : LRegularEndItemDataBase(club), Seed(seed), Title(FlowTexts::ClubRowTitle) {}

}  // namespace Pellagon
