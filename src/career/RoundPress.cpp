#include "career/RoundPress.h"

#include <exception>
#include <memory>
#include <mutex>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/RoundGate.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/ActionScope.h"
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

// The round of one press: what the pressing action marked is written first, then the worker
// starts; either failing is the round's failure.
struct RoundStart {
    void Begin(std::function<void()> body) {
        try {
            RecordUtil::CommitNow();
            inFlight.Start(std::move(body));
        } catch (const std::exception& error) {
            BaseDebug::LogException(error);
            failed = true;
        }
    }

    RoundInFlight inFlight;
    bool failed = false;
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
    auto start = std::make_shared<RoundStart>();
    // The worker owns the records from its start, so it starts once the pressing action has
    // ended: other handlers of the same press (a guide's step) still mark records.
    auto begin = [start, &round, league] { start->Begin([&round, league] { round.Next(league, true); }); };
    if (!Platform::ActionScope::Defer(begin))
        begin();
    if (!start->failed)
        co_await Platform::WaitUntil{[&round, &start] { return start->failed || round.NextResult() != GameState::None; }};
    GameState outcome = start->failed ? GameState::ERROR : round.NextResult();
    start->inFlight.HandOver();
    if (outcome == GameState::ERROR)
        ShowFailureTip();
    onHandOff(outcome);
}

}  // namespace Pellagon
