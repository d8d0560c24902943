#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"
#include "state/TeamRankData.h"

namespace Pellagon {

// The end of a league's regular season: its date, the league and the role's club's division (0
// while no role is loaded).
class LRegularEndUIProperties : public PopProperties {
public:
    Date FightDate;
    ConfMatchEnum League{};
    int MyDivision = 0;

protected:
    LRegularEndUIProperties(Date fightDate, ConfMatchEnum league);
};

class LRegularEndCLBUIProperties : public LRegularEndUIProperties {
public:
    std::vector<TeamRankData> TeamRankDataList;  // every club of the league by wins, most first
    LRegularEndCLBUIProperties(Date fightDate, std::vector<TeamRankData> clubs)
        : LRegularEndUIProperties(fightDate, ConfMatchEnum::CLB), TeamRankDataList(std::move(clubs)) {}
};

class LRegularEndMPBUIProperties : public LRegularEndUIProperties {
public:
    std::vector<TeamRankData> TeamRankDataList;
    LRegularEndMPBUIProperties(Date fightDate, std::vector<TeamRankData> clubs)
        : LRegularEndUIProperties(fightDate, ConfMatchEnum::MPB), TeamRankDataList(std::move(clubs)) {}
};

// The half end (First) or the whole end (Second) of the MiPB season, with the role's half-season
// qualifiers in the order they qualified.
class LRegularEndMiPBUIProperties : public LRegularEndUIProperties {
public:
    enum class UIType { First = 0, Second = 1 };
    UIType UiType = UIType::First;
    std::vector<TeamRankData> SortedRankList;  // by wins, most first
    std::vector<ConfTeamEnum> AllPQTeamList;

    // Reads the qualifiers from the role's record (none while no role is loaded).
    LRegularEndMiPBUIProperties(Date fightDate, std::vector<TeamRankData> sortedRankList, UIType uiType);
};

}  // namespace Pellagon
