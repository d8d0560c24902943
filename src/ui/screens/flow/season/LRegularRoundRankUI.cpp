/*
 * Builds the standings for the selected division tab and stores the role's new place as a side
 * effect. OnRecord reads the old place, sets the frame and tab, then calls ShowNowDivisionData,
 * which filters the clubs, sorts them and passes them to ShowData. Rows are ranked purely by their
 * position in that sorted order, so filtering and sorting must come before AddClubRows.
 */
#include "ui/screens/flow/season/LRegularRoundRankUI.h"

#include <algorithm>
#include <map>

#include "career/GameLogic.h"
#include "foundation/config/enums/ConfMPBGroupEnum.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfMBPGroupExtensions.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"

namespace Pellagon {

void LRegularRoundRankUI::DeclareFields(Platform::FieldList& fields) {
    DivisionTabsPanel::DeclareFields(fields);
    fields.Bind("listView", &LRegularRoundRankUI::listView);
}

void LRegularRoundRankUI::OnRecord(const LRegularRoundRankUIProperties& shown) {
    // Must be read before any rows are built: AddClubRows overwrites the stored place, and a later
    // read would compare the new place with itself.
    myOldRank = GameLogic::ClubMgr().GetMyRegularLeagueRank();
    ShowFrame(FlowTexts::KeyRoundRankTitle, shown.League, shown.FightDate);
    ChangeToMyTab(shown.MyDivision);
    ShowNowDivisionData();
}

void LRegularRoundRankUI::ShowNowDivisionData() {
    ConfRow<ConfDivision> division = NowDivision();
    // ClubsOf and ShowData dereference record unchecked, so this guard covers them too.
    if (!division || record == nullptr)
        return;
    std::vector<TeamRankData> clubs = ClubsOf(division->Id);
    // Ties keep the record's order and still get different ranks, since rank is counted by
    // position.
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const TeamRankData& a, const TeamRankData& b) { return a.Ptc() > b.Ptc(); });
    ShowData(clubs);
}

std::vector<TeamRankData> LRegularRoundRankUI::ClubsOf(int division) const {
    const ConfRows<ConfDivision> divisions = ConfigManger::Instance().GetConfMatchDivisions(record->League);
    std::vector<TeamRankData> clubs;
    for (const TeamRankData& club : record->TeamRankDataList) {
        // Checked before Division and Group are asked about the club, so both are called for
        // configured clubs alone.
        if (!ConfClubExtensions::Config(club.TeamCode)) {
            BaseDebug::LogError(fmt::format(FlowTexts::StandingsClubLeftOut, ScreenId(), "ConfTeam", EnumValue(club.TeamCode)));
            continue;
        }
        const int own = ConfClubExtensions::Division(club.TeamCode);
        // Separates two cases: a division outside the league is logged, while a club of another
        // tab's division is passed over silently below. The whole record is checked on each build,
        // so switching tabs logs the same club again.
        if (std::none_of(divisions.begin(), divisions.end(), [own](const auto& row) { return row->Id == own; })) {
            BaseDebug::LogError(fmt::format(FlowTexts::StandingsClubOutsideLeague, ScreenId(), EnumToString(club.TeamCode),
                                            own, EnumToString(record->League)));
            continue;
        }
        if (own == division)
            clubs.push_back(club);
    }
    return clubs;
}

void LRegularRoundRankUI::ShowData(const std::vector<TeamRankData>& clubs) {
    std::vector<LRegularRoundRankItemData> rows;
    if (record->League == ConfMatchEnum::MPB) {
        // All groups are entered up front, so a failed find means an unknown group, not merely one
        // without clubs yet. The map also fixes the display order: ascending group value.
        std::map<int, std::vector<TeamRankData>> groups;
        for (const auto& group : EnumEntries<ConfMPBGroupEnum>())
            groups[EnumValue(group.value)];
        for (const TeamRankData& club : clubs) {
            const int group = ConfClubExtensions::Group(club.TeamCode);
            auto at = groups.find(group);
            if (at == groups.end()) {
                BaseDebug::LogError(
                    fmt::format(FlowTexts::StandingsClubOutsideGroups, ScreenId(), EnumToString(club.TeamCode), group));
                continue;
            }
            at->second.push_back(club);
        }
        for (const auto& [group, members] : groups) {
            // A group without clubs gets no title row either.
            if (members.empty())
                continue;
            rows.emplace_back(ConfMBPGroupExtensions::Name(static_cast<ConfMPBGroupEnum>(group)));
            AddClubRows(rows, members);
        }
    } else if (!clubs.empty()) {
        rows.emplace_back(UIUtil::Local(FlowTexts::KeyRoundRankTitleRow));
        AddClubRows(rows, clubs);
    }
    listView->SetData(std::move(rows));
}

void LRegularRoundRankUI::AddClubRows(std::vector<LRegularRoundRankItemData>& rows,
                                      const std::vector<TeamRankData>& clubs) {
    // Starts again for each call, so in MPB the rank, and the place stored for the role, is the
    // one within the group, not the division.
    int rank = 0;
    for (const TeamRankData& club : clubs) {
        // Games behind are measured from the first club passed in, which exists whenever the loop
        // runs. The reference is good only until the next emplace_back, which may move the rows.
        LRegularRoundRankItemData& row =
            rows.emplace_back(club, StandingsFormat::GamesBehind(clubs.front(), club), ++rank, myOldRank);
        // With an old place of 3 and a new one of 2, the stored place becomes 2 while myOldRank
        // stays 3, so rebuilding the tab still compares with 3.
        if (row.IsMe())
            GameLogic::ClubMgr().UpdateMyRegularLeagueRank(rank);
    }
}

}  // namespace Pellagon
