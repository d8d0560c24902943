/*
 * Copies the role's division, group and league standings into a record for ClubRankUI, reading
 * them afresh on each call.
 */
#include "ui/screens/career/club/ClubRankUIProperties.h"

#include "career/GameLogic.h"
#include "career/IClubManager.h"
#include "state/ClubRankData.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

std::shared_ptr<ClubRankUIProperties> ClubRankUIProperties::FromRole() {
    auto record = std::make_shared<ClubRankUIProperties>();
    auto summary = FastLink::RoleMiniData();
    // Without a role the caller still gets a record, not null; its empty team list leads
    // ClubRankUI to its empty node.
    if (!summary)
        return record;
    record->League = summary->matchId;
    record->MyDivision = summary->Division();
    record->MyGroup = summary->Group();
    for (const Data::ClubRankData& rank : GameLogic::ClubMgr().GetLeagueRankList())
        record->TeamRankDataList.emplace_back(static_cast<ConfTeamEnum>(rank.ClubId), rank.WinCount, rank.LoseCount);
    return record;
}

}  // namespace Pellagon
