#include "state/MatchData.h"


namespace Pellagon::Data {
namespace {

bool IsLeagueMatch(ConfMatchEnum id) { return id >= ConfMatchEnum::CLB && id <= ConfMatchEnum::MPB; }

}  // namespace

int MatchData::GetMatchStage() const {
    for (const auto& [id, list] : seasons)
        for (const auto& match : list)
            if (match && match->IsPlaying() && IsLeagueMatch(match->MatchId))
                return match->Stage;
    return 0;
}

}  // namespace Pellagon::Data
