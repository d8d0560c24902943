// The top bar over a logged-in role: what it shows when it becomes active, how it follows changes,
// and where its buttons lead.
#include "CareerTabFixture.h"

#include "foundation/config/ConfigManger.h"
#include "support/ShippedTables.h"
#include "foundation/core/ActionManager.h"
#include "platform/tween/TweenEngine.h"
#include "state/FastLink.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/widgets/DateDiamondPanel.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"

namespace Pellagon::Testing {
namespace {

// Money and diamonds are set before any bar is loaded, because a bar writes the amounts as it
// becomes active.
class TopBarTest : public CareerTabTest {
protected:
    void SetUp() override {
        CareerTabTest::SetUp();
        role_->Money = 8000;
        SetDiamonds(200);
    }
    std::vector<Platform::UI::Button*> Buttons(const DateDiamondPanel& bar) const {
        return {bar.coinPanel, bar.coinAddButton, bar.diamondPanel, bar.diamondAddButton, bar.settingButton};
    }
    // The sum covers the three events a bar follows. Tests compare it before and after loading
    // instead of expecting zero, so other subscribers do not disturb the result.
    static std::size_t Listeners() {
        return ActionManager::Common::OnChangeDate.Count() + ActionManager::Common::OnChangeMoney.Count() +
               ActionManager::Common::OnChangeDiamond.Count();
    }
    // Counts 60 frames to a second and rounds to the nearest frame: 0.75 s gives 45 frames, 1.6 s
    // gives 96.
    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
            engine_.Frame();
    }
    // A roll is a tween whose target is the text component itself, so each amount can be asked
    // about separately.
    static bool Rolling(const Platform::UI::Text* text) { return Platform::TweenEngine::Current().IsTweening(*text); }
};

TEST_F(TopBarTest, WithoutTheRoleOrTheAccountTheBarBindsNothingAndStillDeactivatesCleanly) {
    for (bool accountOnly : {true, false}) {
        // Each pass starts from a new data manager, so the account given in the first pass is not
        // there in the second, which has only the role.
        Data::DataManager::Destroy();
        if (accountOnly)
            Manager().GameData = std::make_shared<GameData>();
        else
            Manager().AddRoleData(summary_, role_);  // a role, but no account
        // Read after the data is in place and before the bar loads, so a difference can come only
        // from the bar.
        const std::size_t listeners = Listeners();
        DateDiamondPanel& bar = LoadRow<DateDiamondPanel>("DateDiamondPanel");
        EXPECT_EQ(Listeners(), listeners);
        for (Platform::UI::Button* button : Buttons(bar))
            EXPECT_EQ(button->onClick.Count(), 0u);
        EXPECT_EQ(bar.coinText->GetText(), "") << "the template's text stays";
        EXPECT_EQ(bar.dateText->GetText(), "");
        // Deactivating must cope with having subscribed to nothing: the count may not drop below
        // what it was before the bar loaded.
        bar.Object().SetActive(false);
        EXPECT_EQ(Listeners(), listeners);
        role_->Money = 1;
        ActionManager::Common::OnChangeMoney.Raise();
        EXPECT_EQ(bar.coinText->GetText(), "");
    }
}

TEST_F(TopBarTest, ItShowsTheValuesAtOnceAndRollsToEachChangeEndingOnTheLast) {
    DateDiamondPanel& bar = LoadRow<DateDiamondPanel>("DateDiamondPanel");
    EXPECT_EQ(bar.dateText->GetText(), FastLink::Today().ToShortString());
    EXPECT_EQ(bar.coinText->GetText(), "8,000");
    EXPECT_EQ(bar.diamondText->GetText(), "200");
    EXPECT_FALSE(Rolling(bar.coinText));

    ActionManager::Common::OnChangeMoney.Raise();
    EXPECT_FALSE(Rolling(bar.coinText)) << "the value shown: no roll";

    role_->Money = 11000;
    ActionManager::Common::OnChangeMoney.Raise();
    Run(0.75);
    // The shown text is read back as a number, separators included, to catch the roll between its
    // two ends.
    const std::int64_t midway = Utility::ToFormattedLong(bar.coinText->GetText());
    EXPECT_GT(midway, 8000);
    EXPECT_LT(midway, 11000);
    // The second change comes halfway through the first roll. Two tweens then write to the same
    // text, and the later one must have the last word: 9,000, not 11,000.
    role_->Money = 9000;
    ActionManager::Common::OnChangeMoney.Raise();
    EXPECT_EQ(Platform::TweenEngine::Current().ActiveCount(), 2u) << "the first roll runs on";
    Run(1.6);
    EXPECT_EQ(bar.coinText->GetText(), "9,000");

    SetDiamonds(1234567);
    ActionManager::Common::OnChangeDiamond.Raise();
    Run(1.6);
    EXPECT_EQ(bar.diamondText->GetText(), "1,234,567");

    role_->today = role_->today.AddDays(3);
    ActionManager::Common::OnChangeDate.Raise();
    EXPECT_EQ(bar.dateText->GetText(), FastLink::Today().ToShortString());
}

TEST_F(TopBarTest, ABarShownAgainWritesTheNewAmountAtOnceAndAnUnreadableOneRollsFromZero) {
    DateDiamondPanel& bar = LoadRow<DateDiamondPanel>("DateDiamondPanel");
    bar.Object().SetActive(false);
    role_->Money = 50;
    ActionManager::Common::OnChangeMoney.Raise();
    EXPECT_EQ(bar.coinText->GetText(), "8,000") << "a hidden bar follows nothing";
    // Activation writes 50 directly. A roll from the old 8,000 would show amounts the role no
    // longer has.
    bar.Object().SetActive(true);
    EXPECT_EQ(bar.coinText->GetText(), "50");
    EXPECT_FALSE(Rolling(bar.coinText));

    // A roll takes its starting value from the text on screen. "lots" is no number, so the change
    // logs one warning naming the panel and the text, and starts from 0.
    bar.coinText->SetText("lots");
    const auto warnings = Platform::EngineLog::WarningCount();
    // Clears the recent entries so that the search below can match only what this change logs.
    Platform::EngineLog::ClearRecent();
    ActionManager::Common::OnChangeMoney.Raise();
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(ShellTest::Logged({"DateDiamondPanel", "lots"}));
    engine_.Frame();
    EXPECT_LE(Utility::ToFormattedLong(bar.coinText->GetText()), 50) << "rolling up from 0";
    Run(1.6);
    EXPECT_EQ(bar.coinText->GetText(), "50");
}

TEST_F(TopBarTest, EachPanelAnywhereOpensItsScreen) {
    // The shop, the sponsors and the settings, over the shipped tables.
    ConfigManger::Destroy();
    UseShippedTables();
    DateDiamondPanel& bar = LoadRow<DateDiamondPanel>("DateDiamondPanel");
    // The panel and its add button lead to the same screen, for coins and for diamonds alike.
    for (const auto& [button, screen] : {std::pair{bar.coinPanel, "SponsorUI"}, std::pair{bar.coinAddButton, "SponsorUI"},
                                         std::pair{bar.diamondPanel, "ShopUI"}, std::pair{bar.diamondAddButton, "ShopUI"},
                                         std::pair{bar.settingButton, "SettingUI"}}) {
        ASSERT_TRUE(button->interactable) << button->Object().Name();
        button->Press();
        engine_.Frame();
        EXPECT_TRUE(IsOpen(screen)) << button->Object().Name();
        // Closed before the next button is pressed: the next one may open the same screen, and its
        // check would pass on the one left open.
        controller_.HidePanel(screen);
        engine_.Frame();
    }
}

TEST_F(TopBarTest, BothConfirmationsCarryTheBarWhenTheyAskForMoneyOrDiamonds) {
    controller_.OpenWindow<ConfirmUI>(std::make_shared<ConfirmUIProperties>("Buy?", false, true, false));
    controller_.OpenWindow<SecondaryConfirmUI>(
        std::make_shared<SecondaryConfirmUIProperties>("Speed up?", nullptr, nullptr, false, false, true));
    engine_.Frame();
    // The bar sits at a different depth in each window. It has to be active as well as present,
    // since it fills its texts only on becoming active.
    for (const char* bar : {"ConfirmUI/Panel/allResourceItem", "SecondaryConfirmUI/allResourceItem"}) {
        Platform::GameObject* found = driver_.Find(bar);
        ASSERT_NE(found, nullptr) << bar;
        ASSERT_TRUE(found->ActiveInHierarchy()) << bar;
        EXPECT_EQ(found->GetComponent<DateDiamondPanel>()->coinText->GetText(), "8,000") << bar;
    }
}

}  // namespace
}  // namespace Pellagon::Testing
