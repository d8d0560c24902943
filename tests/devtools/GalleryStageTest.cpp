// The gallery's stage between states and tests: what one leaves behind, the next does not meet.
#include "DevToolsFixture.h"
#include "career/popups/RoundController.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfTimeline.h"

namespace Pellagon {
namespace {

using Testing::DevToolsTest;

// A chain after a round left waiting behind its screen, with the developer panel's forcing, would
// go on in the next state or test as soon as one of its chain screens closed.
TEST_F(DevToolsTest, AReopenedStageStartsWithoutTheChainAnEarlierOneLeftWaiting) {
    Stage().LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    const auto& events = ConfigManger::Instance().GetTable<ConfEvent>()->GetList();
    const auto openingDay = std::find_if(events.begin(), events.end(), [](const auto& event) {
        return event->EventTypeId == EnumValue(ConfEventTypeEnum::OpeningDay);
    });
    ASSERT_NE(openingDay, events.end());
    ConfTimeline forced;
    forced.EventId = (*openingDay)->Id;
    RoundController& chain = RoundController::Instance();
    chain.TrigTimelineForDebug({forced});
    chain.GotoNextRound(ConfMatchEnum::MPB);
    Stage().Advance(1);
    ASSERT_FALSE(chain.PopQueue().empty()) << "the forced screen waits with the rest of the chain queued";

    Stage().Reopen();
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_FALSE(RoundController::Instance().IsForced(ConfEventTypeEnum::OpeningDay));
}

}  // namespace
}  // namespace Pellagon
