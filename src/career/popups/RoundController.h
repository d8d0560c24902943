#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "career/popups/NextPopId.h"
#include "career/popups/PopProperties.h"
#include "career/popups/PopSteps.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/OrderedMap.h"
#include "state/DayEventResults.h"

namespace Pellagon {

// The chain of screens after a round: which are due, in which order, each opened when the one
// before it closes (IPopUI::CheckNextPop). Main thread only.
class RoundController : public Singleton<RoundController> {
public:
    // Starts a chain: every id of the league's list is queued, then the first due screen opens.
    void GotoNextRound(ConfMatchEnum matchEnum);
    // Opens the next due screen; an empty queue ends the chain and the developer panel's forcing.
    void CheckPopQueue();
    // Whether the screen of popId is due now, and its record (nullptr for a screen without one).
    bool CheckIfPop(NextPopId popId, std::shared_ptr<PopProperties>& properties);
    // Whether the chain now waits for the opened screen to close; false for the ids that go
    // straight on and for a screen that did not open.
    bool ShowPopUI(NextPopId popId, std::shared_ptr<PopProperties> properties);
    // A forced type is due with no result; else the round's first result of the type that is a T.
    template <class T>
    bool _IfPop(ConfEventTypeEnum eventType, std::shared_ptr<T>& outResult) const {
        outResult = nullptr;
        if (IsForced(eventType))
            return true;
        outResult = Data::DayEventResults::GetActionResult<T>(eventType);
        return outResult != nullptr;
    }
    const std::vector<NextPopId>& GetMatchPopIdList(ConfMatchEnum currentMatch);
    // The developer panel's forcing: their event types count as due until the next chain ends.
    void TrigTimelineForDebug(const std::vector<ConfTimeline>& trigTimelineList);

    bool IsForced(ConfEventTypeEnum eventType) const { return timelineDebugDict.contains(eventType); }
    const std::deque<NextPopId>& PopQueue() const { return popQueue; }
    // The screen a due id opens; for the bracket, the one its record names.
    static std::string ScreenOf(NextPopId popId, const PopProperties* properties = nullptr);

    // Puts other award and draft calls in place of the game's own (nullptr: the game's own again).
    static void UseSteps(std::shared_ptr<PopSteps> steps);

private:
    friend class Singleton<RoundController>;
    RoundController() = default;

    std::shared_ptr<PopProperties> Build(NextPopId popId);

    std::deque<NextPopId> popQueue;
    std::map<ConfMatchEnum, std::vector<NextPopId>> matchPopIdDic;
    OrderedMap<ConfEventTypeEnum, ConfTimeline> timelineDebugDict;
};

}  // namespace Pellagon
