/*
 * Decides a pairing inside the constructor, so the winner and both counts stand once the object
 * exists. The players are shared, so their totals and MaxRound carry over into the next pairing
 * built with them.
 */
#include "career/results/HomeRunVs.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "foundation/util/RandUtil.h"

namespace Pellagon {

HomeRunVs::HomeRunVs(int round, std::shared_ptr<HomeRunPlayer> a, std::shared_ptr<HomeRunPlayer> b)
    : PlayerA(std::move(a)), PlayerB(std::move(b)), Round(round) {
    if (!PlayerA || !PlayerB)
        throw std::invalid_argument(fmt::format(CareerTexts::HomeRunVsWithoutPlayer, round));
    int countA = RandUtil::Range(10, 30);
    const int countB = RandUtil::Range(10, 30);
    PlayerA->TotalHomeRuns += countA;
    PlayerB->TotalHomeRuns += countB;
    // Draws of 20 and 20 are stored for the round as 21 and 20, so one side is ahead when the
    // winner is picked.
    if (countA == countB)
        ++countA;
    PlayerA->HomeRunCountDict.Set(round, countA);
    PlayerB->HomeRunCountDict.Set(round, countB);
    Winner = countA > countB ? PlayerA : PlayerB;
    Winner->AddMaxRound();
}

}  // namespace Pellagon
