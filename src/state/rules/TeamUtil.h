#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/config/CellList.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/MatchBase.h"
#include "state/PlayoffMatch.h"
#include "state/TeamData.h"
#include "state/TeamVs.h"
#include "state/dtos/ClubScheduleItemDto.h"

namespace Pellagon::Platform::UI {
struct Sprite;
}

namespace Pellagon {

// Clubs and their schedules: a round's matchup template turned into the day's pairings of a
// division, the first round of the league playoffs, and club, country and height conversions.
// The competitions and the screens call the same builders, so both see the same pairings.
class TeamUtil {
public:
    using TeamVsList = std::vector<TeamVs>;
    // Round one of a playoff and the clubs that wait for round two (top league only).
    struct PlayoffBracket {
        std::optional<TeamVsList> r1List;
        std::optional<TeamVsList> r2List;
    };

    // The day's pairings of the division. Each entry is "away:home" of slots 1..15 in the
    // division's club list; a home slot 101..115 is out of region: the k-th such slot of the
    // round goes to the other division's club at the k-th smallest slot no away side uses. An
    // entry that is no pair is logged and skipped; a part that is no number or a slot without a
    // club is a configuration error that throws.
    static TeamVsList GenerateDivisionMatchups(ConfMatchEnum matchId, int division, const ListString& vsTeams);
    // The slots 1..15, ascending, that the list does not hold.
    static std::vector<int> GetFreeOutOfRegionTeams(const std::vector<int>& inRegionTeams);
    // The division after this one among the competition's divisions by id, wrapping to the first;
    // the first for an unknown division; 0 when the competition has none.
    static int GetNextDiffDivisionId(ConfMatchEnum matchId, int thisDivision);
    // (away, home, out of region) of the first pairing with the club; (NONE, NONE, false) without.
    static std::tuple<ConfTeamEnum, ConfTeamEnum, bool> GetTeamPairWithMe(ConfMatchEnum leagueLevel, int myDivision,
                                                                         const ListString& matchups, int myClubId);

    // One unplayed schedule row per pairing, in order, in the away club's division; a row is
    // scored when both clubs have a result of the schedule in their division's competition. Two
    // competitions of one division, or a club whose division has none, throw naming the division.
    static std::vector<DTOs::ClubScheduleItemDto> ConvertVsList2ClubScheduleItemDtoList(
        int scheduleId, const Date& date, const std::vector<std::shared_ptr<MatchBase>>& matchList,
        const TeamVsList& vsList);

    // The role's competitions of that id and stage.
    static std::vector<std::shared_ptr<MatchBase>> GetAllMatchs(ConfMatchEnum matchId, int stage);
    // The role's first playoff of the league, or nullptr.
    static std::shared_ptr<PlayoffMatch> GetPlayoffMatch(ConfMatchEnum matchId);

    // The clubs a league's playoff starts with: copies of the lines of the top 4 (top league 6) of
    // each of the role's regular seasons by wins, in the store's order; std::out_of_range naming the
    // division when one has fewer.
    static std::vector<std::shared_ptr<TeamData>> GetPlayoffClubs(ConfMatchEnum matchId);
    // The bracket a league's playoff would start with, from the role's regular seasons.
    static PlayoffBracket GetPlayoffBracket(ConfMatchEnum matchId);
    // Groups the lines by their club's division and seeds each group by winning share. Top
    // league: 3rd v 6th and 4th v 5th, 1st and 2nd wait with their seeds; the other leagues: 1st
    // v 4th and 2nd v 3rd. A group too small for its bracket throws naming the division.
    static PlayoffBracket CreatePlayoffR1(ConfMatchEnum matchId, const std::vector<std::shared_ptr<TeamData>>& teamDatas);

    // The member of exactly that name; std::invalid_argument naming the text otherwise.
    static ConfTeamEnum Str2TeamEnum(std::string_view text);
    static ConfCountryEnum Str2CountryEnum(std::string_view text);
    // The club's logo by its code (ConfClubExtensions::Logo).
    static const Platform::UI::Sprite& GetTeamLogo(ConfTeamEnum teamCode);
    // The club's country; US with an error logged for a club without one.
    static ConfCountryEnum TeamCode2CountryCode(ConfTeamEnum teamCode);
    // feet'inches as inches; 0 with an error logged for any other text or a height beyond int.
    static int ConvertHeightToInches(std::string_view heightStr);
    static bool IsUserPlayer(int pid);
    // The group's name; the default text for group 0 or, with an error logged, a group without one.
    static std::string TeamGroup2Name(int group);
    static std::string GetTeamGroupName(int clubId);
};

}  // namespace Pellagon
