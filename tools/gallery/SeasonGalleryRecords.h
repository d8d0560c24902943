#pragma once

#include <memory>

#include "career/popups/LPlayoffRoundResultUIProperties.h"
#include "career/popups/LRegularEndUIProperties.h"
#include "career/popups/LRegularRoundRankUIProperties.h"
#include "career/popups/LRegularRoundResultUIProperties.h"

namespace Pellagon::Gallery {

// Records of the round's results, standings, season ends and playoff results, made up from the
// league's configured clubs around the logged-in role's club, so that every row kind shows.
class SeasonGalleryRecords {
public:
    // Every division's clubs paired in table order; the role's club hosts a club of the next division.
    static std::shared_ptr<LRegularRoundResultUIProperties> RoundResults(ConfMatchEnum league);
    // Every club of the league with a made-up record; the role's club near the bottom, having
    // recorded first place before.
    static std::shared_ptr<LRegularRoundRankUIProperties> RoundRank(ConfMatchEnum league);
    // CLB without its last division's clubs.
    static std::shared_ptr<LRegularEndCLBUIProperties> CLBEnd();
    static std::shared_ptr<LRegularEndMPBUIProperties> MPBEnd();
    // The role's division's first qualifierCount clubs by wins as its half-season qualifiers.
    static std::shared_ptr<LRegularEndMiPBUIProperties> MiPBEnd(LRegularEndMiPBUIProperties::UIType type,
                                                                int qualifierCount);
    static std::shared_ptr<LPlayoffRoundResultUIProperties> PlayoffResults(ConfMatchEnum league, int pairs);
};

}  // namespace Pellagon::Gallery
