#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "career/GameLogic.h"
#include "career/RoundSteps.h"
#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/Singleton.h"
#include "career/IRoundManager.h"

namespace Pellagon {

// Plays one round: up to 7 days (13 on a new role's first round, 28 in a quiet off-season), each
// with its games, its timeline events and the role's upkeep, until a day brings a game or a result
// that must be shown. Next runs on the round's worker thread and publishes its outcome last, so the
// main thread sees every change of the round once it sees an outcome; the other operations run on
// the main thread between rounds.
class GameLogic::RoundManager : public IRoundManager, public Singleton<GameLogic::RoundManager> {
public:
    // Catches whatever ends the round early, a failed save of the round included: it is logged,
    // nothing is rolled back, and the outcome is ERROR.
    void Next(ConfMatchEnum matchEnum, bool save) noexcept override;
    GameState CheckSeasonCD(int& lefttime) override;
    void ResetNextResult() override { nextResult.store(GameState::None, std::memory_order_release); }
    GameState NextResult() override { return nextResult.load(std::memory_order_acquire); }
    void DestroyInstance() override { Destroy(); }

    // Whether a round starting today may play 28 days: today lies in October to February, the 28
    // days do not reach March, and no timeline entry of the role's league falls on any of them.
    bool CanSpan28Days();
    // The cached timeline entries of today: yearly ones and those of the role's age; an age-bound
    // entry leaves the cache once returned, so it fires once in this instance's life.
    std::vector<ConfRow<ConfTimeline>> GetTodayTimeLines();
    // Every valid timeline entry, in table order.
    void InitTimeLineCache();

    // Test seam: the steps every later round takes; nullptr gives the game's own back.
    static void UseSteps(std::shared_ptr<RoundSteps> steps);

private:
    friend class Singleton<GameLogic::RoundManager>;
    RoundManager() = default;

    GameState Play(bool save);
    int DaysOfRound();
    void PlayDay(RoundSteps& steps);
    void FireTimeline(RoundSteps& steps, const ConfTimeline& entry);
    static std::shared_ptr<RoundSteps> Steps();

    std::optional<std::vector<ConfRow<ConfTimeline>>> timelineEvnets;
    std::atomic<GameState> nextResult{GameState::None};
};

}  // namespace Pellagon
