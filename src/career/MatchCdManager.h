#pragma once

#include <string>

#include "career/GameLogic.h"
#include "foundation/core/Singleton.h"
#include "career/IMatchCdManager.h"

namespace Pellagon {

// Prices and performs the early end of the season cool-down of the role's current age. Keeps no
// state: the age's end time lives in the role's record, written by the round's cool-down test,
// and both are read on the same start-up-anchored UTC clock. Runs on the main thread.
class GameLogic::MatchCdManager : public IMatchCdManager, public Singleton<GameLogic::MatchCdManager> {
public:
    // The whole minutes left times the per-minute price, capped, never below 1; encoded.
    std::string GetMatchCdDiamondCost() override;
    // The empty text once cleared; the localised refusal when the diamonds fall short (nothing
    // changes then). The career file is saved on both paths, so a quit keeps what was paid for.
    std::string ClearMatchCd(bool isAd) override;

    // The cool-down of the role's current age ends now.
    void ClearMatchCdCallBack();

private:
    friend class Singleton<GameLogic::MatchCdManager>;
    MatchCdManager() = default;
};

}  // namespace Pellagon
