#pragma once

#include <filesystem>
#include <string>

#include "state/RoleStatData.h"

namespace Pellagon {

// The panel's checks and dumps of the loaded role and the data: each leaves the role's records to
// the services that own them and reports through a tip or a window.
class DevChecks {
public:
    // The award scores of one season, in single precision.
    static float PitcherScore(const Data::RoleStatData& stats);
    static float BatterScore(const Data::RoleStatData& stats);

    // One line per year from the birth year to today's into each text, each text written whole to
    // its file under the data folder; a tip per file.
    static void DumpAwardScores();
    static std::filesystem::path PitcherAwardPath();
    static std::filesystem::path BatterAwardPath();

    // One main-screen message of each kind.
    static void AddEveryMessage();

    // The first club with too few configured players in a window, else a tip.
    static void CheckRosters();

    // The reward pop-up with random items, and the goods tip of a random goods or resource: shown
    // only, never granted.
    static void ShowRandomRewards();
    static void ShowRandomGoodsTip();
    static void ShowRandomResourceTip();

private:
    static void WriteAwardFile(const std::filesystem::path& file, const std::string& text);
};

}  // namespace Pellagon
