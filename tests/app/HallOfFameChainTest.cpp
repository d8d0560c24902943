// The hall of fame in the chain after a round: its show, its close button and its music.
#include "PopChainFixture.h"
#include "career/RandEvtMessage.h"
#include "career/results/RandomEventResult.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "state/DataManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "ui/screens/events/season/ClutchBallUI.h"
#include "ui/screens/events/season/HOFUI.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

// Opens the hall of fame as a wrapped pop panel, lets its timed show run and closes it by its
// button. The button stays hidden until the show ends, so each test advances the clock before
// pressing it. The tests then look at the order of the chain's step and the music, and at the
// order in which the cards are revealed. The chain's step is observed by filling UIPorts::PopChain
// with a recorder that still passes the step on to the round controller.
TEST_F(PopChainTest, TheHallOfFameOffersItsCloseButtonOnlyAfterItsShow) {
    UseShippedTables();
    std::vector<HOFPlayer> hall(3);
    for (int i = 0; i < 3; ++i) {
        hall[std::size_t(i)].Name = "P" + std::to_string(i);
        // Integer division gives the years 2030, 2030 and 2029, so the hall holds two cards of the
        // latest year and one older.
        hall[std::size_t(i)].Year = 2030 - i / 2;
    }
    controller_.OpenPanel("HOFUI", PopPanelProperties::Wrap(std::make_shared<HOFUIProperties>(hall)));
    engine_.Frame();
    ASSERT_TRUE(IsOpen("HOFUI"));
    EXPECT_EQ(driver_.ClickOn("HOFUI/closeButton").done, false);  // hidden until the show ends
    driver_.Advance(20);
    PressAt("HOFUI/closeButton");
    EXPECT_FALSE(IsOpen("HOFUI"));
}

// The chain's step, noting whether the background music was back by then: the screen music's end
// brings it back, so a step taken before the music stops finds it silent.
class MusicAtNextPop : public IPopChain {
public:
    // One entry for each step taken, so its length also shows how often the chain moved.
    std::vector<bool> bgmBackAtStep;
    void NextPop() override {
        // Noted before the queue is checked, since that check may open the next panel and change
        // what is playing.
        bgmBackAtStep.push_back(Bgm().IsPlaying());
        RoundController::Instance().CheckPopQueue();
    }
    static Platform::AudioChannel& Bgm() { return *AudioManager::Instance().AudioSources()[AudioManager::kBgmChannel]; }
};

TEST_F(PopChainTest, TheHallOfFamesCloseMovesTheChainOnBeforeItStopsTheScreenMusic) {
    UseShippedTables();
    ScopedFill<MusicAtNextPop> chain{UIPorts::PopChain};
    // With the background music switched off it would be silent at the step whatever the order,
    // and the recorded false would prove nothing.
    AudioManager::Instance().SetBgmSet(true);
    std::vector<HOFPlayer> hall(2);
    hall[0].Year = hall[1].Year = 2030;
    controller_.OpenPanel("HOFUI", PopPanelProperties::Wrap(std::make_shared<HOFUIProperties>(hall)));
    engine_.Frame();
    driver_.Advance(20);
    ASSERT_FALSE(MusicAtNextPop::Bgm().IsPlaying()) << "the induction's music stopped the background music";
    PressAt("HOFUI/closeButton");
    EXPECT_FALSE(IsOpen("HOFUI"));
    // Exactly one step, taken while the background music was still silent; with the next check,
    // that it plays after the close, this fixes the order.
    EXPECT_EQ(chain->bgmBackAtStep, std::vector<bool>{false});
    EXPECT_TRUE(MusicAtNextPop::Bgm().IsPlaying());
}

// One induction: the hall as listed, the cards in the order they were revealed, and the banners
// and confetti left when the close button came.
struct Induction {
    // Also becomes the test's name suffix, so it must be unique and hold only characters allowed
    // there.
    const char* name;
    std::vector<std::pair<const char*, int>> hall;  // name and year; "Role" is the user
    std::vector<std::string> revealed;
    std::vector<std::string> bannersLeft;
};

class HallOfFameShowTest : public PopChainTest, public ::testing::WithParamInterface<Induction> {};

TEST_P(HallOfFameShowTest, AnnouncesThisYearsCardsFromTheLastToTheFirstAndKeepsOnlyTheRolesBanner) {
    UseShippedTables();
    std::vector<HOFPlayer> hall;
    for (const auto& [name, year] : GetParam().hall) {
        HOFPlayer& player = hall.emplace_back();
        player.Name = name;
        // Compared as a std::string, because == between two char pointers would compare addresses.
        player.IsUser = std::string(name) == "Role";
        player.Year = year;
    }
    const auto record = std::make_shared<HOFUIProperties>(hall);
    controller_.OpenPanel("HOFUI", PopPanelProperties::Wrap(record));
    engine_.Frame();
    ASSERT_TRUE(IsOpen("HOFUI"));
    HOFUI& screen = *controller_.GetPanel<HOFUI>();

    std::vector<std::string> revealed;
    // One flag for each card, so a card is noted only in the first step that finds it settled.
    std::vector<bool> shown(screen.hofPlayerItemList.size(), false);
    // At most 400 steps of 0.1, that is 40 seconds of show, so a button that never comes fails the
    // assertion below instead of hanging the test.
    for (int step = 0; step < 400 && !screen.closeButton->Object().ActiveSelf(); ++step) {
        driver_.Advance(0.1);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            HofPlayerItem& card = *screen.hofPlayerItemList[i];
            // A card counts as revealed once it is fully opaque and its moving node has come to
            // rest at height 0. Two cards settling within one step would be noted in list order,
            // so the step must stay shorter than the gap between reveals.
            if (!shown[i] && Extensions::GetAlpha(card.Object()) == 1 && card.moveNode->LocalPosition().y == 0) {
                shown[i] = true;
                // Cards from OldIndex() on belong to earlier years and are not announced: in the
                // first case C and D settle too, but stay out of the list.
                if (i < std::size_t(record->OldIndex()))
                    revealed.push_back(card.nameText->GetText());
            }
        }
    }
    ASSERT_TRUE(screen.closeButton->Object().ActiveSelf());
    EXPECT_EQ(revealed, GetParam().revealed);
    std::vector<std::string> banners;
    for (HOFUIFlyItem* banner : screen.playerParent->GetComponentsInChildren<HOFUIFlyItem>())
        banners.push_back(banner->nameText->GetText());
    EXPECT_EQ(banners, GetParam().bannersLeft);
    EXPECT_EQ(screen.paperParticle->Object().ActiveSelf(), !GetParam().bannersLeft.empty());  // confetti for the role

    driver_.Advance(1);
    PressAt("HOFUI/closeButton");
    EXPECT_FALSE(IsOpen("HOFUI"));
}

// In the first case the role is listed last and is still revealed last; a plain walk from the end
// would give Role, B, A. The empty hall checks that the close button comes even with no card to
// show.
INSTANTIATE_TEST_SUITE_P(
    Inductions, HallOfFameShowTest,
    ::testing::Values(
        Induction{"RoleListedLastOfThisYear",
                  {{"A", 2030}, {"B", 2030}, {"Role", 2030}, {"C", 2029}, {"D", 2028}},
                  {"A", "B", "Role"},
                  {"Role"}},
        Induction{"RoleOfAnEarlierYear", {{"A", 2030}, {"B", 2030}, {"Role", 2029}}, {"B", "A"}, {}},
        Induction{"AllOfOneYear", {{"A", 2030}, {"B", 2030}}, {"B", "A"}, {}},
        Induction{"EmptyHall", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellagon::Testing
