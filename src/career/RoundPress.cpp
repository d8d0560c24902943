#include "career/RoundPress.h"

#include <exception>
#include <mutex>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/RoundGate.h"
#include "foundation/i18n/i18nManager.h"
#include "state/RecordUtil.h"

namespace Pellagon {
namespace {

std::mutex startMutex;
RoundPress::WorkerStart workerStart;

std::thread StartWorker(std::function<void()> body) {
    std::lock_guard lock(startMutex);
    return workerStart ? workerStart(std::move(body)) : std::thread(std::move(body));
}

// The round in flight: joined and handed over once, at the hand-off or when the routine is dropped.
class RoundInFlight {
public:
    RoundInFlight() { RoundGate::Close(); }
    ~RoundInFlight() { HandOver(); }
    RoundInFlight(const RoundInFlight&) = delete;
    RoundInFlight& operator=(const RoundInFlight&) = delete;

    void Start(std::function<void()> body) { worker_ = StartWorker(std::move(body)); }
    void HandOver() {
        if (handedOver_)
            return;
        handedOver_ = true;
        if (worker_.joinable())
            worker_.join();
        RoundGate::Open();
    }

private:
    std::thread worker_;
    bool handedOver_ = false;
};

void ShowFailureTip() {
    CareerPorts::Screens.Get()->ShowTip(i18nManager::Instance().i18n(CareerTexts::RoundFailedTipKey));
}

}  // namespace

void RoundPress::UseWorkerStart(WorkerStart start) {
    std::lock_guard lock(startMutex);
    workerStart = std::move(start);
}

Platform::Routine RoundPress::Run(ConfMatchEnum league, std::function<void(GameState)> onHandOff) {
    IRoundManager& round = GameLogic::RoundMgr();
    int lefttime = 0;
    round.CheckSeasonCD(lefttime);  // starts the age's cool-down; the round answers for itself
    round.ResetNextResult();
    RoundInFlight inFlight;
    bool started = true;
    try {
        // The worker owns the records from here: what this action marked is written first.
        RecordUtil::CommitNow();
        inFlight.Start([&round, league] { round.Next(league, true); });
    } catch (const std::exception& error) {
        BaseDebug::LogException(error);
        started = false;
    }
    if (started)
        co_await Platform::WaitUntil{[&round] { return round.NextResult() != GameState::None; }};
    GameState outcome = started ? round.NextResult() : GameState::ERROR;
    inFlight.HandOver();
    if (outcome == GameState::ERROR)
        ShowFailureTip();
    onHandOff(outcome);
}

}  // namespace Pellagon
