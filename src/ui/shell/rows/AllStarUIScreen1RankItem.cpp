/*
 * Paints one ranking line from a rank and a shared player. SetData stores both first and then
 * reads the name, club logo, colour and total from the stored player, so they all come from the
 * same object.
 */
#include "ui/shell/rows/AllStarUIScreen1RankItem.h"

#include <fmt/format.h>

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

void AllStarUIScreen1RankItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("rankNumText", &AllStarUIScreen1RankItem::rankNumText)
        .Bind("teamIconImage", &AllStarUIScreen1RankItem::teamIconImage)
        .Bind("teamNameText", &AllStarUIScreen1RankItem::teamNameText)
        .Bind("numText", &AllStarUIScreen1RankItem::numText)
        .Add("allStarUIScreen1RankItem", &AllStarUIScreen1RankItem::allStarUIScreen1RankItem)
        .Add("mineColor", &AllStarUIScreen1RankItem::mineColor)
        .Add("othersColor", &AllStarUIScreen1RankItem::othersColor);
}

void AllStarUIScreen1RankItem::SetData(int rank, std::shared_ptr<HomeRunPlayer> player) {
    Rank = rank;
    // The parameter is empty after the move, so the lines below must read Data. They dereference
    // it unchecked: player must not be null.
    Data = std::move(player);
    // The rank is printed as passed, with no offset: 1 gives "1".
    rankNumText->SetText(std::to_string(rank));
    teamIconImage->SetSprite(ConfClubExtensions::Logo(Data->TeamCode()).name);
    teamNameText->SetText(Data->PlayerName());
    teamNameText->SetColor(Data->IsUser() ? mineColor : othersColor);
    numText->SetText(fmt::format(ShellTexts::HomeRunTotalFormat, Data->TotalHomeRuns));
}

}  // namespace Pellagon
