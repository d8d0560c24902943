/*
 * Fills the panel of the CBC final in one of two states. Until both teams are known it shows the
 * placeholder images and a no-score text; after that, CBCScoreCells fills each side from the
 * schedule entry. SetData may be called repeatedly, because it sets every widget that differs
 * between the two states.
 */
#include "ui/screens/events/national/rows/CBCResultUIFinalPanel.h"

#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void CBCResultUIFinalPanel::DeclareFields(Platform::FieldList& fields) {
    fields.Add("dateText", &CBCResultUIFinalPanel::dateText)
        .Add("finalAwayTeamImage", &CBCResultUIFinalPanel::finalAwayTeamImage)
        .Add("finalAwayNumText", &CBCResultUIFinalPanel::finalAwayNumText)
        .Add("finalHomeTeamImage", &CBCResultUIFinalPanel::finalHomeTeamImage)
        .Add("finalHomeNumText", &CBCResultUIFinalPanel::finalHomeNumText)
        .Add("awayTBDImage", &CBCResultUIFinalPanel::awayTBDImage)
        .Add("homeTBDImage", &CBCResultUIFinalPanel::homeTBDImage)
        .Add("mineWinColor", &CBCResultUIFinalPanel::mineWinColor)
        .Add("mineLoseColor", &CBCResultUIFinalPanel::mineLoseColor)
        .Add("othersWinColor", &CBCResultUIFinalPanel::othersWinColor)
        .Add("othersLoseColor", &CBCResultUIFinalPanel::othersLoseColor)
        .Add("bgImageUIEffectTweener", &CBCResultUIFinalPanel::bgImageUIEffectTweener);
}

void CBCResultUIFinalPanel::SetData(const DTOs::CBCResultUIScheduleItemDto& entry, const Date& date) {
    data = entry;
    finalMatchDate = date;
    dateText->SetText(date.ToShortString());
    // One known team is not enough: if either side is NONE, both sides show their placeholder.
    const bool drawn = entry.AwayTeam != ConfTeamEnum::NONE && entry.HomeTeam != ConfTeamEnum::NONE;
    awayTBDImage->Object().SetActive(!drawn);
    homeTBDImage->Object().SetActive(!drawn);
    finalAwayTeamImage->Object().SetActive(drawn);
    finalHomeTeamImage->Object().SetActive(drawn);
    if (!drawn) {
        for (Platform::UI::Text* number : {finalAwayNumText, finalHomeNumText}) {
            number->SetText(UIUtil::Local(NationalTexts::KeyNoScore));
            // Sets the colour as well as the text, so a panel that showed a result before does not
            // keep that result's colour.
            number->color = othersWinColor;
        }
        return;
    }
    // The values are matched by position, so their order must follow the members of Colours: the
    // role's win and loss first, then those of others.
    const CBCScoreCells::Colours colours{mineWinColor, mineLoseColor, othersWinColor, othersLoseColor};
    // The middle cell is null because this panel has no widget for it. Each side is given its own
    // win flag, and both share HasScoreData.
    CBCScoreCells::FillSide({finalAwayTeamImage, nullptr, finalAwayNumText}, entry.AwayTeam, entry.AwayNum,
                            entry.AwayIsUser, entry.HasScoreData, entry.IsAwayWin(), colours);
    CBCScoreCells::FillSide({finalHomeTeamImage, nullptr, finalHomeNumText}, entry.HomeTeam, entry.HomeNum,
                            entry.HomeIsUser, entry.HasScoreData, entry.IsHomeWin(), colours);
}

}  // namespace Pellagon
