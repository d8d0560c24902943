#pragma once

#include <vector>

#include "career/DraftError.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/core/Singleton.h"
#include "state/DraftPlayer.h"

namespace Pellagon {

// The way from CLB to MiPB: the role's sign-up, the draft board of the draft day and the MiPB
// clubs offered to a drafted role. Keeps no state of its own: the sign-up and the role's pick live
// in the role's draft record.
class DraftManager : public Singleton<DraftManager> {
public:
    // Players of the board and the numbers they can be drafted at.
    static constexpr int BoardSize = 40;

    // OnlyCLBCanAttend, with a warning, for a role outside CLB; else MLBDraftSignUp's answer.
    DraftError DraftSign();
    // Opens the sign-up window from today until ten days past the draft day, leaves a text
    // message naming the draft day and saves the career file. NotInDraftPeriod, with an error
    // naming the event, when the calendar lacks the invitation or the draft day.
    DraftError MLBDraftSignUp();

    // This year's board with its picks: the role first when signed up in time, then pool players
    // up to 40. A shorter pool gives a shorter board and an error naming the count. Stores the
    // role's pick in its draft record (saved with the round).
    std::vector<Data::DraftPlayer> MakeDraftPlayerList();
    // Decides the picks of a board in place and reorders it.
    void MakeDraftResult(std::vector<Data::DraftPlayer>& players);

    // count MiPB clubs by prestige, from a place set by the role's pick: pick 1 the most
    // prestigious, later picks weaker ones. The window never runs past the weakest club.
    std::vector<ConfTeamEnum> GetMiPBTeamCandidates(int count);

private:
    friend class Singleton<DraftManager>;
    DraftManager() = default;
};

}  // namespace Pellagon
