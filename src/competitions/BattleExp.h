#pragma once

namespace Pellagon {

// The experience the role earns from one game, with the parts it is made of.
struct BattleExp {
    float InGameBonus = 0;       // 1 for a starter, else 0.20 to 0.49
    float RateBonus = 0;         // 0 to 0.6 from the role's rating in the game
    float MVPRate = 0;           // 0.5 for the game's MVP
    float CheerleaderBonus = 0;  // the running cheer item's rate / 100
    int BaseExp = 0;             // the schedule's experience after the rebirth bonus
    int TotalExp = 0;            // the experience granted
};

}  // namespace Pellagon
