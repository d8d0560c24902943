/*
 * Draws one row of the schedule list as either a day title or a game. SetData shows the panel that
 * fits, hides the other and fills only the shown one, so texts in the hidden panel may be out of
 * date. ShowGame sends both clubs through ShowClub, which picks the name colour by whether the
 * club is the role's own.
 */
#include "ui/screens/flow/hub/rows/MoreScheduleItem.h"

#include "foundation/util/Utility.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/flow/hub/ScheduleTexts.h"
#include "ui/screens/flow/season/rows/RoleClub.h"
#include "ui/screens/flow/season/rows/RowBackgrounds.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void MoreScheduleItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("Views/vsPanel", &MoreScheduleItem::vsPanel)
        .Bind("Views/vsPanel/lightImage", &MoreScheduleItem::lightImage)
        .Bind("Views/vsPanel/darkImage", &MoreScheduleItem::darkImage)
        .Bind("Views/vsPanel/odivTag", &MoreScheduleItem::odivTag)
        .Bind("Views/vsPanel/awayTeamIcon", &MoreScheduleItem::awayTeamIcon)
        .Bind("Views/vsPanel/awayTeamName", &MoreScheduleItem::awayTeamName)
        .Bind("Views/vsPanel/awayGroupName", &MoreScheduleItem::awayGroupName)
        .Bind("Views/vsPanel/scoreText", &MoreScheduleItem::scoreText)
        .Bind("Views/vsPanel/vSText", &MoreScheduleItem::vSText)
        .Bind("Views/vsPanel/homeTeamIcon", &MoreScheduleItem::homeTeamIcon)
        .Bind("Views/vsPanel/homeTeamName", &MoreScheduleItem::homeTeamName)
        .Bind("Views/vsPanel/homeGroupName", &MoreScheduleItem::homeGroupName)
        .Bind("Views/datePanel", &MoreScheduleItem::datePanel)
        .Bind("Views/datePanel/dateText", &MoreScheduleItem::dateText)
        .Add("normalColor", &MoreScheduleItem::normalColor)
        .Add("mineColor", &MoreScheduleItem::mineColor);
}

void MoreScheduleItem::SetData(int index, const MoreScheduleItemData& row) {
    data = row;
    vsPanel->SetActive(!row.IsTitle());
    datePanel->SetActive(row.IsTitle());
    // A title is exactly a row without Data, so the dereference in the other branch always finds a
    // game.
    if (row.IsTitle())
        ShowTitle(row);
    else
        ShowGame(index, *row.Data);
}

void MoreScheduleItem::ShowTitle(const MoreScheduleItemData& row) {
    // The row is null for schedule id 0, and the title then shows round 0 instead of failing.
    ConfRow<ConfSchedule> schedule = row.DateConfSchedule();
    dateText->SetText(Utility::SafeFormat(UIUtil::Local(ScheduleTexts::KeyDay), row.Date.ToShortString(),
                                          schedule ? schedule->Round : 0));
}

void MoreScheduleItem::ShowGame(int index, const DTOs::ClubScheduleItemDto& game) {
    ShowRowBackground(index, *lightImage, *darkImage);
    ShowClub(game.AwayTeamCode, *awayTeamIcon, *awayTeamName, *awayGroupName);
    ShowClub(game.HomeTeamCode, *homeTeamIcon, *homeTeamName, *homeGroupName);
    odivTag->SetActive(game.IsOutOfRegion);
    // Exactly one of the two texts is on, and both are set each time, so nothing is left over from
    // a game shown here before.
    vSText->Object().SetActive(game.IsNotPlay);
    scoreText->Object().SetActive(!game.IsNotPlay);
    // An unplayed game leaves the old score text in place; it stays hidden until a played game
    // overwrites it.
    if (game.IsNotPlay)
        return;
    // The away club is tested first, so it decides if both tests would hold. Only the text key
    // changes with the role's side: the scores go in as away, then home, so 3 away and 5 home are
    // passed as 3, 5 for all three keys.
    const std::string_view format = IsRoleClub(game.AwayTeamCode)   ? ScheduleTexts::KeyScoreAwayMine
                                    : IsRoleClub(game.HomeTeamCode) ? ScheduleTexts::KeyScoreHomeMine
                                                                    : ScheduleTexts::KeyScore;
    scoreText->SetText(Utility::SafeFormat(UIUtil::Local(format), game.AwayScore, game.HomeScore));
}

void MoreScheduleItem::ShowClub(ConfTeamEnum club, Platform::UI::Image& icon, Platform::UI::Text& name,
                                Platform::UI::Text& group) {
    icon.SetSprite(TeamUtil::GetTeamLogo(club).name);
    name.SetText(StandingsFormat::ShortName(club, ScheduleTexts::MoreScheduleItemName));
    // The colour is set for both outcomes, otherwise a row that once showed the role's club would
    // keep its colour for the next club.
    name.SetColor(IsRoleClub(club) ? mineColor : normalColor);
    group.SetText(TeamUtil::GetTeamGroupName(EnumValue(club)));
}

}  // namespace Pellagon
