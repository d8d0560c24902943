#pragma once

#include <optional>
#include <string>
#include <vector>

#include "career/popups/PlayoffRoundFlags.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/PlayoffMatch.h"

namespace Pellagon {

// The view data the lower leagues' brackets build alike: the year, the preview's first round and
// one round of a running playoff, whose cells each league fills by its own rules.
class PlayoffSpiderData {
public:
    // Today's year, as the brackets' titles show it.
    static std::string ThisYear();
    // The clubs of the league's first playoff round, away then home per pairing, before any game;
    // nothing when the league has no clubs for a bracket.
    template <class Cells>
    static std::optional<Cells> PreviewFirstRound(ConfMatchEnum league) {
        Cells cells;
        for (ConfTeamEnum club : FirstRoundClubs(league))
            cells.emplace_back().SetData(IsMine(club), club, std::nullopt, std::nullopt, false);
        return cells.empty() ? std::nullopt : std::optional(std::move(cells));
    }
    // The round's cells, away then home per pairing; nothing for a round without pairings. Fill
    // gets (away cell, home cell, pairing, away wins, home wins, the round's flags).
    template <class Cells, class Fill>
    static std::optional<Cells> ReadRound(const PlayoffMatch& playoff, int round, Fill fill) {
        if (!playoff.HasVsTeamsForRound(round))
            return std::nullopt;
        const std::vector<TeamVs> pairs = *playoff.GetVsTeamsForRound(round, false, false);
        const PlayoffRoundFlags flags = PlayoffRoundFlags::Of(playoff, round, pairs);
        Cells cells(2 * pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i)
            fill(cells[2 * i], cells[2 * i + 1], pairs[i], playoff.GetBigScore(EnumValue(pairs[i].AwayTeam), round),
                 playoff.GetBigScore(EnumValue(pairs[i].HomeTeam), round), flags);
        return cells;
    }
    static bool IsMine(ConfTeamEnum club);

private:
    static std::vector<ConfTeamEnum> FirstRoundClubs(ConfMatchEnum league);
};

}  // namespace Pellagon
