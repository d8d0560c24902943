#pragma once

#include <utility>
#include <vector>

#include "career/results/HomeRunVs.h"
#include "foundation/core/Singleton.h"

namespace Pellagon {

// The All-Star break of an MPB season: the two rosters (AL and NL, with the role when it is called
// up), the All-Star game drawn from them and the home-run derby. Keeps no state: the rosters'
// candidates live in the role's career record until the next rosters replace them.
class AllStarManager : public Singleton<AllStarManager> {
public:
    // At most six pitchers (the role counts among them) and one player per fielding position on
    // each side; stores the candidates and saves the career file. Always true.
    bool MakeAllStarMemberList(std::vector<int>& alList, std::vector<int>& nlList);
    // Splits the stored candidates (made first when there are none) into the two sides, draws a
    // score that is never level, (AL runs, NL runs), and the MVP, mostly of the winning side; MVP
    // 0, with an error, when that side is empty.
    void MatchAllStar(std::vector<int>& alList, std::vector<int>& nlList, std::pair<int, int>& vsScore,
                      int& mvpPlayerId);
    // Eight entrants, a batter role first when its club and its games earn it, in three knockout
    // rounds of 4, 2 and 1 pairings. A short field gives fewer pairings and an error naming its size.
    void MakeHomeRun(std::vector<std::vector<HomeRunVs>>& vsList);

private:
    friend class Singleton<AllStarManager>;
    AllStarManager() = default;
};

}  // namespace Pellagon
