#pragma once

#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "platform/ui/Image.h"
#include "state/TeamData.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIRHEItem.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIScoreItem.h"

namespace Pellagon {

// The line score of the key plays and of the step-by-step view: both logos, the innings padded to
// nine and the shoot-out, and the totals of two team lines (zeros for a missing one).
struct LineScoreCells {
    Platform::UI::Image* awayIcon = nullptr;
    Platform::UI::Image* homeIcon = nullptr;
    const std::vector<LRegularResultUIScoreItem*>* innings = nullptr;
    LRegularResultUIRHEItem* runs = nullptr;
    LRegularResultUIRHEItem* hits = nullptr;
    LRegularResultUIRHEItem* errors = nullptr;

    static std::vector<DTOs::AwayHomeValue> PaddedLineScore(const TeamData* away, const TeamData* home);
    // The entries shown.
    std::vector<DTOs::AwayHomeValue> Show(ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, const TeamData* away,
                                          const TeamData* home) const;
};

}  // namespace Pellagon
