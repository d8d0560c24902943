#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// One pairing of a playoff bracket. An open top-league bye has its top seed as the visitor and
// NONE at home until the opponent is known.
class PlayoffVs {
public:
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    bool IsLoserGroup = false;
    int AwaySeed = 0;  // 0 where the bracket gives none
    int HomeSeed = 0;

    PlayoffVs() = default;
    PlayoffVs(ConfTeamEnum away, ConfTeamEnum home) : AwayTeam(away), HomeTeam(home) {}
    PlayoffVs(ConfTeamEnum away, ConfTeamEnum home, int awaySeed, int homeSeed)
        : AwayTeam(away), HomeTeam(home), AwaySeed(awaySeed), HomeSeed(homeSeed) {}
    PlayoffVs(ConfTeamEnum away, ConfTeamEnum home, bool isLoserGroup)
        : AwayTeam(away), HomeTeam(home), IsLoserGroup(isLoserGroup) {}

    void SetHomeTeam(ConfTeamEnum homeTeam, int homeSeed) {
        HomeTeam = homeTeam;
        HomeSeed = homeSeed;
    }
    void SetAwaySeed(int awaySeed) { AwaySeed = awaySeed; }

    // The configured division of each club; the club must have a ConfTeam row.
    int AwayDivision() const;
    int HomeDivision() const;
    // The division both clubs play in; an open bye has its visitor's. Clubs of two divisions are
    // logged as a warning and give the visitor's.
    int Division() const;
};

SAVE_KEYS(PlayoffVs,
    KEY(0, AwayTeam),
    KEY(1, HomeTeam),
    KEY(2, IsLoserGroup),
    KEY(3, AwaySeed),
    KEY(4, HomeSeed));

}  // namespace Pellagon
