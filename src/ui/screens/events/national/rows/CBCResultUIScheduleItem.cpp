/*
 * Binds the cell's widgets and result colours by name and fills both halves of a game from one
 * DTO. SetData keeps its own copy of the DTO, then passes the away side and the home side to the
 * same CBCScoreCells::FillSide, so the two follow one set of rules and differ only in widgets and
 * values.
 */
#include "ui/screens/events/national/rows/CBCResultUIScheduleItem.h"

namespace Pellagon {

void CBCResultUIScheduleItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("awayTeamImage", &CBCResultUIScheduleItem::awayTeamImage)
        .Add("awayCountryImage", &CBCResultUIScheduleItem::awayCountryImage)
        .Add("awayNumText", &CBCResultUIScheduleItem::awayNumText)
        .Add("homeTeamImage", &CBCResultUIScheduleItem::homeTeamImage)
        .Add("homeCountryImage", &CBCResultUIScheduleItem::homeCountryImage)
        .Add("homeNumText", &CBCResultUIScheduleItem::homeNumText)
        .Add("mineWinColor", &CBCResultUIScheduleItem::mineWinColor)
        .Add("mineLoseColor", &CBCResultUIScheduleItem::mineLoseColor)
        .Add("othersWinColor", &CBCResultUIScheduleItem::othersWinColor)
        .Add("othersLoseColor", &CBCResultUIScheduleItem::othersLoseColor)
        .Add("bgImageUIEffectTweener", &CBCResultUIScheduleItem::bgImageUIEffectTweener);
}

void CBCResultUIScheduleItem::SetData(const DTOs::CBCResultUIScheduleItemDto& entry) {
    data = entry;
    // Positional initialisation: the order must match the members of Colours, or win and lose
    // colours swap unnoticed.
    const CBCScoreCells::Colours colours{mineWinColor, mineLoseColor, othersWinColor, othersLoseColor};
    const bool scored = entry.HasScoreData;
    // Without score data FillSide ignores both the number and the win flag, so they may hold
    // anything then.
    CBCScoreCells::FillSide({awayTeamImage, awayCountryImage, awayNumText}, entry.AwayTeam, entry.AwayNum,
                            entry.AwayIsUser, scored, entry.IsAwayWin(), colours);
    CBCScoreCells::FillSide({homeTeamImage, homeCountryImage, homeNumText}, entry.HomeTeam, entry.HomeNum,
                            entry.HomeIsUser, scored, entry.IsHomeWin(), colours);
}

}  // namespace Pellagon
