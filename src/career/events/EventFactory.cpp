/*
 * Turns a timeline event into a processor call: the row's EventTypeId selects the processor, which
 * builds its own properties, checks them against the role and then executes. A processor lives for
 * one event only, so nothing is carried over in it to the next. The steps that processors fetch
 * through Steps() are shared state, guarded by a mutex.
 */
#include "career/events/EventFactory.h"

#include <fmt/format.h>

#include <mutex>

#include "career/CareerTexts.h"
#include "career/events/AllStarProcessor.h"
#include "career/events/ClubTargetEndProcessor.h"
#include "career/events/CoachEvalProcesssorProcessor.h"
#include "career/events/DraftProcessor.h"
#include "career/events/HOFProcessor.h"
#include "career/events/HomeRunProcessor.h"
#include "career/events/LeagueMVPProcessor.h"
#include "career/events/LeagueStartProcessor.h"
#include "career/events/MPBInviteProcessor.h"
#include "career/events/NationalInviteProcessor.h"
#include "career/events/NationalMatchStartProcessor.h"
#include "career/events/No42DayProcessor.h"
#include "career/events/OpeningDayProcessor.h"
#include "career/events/PlayoffReadyProcessor.h"
#include "career/events/RetireProcessor.h"

namespace Pellagon {
namespace {

// Guards substituteSteps, since UseSteps may replace it while the round's worker thread reads it
// in Steps.
std::mutex stepsMutex;
std::shared_ptr<EventSteps> substituteSteps;

}  // namespace

void GameLogic::EventFactory::TrigEvent(const ConfRow<ConfEvent>& evt) {
    // Checked first because the next line already reads through the row.
    if (!evt)
        throw std::invalid_argument(std::string(CareerTexts::EventFactoryNoEvent));
    std::unique_ptr<IEventProcessorBase> processor = GetEventProcessor(static_cast<ConfEventTypeEnum>(evt->EventTypeId));
    // The processor creates the properties itself, so behind the common base they have the type
    // its own checks expect.
    std::unique_ptr<EventProperties> properties = processor->CreateProperties(evt);
    // An event that does not apply is passed over without an error. The returned result is dropped
    // here, so a processor has to add it to the round itself.
    if (processor->IsTriggerable(*properties))
        processor->Execute(*properties);
}

std::unique_ptr<IEventProcessorBase> GameLogic::EventFactory::GetEventProcessor(ConfEventTypeEnum eventTypeId) {
    using enum ConfEventTypeEnum;
    switch (eventTypeId) {
        case LeagueStart: return std::make_unique<LeagueStartProcessor>();
        case NationalMatchStart: return std::make_unique<NationalMatchStartProcessor>();
        case AllStarMember:
        case AllStarBattle: return std::make_unique<AllStarProcessor>();
        case OpeningDay:
        case OpeningDayReward: return std::make_unique<OpeningDayProcessor>();
        case LeaguePlayoffReady: return std::make_unique<PlayoffReadyProcessor>();
        case ClubTargetEnd: return std::make_unique<ClubTargetEndProcessor>();
        case HomeRunMatch: return std::make_unique<HomeRunProcessor>();
        case NationalInvite: return std::make_unique<NationalInviteProcessor>();
        // These three share a class, which reads the event type again to tell them apart.
        case DraftInvite:
        case AwardDraft:
        case DraftLeaguePromote: return std::make_unique<DraftProcessor>();
        case MPBInvite: return std::make_unique<MPBInviteProcessor>();
        case AwardHOF: return std::make_unique<HOFProcessor>();
        case AwardLeagueMVP: return std::make_unique<LeagueMVPProcessor>();
        case No42Day: return std::make_unique<No42DayProcessor>();
        case CoachEval: return std::make_unique<CoachEvalProcesssorProcessor>();
        case Retire: return std::make_unique<RetireProcessor>();
        // Also catches a number in the row that names no enumerator, as the cast in TrigEvent does
        // not check it.
        default:
            throw NotSupportedEventError(fmt::format(CareerTexts::EventTypeNotSupported, EnumValue(eventTypeId)));
    }
}

void GameLogic::EventFactory::UseSteps(std::shared_ptr<EventSteps> steps) {
    std::lock_guard lock(stepsMutex);
    substituteSteps = std::move(steps);
}

std::shared_ptr<EventSteps> GameLogic::EventFactory::Steps() {
    std::lock_guard lock(stepsMutex);
    // Returns a shared pointer by value, so a caller keeps its steps alive even if UseSteps swaps
    // them during the call.
    return substituteSteps ? substituteSteps : EventSteps::Game();
}

}  // namespace Pellagon
