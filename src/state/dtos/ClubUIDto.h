/*
 * Gathers the data of the club screen in three independent parts: the header, the coach with the
 * line-up, and the schedule. Each part has its own setter that replaces just that part, so they
 * can be called in any order. The two lists are private and are read through const references.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"
#include "state/StateTexts.h"
#include "state/dtos/ClubScheduleItemDto.h"

namespace Pellagon::DTOs {

// One line-up row of the club screen.
struct ClubLineupItemDto {
    Sim::Position Position = Sim::Position::C;
    int Ovr = 0;
    bool IsMVP = false;

    void SetLineupItemData(Sim::Position position, int ovr, bool isMVP) {
        Position = position;
        Ovr = ovr;
        IsMVP = isMVP;
    }
};

// The club screen: its header, line-up and schedule. A list given as none is kept empty.
class ClubUIDto {
public:
    // Starts as a concrete team and not as NONE, so its value cannot tell whether SetClubData has
    // run.
    ConfTeamEnum TeamCode = ConfTeamEnum::A_ABQ;
    std::string League{StateTexts::DtoDefaultText};
    std::string DivisionName{StateTexts::DtoDefaultText};
    std::string DivisionRank;  // empty while the rank is not known
    float GBNum = 0;
    int Win = 0;
    int Lose = 0;
    std::string LeagueTarget{StateTexts::DtoDefaultText};
    std::string CoachName{StateTexts::DtoDefaultText};

    // Refers to the stored list itself: a later SetLineupData changes what the caller sees and
    // invalidates its iterators, so copy the list to keep it.
    const std::vector<ClubLineupItemDto>& ClubLineupItemDtoList() const { return _lineup; }
    const std::vector<ClubScheduleItemDto>& ClubScheduleItemDtoList() const { return _schedule; }

    void SetClubData(ConfTeamEnum teamCode, std::string league, std::string divisionName, std::string divisionRank,
                     float gBNum, int win, int lose, std::string leagueTarget) {
        TeamCode = teamCode;
        League = std::move(league);
        DivisionName = std::move(divisionName);
        DivisionRank = std::move(divisionRank);
        GBNum = gBNum;
        Win = win;
        Lose = lose;
        LeagueTarget = std::move(leagueTarget);
    }
    // The coach comes with the line-up and not with SetClubData. Passing no line-up clears the
    // earlier one; it does not mean leaving it unchanged.
    void SetLineupData(std::string coachName, std::optional<std::vector<ClubLineupItemDto>> lineup) {
        CoachName = std::move(coachName);
        _lineup = std::move(lineup).value_or(std::vector<ClubLineupItemDto>{});
    }
    void SetScheduleData(std::optional<std::vector<ClubScheduleItemDto>> schedule) {
        // Calling value_or on the moved optional moves the list out of it; without std::move the
        // whole schedule would be copied.
        _schedule = std::move(schedule).value_or(std::vector<ClubScheduleItemDto>{});
    }

private:
    std::vector<ClubLineupItemDto> _lineup;
    std::vector<ClubScheduleItemDto> _schedule;
};

}  // namespace Pellagon::DTOs
