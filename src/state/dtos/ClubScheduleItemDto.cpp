/*
 * Switches a schedule entry between unplayed and played and turns its team and division codes into
 * text. Names are looked up on each call, so a changed code shows at the next read.
 */
#include "state/dtos/ClubScheduleItemDto.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "state/StateTexts.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon::DTOs {

void ClubScheduleItemDto::SetScore(int awayScore, int homeScore) {
    AwayScore = awayScore;
    HomeScore = homeScore;
    IsNotPlay = false;
}

// Leaves AwayScore and HomeScore as they are, so a reader has to check IsNotPlay before using
// them.
void ClubScheduleItemDto::SetScheduleDataNotPlay(bool isOutOfRegion, const Pellagon::Date& date,
                                                 ConfTeamEnum awayTeamCode, ConfTeamEnum homeTeamCode) {
    IsOutOfRegion = isOutOfRegion;
    Date = date;
    AwayTeamCode = awayTeamCode;
    HomeTeamCode = homeTeamCode;
    IsNotPlay = true;
}

std::string ClubScheduleItemDto::AwayGroupName() const { return TeamUtil::GetTeamGroupName(EnumValue(AwayTeamCode)); }

std::string ClubScheduleItemDto::HomeGroupName() const { return TeamUtil::GetTeamGroupName(EnumValue(HomeTeamCode)); }

std::string ClubScheduleItemDto::DivisionName() const {
    // No division is answered before the lookup, so the configuration is asked only about an
    // actual one.
    if (Division == ConfDivisionEnum::None)
        return std::string(StateTexts::DtoDefaultText);
    ConfRow<ConfDivision> row = ConfigManger::Instance().GetConfMatchDivisionById(EnumValue(Division));
    return row ? row->Name : std::string(StateTexts::DtoDefaultText);
}

}  // namespace Pellagon::DTOs
