#include "SeasonGalleryRecords.h"

#include <algorithm>

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfTeam.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon::Gallery {
namespace {

const Date Day(2030, 6, 14);

std::vector<ConfTeamEnum> ClubsOf(ConfMatchEnum league, int division = 0) {
    std::vector<ConfTeamEnum> clubs;
    for (const auto& row : ConfigManger::Instance().GetTable<ConfTeam>()->GetList())
        if (row->MatchId == EnumValue(league) && (division == 0 || row->Division == division))
            clubs.push_back(static_cast<ConfTeamEnum>(row->Id));
    return clubs;
}

ConfTeamEnum RoleClub() { return FastLink::RoleMiniData()->TeamCode(); }

int RoleDivision() { return FastLink::RoleMiniData()->Division(); }

// A spread of records, the role's club among the last.
std::vector<TeamRankData> Standings(ConfMatchEnum league) {
    std::vector<TeamRankData> clubs;
    int k = 0;
    for (ConfTeamEnum club : ClubsOf(league)) {
        ++k;
        if (club == RoleClub())
            clubs.emplace_back(club, 8, 22);
        else
            clubs.emplace_back(club, 12 + (k * 7) % 19, 8 + (k * 5) % 13);
    }
    std::stable_sort(clubs.begin(), clubs.end(), [](const auto& a, const auto& b) { return a.Wins > b.Wins; });
    return clubs;
}

DTOs::ClubScheduleItemDto Game(ConfTeamEnum away, ConfTeamEnum home, int k) {
    DTOs::ClubScheduleItemDto game(1);
    game.SetScheduleDataNotPlay(false, Day, away, home);
    game.SetScore(k % 7, (k * 3 + 2) % 9);
    game.SetDivision(static_cast<ConfDivisionEnum>(ConfClubExtensions::Division(away)));
    return game;
}

}  // namespace

std::shared_ptr<LRegularRoundResultUIProperties> SeasonGalleryRecords::RoundResults(ConfMatchEnum league) {
    std::vector<DTOs::ClubScheduleItemDto> games;
    const ConfRows<ConfDivision> divisions = ConfigManger::Instance().GetConfMatchDivisions(league);
    int visitorDivision = 0;
    for (std::size_t d = 0; d < divisions.size(); ++d) {
        std::vector<ConfTeamEnum> clubs = ClubsOf(league, divisions[d]->Id);
        if (divisions[d]->Id == RoleDivision())
            visitorDivision = divisions[(d + 1) % divisions.size()]->Id;
        std::erase(clubs, RoleClub());
        for (std::size_t i = 0; i + 1 < clubs.size(); i += 2)
            games.push_back(Game(clubs[i], clubs[i + 1], int(i + d)));
    }
    auto visitors = ClubsOf(league, visitorDivision);
    if (!visitors.empty())
        games.push_back(Game(visitors.back(), RoleClub(), 5));
    auto record = std::make_shared<LRegularRoundResultUIProperties>(Day, league, games, RoleDivision());
    record->MyMatchingDiv = visitorDivision;
    return record;
}

std::shared_ptr<LRegularRoundRankUIProperties> SeasonGalleryRecords::RoundRank(ConfMatchEnum league) {
    GameLogic::ClubMgr().UpdateMyRegularLeagueRank(1);
    return std::make_shared<LRegularRoundRankUIProperties>(Day, league, Standings(league), RoleDivision());
}

std::shared_ptr<LRegularEndCLBUIProperties> SeasonGalleryRecords::CLBEnd() {
    const ConfRows<ConfDivision> divisions = ConfigManger::Instance().GetConfMatchDivisions(ConfMatchEnum::CLB);
    std::vector<TeamRankData> clubs = Standings(ConfMatchEnum::CLB);
    std::erase_if(clubs, [&](const TeamRankData& club) { return club.Division() == divisions.back()->Id; });
    return std::make_shared<LRegularEndCLBUIProperties>(Day, clubs);
}

std::shared_ptr<LRegularEndMPBUIProperties> SeasonGalleryRecords::MPBEnd() {
    return std::make_shared<LRegularEndMPBUIProperties>(Day, Standings(ConfMatchEnum::MPB));
}

std::shared_ptr<LRegularEndMiPBUIProperties> SeasonGalleryRecords::MiPBEnd(LRegularEndMiPBUIProperties::UIType type,
                                                                          int qualifierCount) {
    auto record = std::make_shared<LRegularEndMiPBUIProperties>(Day, Standings(ConfMatchEnum::MiPB), type);
    record->AllPQTeamList.clear();
    for (const TeamRankData& club : record->SortedRankList)
        if (club.Division() == RoleDivision() && int(record->AllPQTeamList.size()) < qualifierCount)
            record->AllPQTeamList.push_back(club.TeamCode);
    return record;
}

std::shared_ptr<LPlayoffRoundResultUIProperties> SeasonGalleryRecords::PlayoffResults(ConfMatchEnum league, int pairs) {
    std::vector<ConfTeamEnum> clubs = ClubsOf(league);
    std::erase(clubs, RoleClub());
    clubs.insert(clubs.begin(), RoleClub());
    std::vector<DTOs::ClubScheduleItemDto> games;
    for (int i = 0; i < pairs && std::size_t(2 * i + 1) < clubs.size(); ++i) {
        DTOs::ClubScheduleItemDto game = Game(clubs[std::size_t(2 * i)], clubs[std::size_t(2 * i + 1)], i);
        if (ConfClubExtensions::Division(game.AwayTeamCode) != ConfClubExtensions::Division(game.HomeTeamCode))
            game.SetDivision(static_cast<ConfDivisionEnum>(LPlayoffRoundResultUIProperties::CrossDivision));
        games.push_back(game);
    }
    return std::make_shared<LPlayoffRoundResultUIProperties>(Day, league, games);
}

}  // namespace Pellagon::Gallery
