#pragma once

#include <algorithm>

#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The active experience buff.
struct CheerleaderData {
    int CheerId = 0;     // the experience-buff item id; 0 = none
    int AddRate = 0;     // the bonus in percent
    int LeftRounds = 0;  // games the buff still applies to

    // A buff item's id is its bonus in percent.
    void SetCheerId(int id) {
        CheerId = id;
        AddRate = id;
    }
    void SetLeftRounds(int n) { LeftRounds = std::max(0, n); }
    void SubRound() { LeftRounds = std::max(0, LeftRounds - 1); }
};
SAVE_KEYS(CheerleaderData, KEY(0, CheerId), KEY(1, AddRate), KEY(2, LeftRounds));

}  // namespace Pellagon::Data
