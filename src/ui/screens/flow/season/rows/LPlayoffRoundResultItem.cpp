/*
 * Shows one playoff pair or the title row. The outer item picks one of two panels by how many
 * pairs the round has and passes the row on to it; that panel then writes both clubs' logos, names
 * and scores. The inactive panel is not refreshed, so it may still hold an earlier row.
 */
#include "ui/screens/flow/season/rows/LPlayoffRoundResultItem.h"

#include <string>

#include "platform/ui/SpriteLibrary.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/flow/season/rows/RoleClub.h"
#include "ui/screens/flow/season/rows/RowBackgrounds.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"

namespace Pellagon {

void LPlayoffRoundResultItemDataPanel::DeclareFields(Platform::FieldList& fields) {
    fields.Add("bgLightImage", &LPlayoffRoundResultItemDataPanel::bgLightImage)
        .Add("bgDarkImage", &LPlayoffRoundResultItemDataPanel::bgDarkImage)
        .Add("awayIconImage", &LPlayoffRoundResultItemDataPanel::awayIconImage)
        .Add("awayNameText", &LPlayoffRoundResultItemDataPanel::awayNameText)
        .Add("homeIconImage", &LPlayoffRoundResultItemDataPanel::homeIconImage)
        .Add("homeNameText", &LPlayoffRoundResultItemDataPanel::homeNameText)
        .Add("awayScoreText", &LPlayoffRoundResultItemDataPanel::awayScoreText)
        .Add("homeScoreText", &LPlayoffRoundResultItemDataPanel::homeScoreText)
        .Add("normalColor", &LPlayoffRoundResultItemDataPanel::normalColor)
        .Add("mineColor", &LPlayoffRoundResultItemDataPanel::mineColor);
}

void LPlayoffRoundResultItemDataPanel::SetData(int index, const LPlayoffRoundResultItemData& row) {
    data = row;
    ShowRowBackground(index, *bgLightImage, *bgDarkImage);
    // A row without a pair gets only its background; its texts keep what they had.
    if (!row.Data)
        return;
    const DTOs::ClubScheduleItemDto& pair = *row.Data;
    // Ties a club and its score to the widgets of its side, so one loop body serves away and home
    // and the two cannot drift apart in looks.
    struct Side {
        ConfTeamEnum club;
        int score;
        Platform::UI::Image* icon;
        Platform::UI::Text* name;
        Platform::UI::Text* scoreText;
    };
    for (const Side& side : {Side{pair.AwayTeamCode, pair.AwayScore, awayIconImage, awayNameText, awayScoreText},
                             Side{pair.HomeTeamCode, pair.HomeScore, homeIconImage, homeNameText, homeScoreText}}) {
        side.icon->SetSprite(TeamUtil::GetTeamLogo(side.club).name);
        side.name->SetText(StandingsFormat::ShortName(side.club, "LPlayoffRoundResultItem"));
        side.scoreText->SetText(std::to_string(side.score));
        // Decided for each side on its own, so name and score share a colour and the opponent
        // keeps the normal one.
        const Platform::Color& color = IsRoleClub(side.club) ? mineColor : normalColor;
        side.name->SetColor(color);
        side.scoreText->SetColor(color);
    }
}

void LPlayoffRoundResultItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("Views/DataPanel8", &LPlayoffRoundResultItem::DataPanel8)
        .Bind("Views/DataPanel4", &LPlayoffRoundResultItem::DataPanel4)
        .Bind("Views/titlePanel", &LPlayoffRoundResultItem::titlePanel);
}

void LPlayoffRoundResultItem::SetData(int index, const LPlayoffRoundResultItemData& row) {
    data = row;
    const bool pair = row.Data.has_value();
    DataPanel8->Object().SetActive(pair && row.IsCompact());
    // The pair test matters here: a title row has a count of 0, which is not compact, so without
    // it this panel would show beside the title. With eight pairs DataPanel8 is used, with seven
    // DataPanel4.
    DataPanel4->Object().SetActive(pair && !row.IsCompact());
    titlePanel->SetActive(!pair);
    if (pair)
        (row.IsCompact() ? DataPanel8 : DataPanel4)->SetData(index, row);
}

}  // namespace Pellagon
