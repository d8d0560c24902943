#pragma once

#include <memory>
#include <vector>

#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/EventResult.h"

namespace Pellagon::Data {

// The results of the current round, by event type; never saved.
class DayEventResults {
public:
    using ResultList = std::vector<std::shared_ptr<EventResult>>;

    bool HasBattle = false;
    int Day = 0;
    bool Pause = false;

    void Reset();
    void AddDay() { ++Day; }
    // Stamps the day; a match-day result sets HasBattle and never Pause, any other result with
    // its pause flag sets Pause.
    void SafeAdd(std::shared_ptr<EventResult> result);

    // The type's own list (later additions show), or a new empty list that is not kept.
    std::shared_ptr<ResultList> GetEvents(ConfEventTypeEnum type) const;
    // All results: types in the order of their first arrival, each in arrival order.
    ResultList GetAllEvents() const;

    // The first result of that type in the current round that is a T, or nullptr.
    template <class T>
    static std::shared_ptr<T> GetActionResult(ConfEventTypeEnum type) {
        std::shared_ptr<ResultList> list = Current().GetEvents(type);
        for (const auto& result : *list)
            if (auto typed = std::dynamic_pointer_cast<T>(result))
                return typed;
        return nullptr;
    }

private:
    static const DayEventResults& Current();

    OrderedMap<ConfEventTypeEnum, std::shared_ptr<ResultList>> results_;
};

}  // namespace Pellagon::Data
