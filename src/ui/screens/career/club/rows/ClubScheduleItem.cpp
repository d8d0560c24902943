/*
 * Draws one game of the schedule from a copy of its data. SetData stores the copy and calls
 * RefreshUI, which fills both club sides through ShowClub and then picks between score and versus
 * mark.
 */
#include "ui/screens/career/club/rows/ClubScheduleItem.h"

#include <fmt/format.h>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/career/club/ClubScreenTexts.h"

namespace Pellagon {
namespace {

// A club without its row leaves its side empty, with an error naming table and id.
void ShowClub(ConfTeamEnum club, Platform::UI::Image& icon, Platform::UI::Text& name) {
    ConfRow<ConfTeam> row = ConfClubExtensions::Config(club);
    // The icon is switched both ways, so an item that last drew a club without a row gets its logo
    // back with the next valid one.
    icon.Object().SetActive(row != nullptr);
    if (!row) {
        BaseDebug::LogError(fmt::format(ClubScreenTexts::ClubWithoutRow, EnumValue(club)));
        name.SetText({});
        return;
    }
    icon.SetSprite(TeamUtil::GetTeamLogo(club).name);
    name.SetText(row->ShortName);
}

}  // namespace

void ClubScheduleItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("outRegionTag", &ClubScheduleItem::outRegionTag)
        .Bind("dateText", &ClubScheduleItem::dateText)
        .Bind("awayTeamIcon", &ClubScheduleItem::awayTeamIcon)
        .Bind("awayTeamName", &ClubScheduleItem::awayTeamName)
        .Bind("scoreText", &ClubScheduleItem::scoreText)
        .Bind("vSText", &ClubScheduleItem::vSText)
        .Bind("homeTeamIcon", &ClubScheduleItem::homeTeamIcon)
        .Bind("homeTeamName", &ClubScheduleItem::homeTeamName);
}

void ClubScheduleItem::SetData(const DTOs::ClubScheduleItemDto& dto) {
    data = dto;
    RefreshUI();
}

void ClubScheduleItem::RefreshUI() {
    // Until SetData has run once there is nothing to draw, and the widgets stay as they are.
    if (!data)
        return;
    outRegionTag->SetActive(data->IsOutOfRegion);
    dateText->SetText(data->Date.ToShortString());
    ShowClub(data->AwayTeamCode, *awayTeamIcon, *awayTeamName);
    ShowClub(data->HomeTeamCode, *homeTeamIcon, *homeTeamName);
    vSText->Object().SetActive(data->IsNotPlay);
    // The opposite of the versus mark, so one of the two is showing at a time; an unplayed game
    // leaves the old score text in place, hidden.
    scoreText->Object().SetActive(!data->IsNotPlay);
    if (!data->IsNotPlay)
        scoreText->SetText(Utility::SafeFormat(ClubScreenTexts::ScoreFormat, data->AwayScore, data->HomeScore));
}

}  // namespace Pellagon
