/*
 * Fills the MVP screen's record in its constructor: it keeps the ballot as given, copies out the
 * first entry flagged as winner together with its duty, and then picks the honour from the league.
 */
#include <algorithm>

#include "career/popups/PopProperties.h"
#include "sim/PositionExtensions.h"

namespace Pellagon {

MvpUIProperties::MvpUIProperties(Pellagon::ConfMatchEnum matchId, std::vector<AwardPlayer> mvpList)
    : ConfMatchEnum(matchId), AwardPlayerList(std::move(mvpList)) {
    const auto winner = std::find_if(AwardPlayerList.begin(), AwardPlayerList.end(),
                                     [](const AwardPlayer& entry) { return entry.IsWinner; });
    // Without a flagged entry the winner stays empty and the duty UNKNOWN.
    if (winner != AwardPlayerList.end()) {
        WinAwardPlayer = *winner;
        WinnerDuty = Sim::PositionExtensions::ToDuty(static_cast<Sim::Position>(winner->Position));
    }
    SetConfHonorEnum();
}

void MvpUIProperties::SetConfHonorEnum() {
    ConfHonorEnum = ConfMatchEnum == Pellagon::ConfMatchEnum::CLB ? Pellagon::ConfHonorEnum::CLB_DHT
                                                                   : Pellagon::ConfHonorEnum::SEASON_MVP;
}

}  // namespace Pellagon
