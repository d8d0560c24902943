#pragma once

#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/core/Singleton.h"
#include "state/Date.h"

namespace Pellagon {

class NationalMatch;
namespace Sim {
class GameSim;
}

// Calls the role up to its national team and starts and ends the national tournaments. It keeps
// no state of its own: membership lives in the role's career record, the tournaments in its
// competitions.
class NationalManager : public Singleton<NationalManager> {
public:
    // An MPB role is invited with 80 % chance; the tournament does not matter.
    bool CanIAttend(ConfMatchEnum matchId) const;
    // Makes the role a member of its regional (CBC) or national (WBC) team from today; false, with
    // nothing changed, for a WBC country without a team or an id that is no tournament.
    bool JoinNationalMatch(ConfMatchEnum matchId);
    // Replaces the id's tournament by a new one drawn today and makes it the role's competition.
    // A tournament whose draw fails is not started and the role stays in its league.
    void NationalMatchStart(const Date& nowDate, ConfMatchEnum matchId);
    // The champion honour (for a member whose team won), the return to the league at the next
    // round and the end of the membership.
    void NationalMatchEnd(NationalMatch& match, const Date& nowDate, ConfMatchEnum matchId);
    // The configured WBC teams in table order; a row whose code names no team is logged and left out.
    std::vector<ConfTeamEnum> GetAllWbcTeams() const;

    // Before the day's games: a tournament past its last game day that the role still plays in,
    // with no return to the league pending, ends (a duel left unplayed, a damaged save).
    void EndOverdueTournaments(const Date& today);
    // A level national game without the role in it gets no clutch duel: it is settled at once by
    // a shoot-out of the two sides' strengths. True when the game was settled.
    bool SettleLevelNationalGame(Sim::GameSim& game) const;
};

}  // namespace Pellagon
