// The gallery's stage between states and tests: what one leaves behind, the next does not meet.
#include <fstream>
#include <iterator>

#include "DevToolsFixture.h"
#include "GalleryStates.h"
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

// Playing rounds shuffles some configuration tables in place and draws from the thread's
// simulation generators; a later state met the rows in that order (other contract offers) and the
// generators further on (other scores of the games without a seed of their own).
TEST_F(DevToolsTest, AStateDrawsTheSameAfterOneThatPlayedRounds) {
    // The PNG of a gallery state shown on a reopened stage, as the gallery takes it.
    const auto picture = [](const std::string& screen, const std::string& name) -> std::string {
        const auto& states = Gallery::GalleryStates();
        const auto state = std::find_if(states.begin(), states.end(),
                                        [&](const auto& s) { return s.screen == screen && s.name == name; });
        if (state == states.end()) {
            ADD_FAILURE() << "no gallery state " << screen << " " << name;
            return {};
        }
        Stage().Reopen();
        state->show(Stage());
        Stage().UI().Render();
        const Testing::TempDir folder;
        const std::filesystem::path file = folder.Path() / "state.png";
        EXPECT_TRUE(Stage().UI().SaveScreenshot(file));
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::pair<std::string, std::string> states[] = {{"ContractListUI", "offers"}, {"MoreScheduleUI", "two-tabs"}};
    for (const auto& [screen, name] : states) {
        const std::string alone = picture(screen, name);
        ASSERT_FALSE(alone.empty()) << screen;
        picture("ClutchBallUI", "select-pitcher-card");
        EXPECT_TRUE(picture(screen, name) == alone) << screen << " " << name << " drew otherwise after the clutch duel";
    }
}

}  // namespace
}  // namespace Pellagon
