/*
 * Turns a position and a player into a filled field marker. SetPlayer settles the position and
 * records the player, then UpdatePlayerInGame looks for the marker with that position and fills
 * it.
 */
#include "ui/screens/flow/boxscore/MatchingArea.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/core/BaseDebug.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"

namespace Pellagon {

void MatchingArea::SetPlayer(Sim::Position pos, const Sim::PlayerPtr& player) {
    // Done before both uses below, so SP and RP share the entry and the marker of P.
    if (pos == Sim::Position::None || pos == Sim::Position::SP || pos == Sim::Position::RP)
        pos = Sim::Position::P;
    // Leaves an existing entry as it is, while the marker is updated on each call.
    playerDataDict.try_emplace(pos, player);
    UpdatePlayerInGame(pos, player);
}

void MatchingArea::UpdatePlayerInGame(Sim::Position pos, const Sim::PlayerPtr& player) {
    auto marker = std::find_if(PlayersInGame.begin(), PlayersInGame.end(),
                               [pos](const SimDevPlayerInGame* m) { return m->GetPos() == pos; });
    if (marker == PlayersInGame.end()) {
        BaseDebug::LogError(fmt::format(BoxScoreTexts::PositionWithoutMarker, EnumToString(pos)));
        return;
    }
    (*marker)->SetData(player->Name, player->Ovr(), pos, player->OriginalPos());
}

}  // namespace Pellagon
