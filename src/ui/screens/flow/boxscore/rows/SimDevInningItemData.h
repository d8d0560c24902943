#pragma once

#include <optional>
#include <string>

#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One column of an inning-score list: an inning with both sides' runs, or a total column (runs,
// hits or errors) whose title picks which totals it shows.
struct SimDevInningItemData : MyListViewItemDataBase {
    int Inning = -1;
    std::optional<std::string> RHE;
    int AwayScore = 0;
    int HomeScore = 0;
    int AwayR = 0;
    int AwayH = 0;
    int AwayE = 0;
    int HomeR = 0;
    int HomeH = 0;
    int HomeE = 0;
    bool CurrentInning = false;

    void SetInningTitle(int inning) {
        Inning = inning;
        RHE.reset();
    }
    void SetRHETitle(std::string text) {
        RHE = std::move(text);
        Inning = -1;
    }
    void SetNowInning(bool flag) { CurrentInning = flag; }
    void SetScore(int away, int home) {
        AwayScore = away;
        HomeScore = home;
    }
    void SetRun(int away, int home) {
        AwayR = away;
        HomeR = home;
    }
    void SetHit(int away, int home) {
        AwayH = away;
        HomeH = home;
    }
    void SetError(int away, int home) {
        AwayE = away;
        HomeE = home;
    }
};

}  // namespace Pellagon
