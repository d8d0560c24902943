#include "career/RoundPress.h"

#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "career/GameLogic.h"
#include "career/RoundPressWorker.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/RoundGate.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/ActionScope.h"
#include "state/RecordUtil.h"

namespace Pellagon {
namespace {

std::mutex wrapMutex;
RoundPress::RoundWrap roundWrap;

RoundPressWorker::Ticket HandToWorker(std::function<void()> round) {
    {
        std::lock_guard lock(wrapMutex);
        if (roundWrap)
            round = roundWrap(std::move(round));
    }
    return RoundPressWorker::Instance().Run(std::move(round));
}

// The round in flight: awaited and handed over once, at the hand-off or when the routine is dropped.
class RoundInFlight {
public:
    RoundInFlight() { RoundGate::Close(); }
    ~RoundInFlight() { HandOver(); }
    RoundInFlight(const RoundInFlight&) = delete;
    RoundInFlight& operator=(const RoundInFlight&) = delete;

    void Start(std::function<void()> round) { ticket_ = HandToWorker(std::move(round)); }
    void HandOver() {
        if (handedOver_)
            return;
        handedOver_ = true;
        // The outcome is published last in the round, but the worker may still hold its last objects.
        if (ticket_)
            RoundPressWorker::Instance().WaitForEnd(*ticket_);
        RoundGate::Open();
    }

private:
    std::optional<RoundPressWorker::Ticket> ticket_;
    bool handedOver_ = false;
};

// The round of one press: what the pressing action marked is written first, then the round goes
// to the worker; either failing is the round's failure.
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

void RoundPress::UseRoundWrap(RoundWrap wrap) {
    std::lock_guard lock(wrapMutex);
    roundWrap = std::move(wrap);
}

Platform::Routine RoundPress::Run(ConfMatchEnum league, std::function<void(GameState)> onHandOff) {
    IRoundManager& round = GameLogic::RoundMgr();
    int lefttime = 0;
    round.CheckSeasonCD(lefttime);  // starts the age's cool-down; the round answers for itself
    round.ResetNextResult();
    auto start = std::make_shared<RoundStart>();
    // The worker owns the records from the round's start, so it starts once the pressing action has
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
