/*
 * Paints one playoff entry whose widgets are all optional. SetData works out once whether the
 * entry is the user's, then visits each widget it paints behind its own null check, so layouts
 * that lack some of them can use the same component.
 */
#include "ui/shell/rows/PlayoffPlayerUIItem.h"

#include <fmt/format.h>

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

void PlayoffPlayerUIItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("movePanel", &PlayoffPlayerUIItem::movePanel)
        .Add("selfBgImage", &PlayoffPlayerUIItem::selfBgImage)
        .Add("teamIconImage", &PlayoffPlayerUIItem::teamIconImage)
        .Add("teamNameText", &PlayoffPlayerUIItem::teamNameText)
        .Add("winLoseText", &PlayoffPlayerUIItem::winLoseText)
        .Add("seedText", &PlayoffPlayerUIItem::seedText)
        .Add("selfColor", &PlayoffPlayerUIItem::selfColor)
        .Add("othersColorTeam", &PlayoffPlayerUIItem::othersColorTeam)
        .Add("othersColorWinLose", &PlayoffPlayerUIItem::othersColorWinLose)
        .Add("othersColorSeed", &PlayoffPlayerUIItem::othersColorSeed);
}

void PlayoffPlayerUIItem::SetData(const DTOs::PlayoffPlayerUIItemDto& data) {
    Data = data;
    // This one flag drives the background and all three text colours, so the highlight is the same
    // across the entry.
    bool mine = data.IsUser();
    if (selfBgImage != nullptr)
        selfBgImage->Object().SetActive(mine);
    if (teamIconImage != nullptr)
        teamIconImage->SetSprite(ConfClubExtensions::Logo(data.ConfTeamEnum).name);
    if (teamNameText != nullptr) {
        teamNameText->SetText(ConfClubExtensions::ShortName(data.ConfTeamEnum));
        // The user's entry uses selfColor for every text, while other entries have a separate
        // colour for the team, the win-loss record and the seed.
        teamNameText->SetColor(mine ? selfColor : othersColorTeam);
    }
    if (winLoseText != nullptr) {
        // Wins go in before losses, so the format text must expect them in that order.
        winLoseText->SetText(fmt::format(ShellTexts::WinLoseFormat, data.WinCount, data.LoseCount));
        winLoseText->SetColor(mine ? selfColor : othersColorWinLose);
    }
    if (seedText != nullptr) {
        // The seed is printed as stored, with no offset: 1 gives "1".
        seedText->SetText(std::to_string(data.Seed));
        seedText->SetColor(mine ? selfColor : othersColorSeed);
    }
}

}  // namespace Pellagon
