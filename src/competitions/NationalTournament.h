#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/NationalMatch.h"

namespace Pellagon {

// What the CBC and the WBC share beyond the saved record: the champion, the role's next pairing
// and the membership test of the role.
class NationalTournament : public NationalMatch {
public:
    using NationalMatch::NationalMatch;

    // Records the winner. The tournament's achievement is the role's only when the winner is its
    // national team and it is a member today; the champion message follows its national team.
    void SetChampion(ConfTeamEnum champion);
    // Takes the pairing as nextVs only when one side is the role's national team.
    void SetNextVs(ConfTeamEnum away, ConfTeamEnum home);

protected:
    // The role's national team while it is a member today; NONE otherwise.
    static ConfTeamEnum MemberTeam();
    static Date Today();
};

}  // namespace Pellagon
