#pragma once

#include "foundation/config/ConfColumns.h"
#include "foundation/config/RangeInt.h"

#include <optional>
#include <string>

namespace Pellagon {

// One club season target.
struct ConfClubTarget : ConfigBase {
    int Id = 0;
    std::string _goal;             // localisation key of Goal()
    std::optional<RangeInt> Rank;  // club ranks that fulfil the target
    int WinCount = 0;              // wins that fulfil it; 0 sets no win condition
    std::string Rewards;           // reward text granted on success
    int RandEquipChip = 0;
    int Difficulty = 0;            // used when a new season's target is picked
    int MatchId = 0;               // competition
    int MatchStage = 0;            // stage the target is judged at
    std::string _startDlg;         // localisation key of StartDlg()
    std::string _dialogue2;        // localisation key of Dialogue2()
    std::string _successDlg;       // localisation key of SuccessDlg()
    std::string _failDlg;          // localisation key of FailDlg()

    std::string Goal() const { return Translate(_goal); }
    std::string StartDlg() const { return Translate(_startDlg); }
    std::string Dialogue2() const { return Translate(_dialogue2); }
    std::string SuccessDlg() const { return Translate(_successDlg); }
    std::string FailDlg() const { return Translate(_failDlg); }
};

CONF_COLUMNS(ConfClubTarget, Id, _goal, Rank, WinCount, Rewards, RandEquipChip, Difficulty, MatchId,
    MatchStage, _startDlg, _dialogue2, _successDlg, _failDlg);

}  // namespace Pellagon
