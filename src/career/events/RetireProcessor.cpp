/*
 * Refuses every trigger check, and Execute returns nullptr, the base's answer for no result.
 */
#include "career/events/RetireProcessor.h"

#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::RetireProcessor::IsTriggerable(const RetireProperties&) {
    return false;
}

std::shared_ptr<EventResult> GameLogic::RetireProcessor::Execute(const RetireProperties&) {
    return nullptr;
}

}  // namespace Pellagon
