/*
 * Collects a round's results in one list per event type, and raises the round's battle and pause
 * flags as results arrive. Reset starts a new round, and AddDay moves the day that SafeAdd stamps.
 */
#include "state/DayEventResults.h"

#include <stdexcept>

#include "state/DataManager.h"
#include "state/FastLink.h"

namespace Pellagon::Data {

void DayEventResults::Reset() {
    HasBattle = false;
    Pause = false;
    Day = 0;
    results_.clear();
}

// The result must not be null. Its type and pause flag are read now, so changing them later
// neither refiles it nor updates the flags.
void DayEventResults::SafeAdd(std::shared_ptr<EventResult> result) {
    result->Day = Day;
    if (result->EventType == ConfEventTypeEnum::BattleEvent)
        HasBattle = true;
    else if (result->Pause)
        Pause = true;
    auto& list = results_[result->EventType];
    if (!list)
        list = std::make_shared<ResultList>();
    list->push_back(std::move(result));
}

std::shared_ptr<DayEventResults::ResultList> DayEventResults::GetEvents(ConfEventTypeEnum type) const {
    const auto* list = results_.Find(type);
    return list ? *list : std::make_shared<ResultList>();
}

DayEventResults::ResultList DayEventResults::GetAllEvents() const {
    ResultList all;
    for (const auto& [type, list] : results_)
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

const DayEventResults& DayEventResults::Current() {
    auto current = FastLink::Result();
    if (!current)
        throw std::logic_error("DayEventResults: no round results before the saved data is loaded");
    // The reference does not own the object, so it is valid only while the data manager keeps it.
    return *current;
}

}  // namespace Pellagon::Data
