#pragma once

#include <vector>

namespace Pellagon::Sim {

// The outcome of a shoot-out or clutch duel: per side a score (0 nobody scores, 1 the hitter
// scores, 2 a home run) and the hitter, pitcher and runner who took part.
struct DoClutchResult {
    struct Side {
        int score = 0;
        int hitterId = 0;
        int pitcherId = 0;
        int runnerId = 0;

        bool IsHomeRun() const { return score == 2; }
        // The players credited with the side's runs: a home run brings the runner in too.
        std::vector<int> RunPidList() const {
            if (score >= 2)
                return {hitterId, runnerId};
            return score == 1 ? std::vector<int>{hitterId} : std::vector<int>{};
        }
    };
    Side away;
    Side home;

    void SetAwayInfo(int score, int hitterId, int pitcherId, int runnerId) { away = {score, hitterId, pitcherId, runnerId}; }
    void SetHomeInfo(int score, int hitterId, int pitcherId, int runnerId) { home = {score, hitterId, pitcherId, runnerId}; }
};

}  // namespace Pellagon::Sim
