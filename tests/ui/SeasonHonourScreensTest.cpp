// The honours, the club target and the coach evaluation on their shipped templates.
#include "SeasonEndFixture.h"

#include "foundation/config/extensions/ConfHonorExtensions.h"
#include "foundation/util/Utility.h"
#include "state/RewardUtil.h"
#include "ui/screens/events/season/ClubTargetUI.h"
#include "ui/screens/events/season/CoachEvalUI.h"
#include "ui/screens/events/season/HonorGetUI.h"
#include "ui/screens/events/season/HonorUI.h"
#include "ui/screens/events/season/rows/HonorLineItem.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

// The chain counter runs on through the three showings, so the expected 1, 2 and 3 mean one step
// per showing. Id 9999 has no honour row: it is logged and skipped, and as it was the single entry
// in the list, nothing is left to show and the screen closes by itself.
TEST_F(SeasonEndScreensTest, AnUnknownHonourIsSkippedAndTheLastCloseMovesTheChainOnce) {
    Show<HonorGetUI>(std::make_shared<HonorGetUIProperties>(std::vector{ConfHonorEnum{9999}}));
    EXPECT_FALSE(IsOpen("HonorGetUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(Logged({"ConfHonor", "9999"}));

    auto& screen = Show<HonorGetUI>(std::make_shared<HonorGetUIProperties>(std::vector{ConfHonorEnum::SEASON_MVP}));
    EXPECT_EQ(screen.content->GetText(), ConfHonorExtensions::Name(ConfHonorEnum::SEASON_MVP));
    Click("HonorGetUI/popup/closeBtn");
    // Raising the event directly skips the hit test a click goes through, so the handler runs
    // although the screen has just closed. The count of 2 below shows that this second call adds
    // no step.
    screen.closeBtn->onClick.Raise();
    EXPECT_FALSE(IsOpen("HonorGetUI"));
    EXPECT_EQ(chain_->steps, 2);

    // The typed null pointer selects the constructor that takes a result instead of the one that
    // takes a list of honours.
    Show<HonorGetUI>(std::make_shared<HonorGetUIProperties>(std::shared_ptr<HonorResult>()));
    EXPECT_EQ(chain_->steps, 3) << "a forced type without a result closes at once";
}

TEST_F(SeasonEndScreensTest, TheHonourTabShowsWonAndUnwonAndRebuildsOncePerToggleAfterReshowing) {
    // Seven honours fill three lines of up to three items (3 + 3 + 1), which is why the list below
    // counts 3 and the last line has its second slot switched off.
    UseConfigRows<ConfHonor>([] {
        std::vector<ConfHonor> rows;
        for (int i = 1; i <= 7; ++i) {
            ConfHonor row;
            row.Id = i;
            // One shared AwardType keeps all seven on the tab that is on when the screen opens.
            row.AwardType = 1;
            row.Order = i;
            row.GainIcon = "honor_" + std::to_string(i);
            rows.push_back(row);
        }
        return rows;
    }());
    // Honour 2 is won three times and sits second on the first line; honour 1 beside it has no
    // count and serves as the unwon case.
    honors_->counts[ConfHonorEnum{2}] = 3;
    // Show, hide and show again sets up the listener count checked further down: a listener left
    // over from the first showing would make it 2, and one toggle would then rebuild the list
    // twice.
    controller_->ShowPanel<HonorUI>();
    engine_.Frame();
    controller_->HidePanel<HonorUI>();
    controller_->ShowPanel<HonorUI>();
    engine_.Frame();
    engine_.Frame();
    auto& screen = *controller_->GetPanel<HonorUI>();
    auto& list = *screen.honorRoomListView;
    ASSERT_EQ(list.ItemsCount(), 3);
    // The casts are unchecked and hold because this list creates HonorItemViewsHolder rows with
    // HonorLineItem lines. The index must belong to a row that is currently visible.
    auto line = [&](int i) { return static_cast<HonorLineItem*>(static_cast<HonorItemViewsHolder*>(list.VisibleHolder(i))->line); };
    EXPECT_FALSE(line(2)->honorItemList[1]->Object().ActiveSelf());
    EXPECT_TRUE(line(2)->honorItemList[0]->Object().ActiveSelf());
    HonorItem& unwon = *line(0)->honorItemList[0];
    HonorItem& won = *line(0)->honorItemList[1];
    EXPECT_FALSE(unwon.topLighting->ActiveSelf());
    EXPECT_FALSE(unwon.countBgImage->ActiveSelf());
    // The tone effect runs the opposite way to the lighting: 1 on an honour not yet won, 0 on a
    // won one.
    EXPECT_FLOAT_EQ(unwon.honorIconUIEffect->ToneIntensity(), 1);
    EXPECT_EQ(unwon.honorName->color, unwon.unGetColor);
    EXPECT_TRUE(won.topLighting->ActiveSelf());
    EXPECT_EQ(won.countText->GetText(), "x3");
    EXPECT_FLOAT_EQ(won.honorIconUIEffect->ToneIntensity(), 0);
    EXPECT_EQ(won.honorName->color, won.getColor);

    for (auto* toggle : screen.toggles)
        EXPECT_EQ(toggle->onValueChanged.Count(), 1u) << "one listener after two showings";
    screen.toggles[1]->SetIsOn(true);
    engine_.Frame();
    EXPECT_EQ(list.nowType, HonorType::Team);
    EXPECT_EQ(NewErrors(), 0u);
}

// The second argument of SetTarget says whether the target was met, and that picks between the
// success and fail buttons. The grant waits for the button, so neither opening the screen nor the
// mark's animation may hand anything out.
TEST_F(SeasonEndScreensTest, AMetTargetGrantsOnceOnItsButtonAndAMissedOneGrantsNothing) {
    const auto target = ConfigManger::Instance().GetConfClubTargetById(1);
    ASSERT_TRUE(target);
    SetTarget(1, true);
    auto& screen = Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End));
    EXPECT_TRUE(Shown("ClubTargetUI/panel/successButton"));
    EXPECT_FALSE(Shown("ClubTargetUI/panel/failButton"));
    EXPECT_TRUE(screen.rewardPanel->showAddMark);
    EXPECT_TRUE(items_->grants.empty()) << "showing grants nothing";
    // After 0.9 seconds the success mark has settled at its full scale of 1.
    driver_.Advance(0.9);
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(screen.successMarkImage->Object()).LocalScale().x, 1);
    Click("ClubTargetUI/panel/successButton");
    // A repeated press must neither grant nor step again; the single grant and the single step
    // below both depend on it.
    screen.successButton->onClick.Raise();
    ASSERT_EQ(items_->grants.size(), 1u);
    EXPECT_EQ(items_->grants[0].items, RewardUtil::StrToRewards(target->Rewards));
    EXPECT_EQ(items_->grants[0].reason, ItemChangeReason::ClubTargetComplete);
    EXPECT_TRUE(items_->grants[0].save);
    EXPECT_TRUE(IsOpen("ObtainItemsUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(role_->GetClubData(summary_->clubId)->TargetCompleted);

    // The same target is now missed. The earlier screen reference stays in use because the panel
    // is shown again, not created anew, so the add mark left on by the first showing has to be
    // switched off.
    SetTarget(1, false);
    Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End));
    EXPECT_TRUE(Shown("ClubTargetUI/panel/failButton"));
    EXPECT_TRUE(Shown("ClubTargetUI/panel/failMarkImage"));
    EXPECT_FALSE(screen.rewardPanel->showAddMark);
    screen.failButton->onClick.Raise();  // the reward window of the claim covers the screen
    EXPECT_EQ(items_->grants.size(), 1u);
    EXPECT_EQ(chain_->steps, 2);
}

TEST_F(SeasonEndScreensTest, TheStartNamesTheRoleAndBrokenTargetsGrantNothingButLetTheChainGoOn) {
    // Copied by value, since UseConfigRows below replaces the table it was read from.
    ConfClubTarget row = *ConfigManger::Instance().GetConfClubTargetById(1);
    // The {name} placeholder is filled with the role's name, which gives "Kai, go!".
    row._startDlg = "{name}, go!";
    ConfClubTarget empty = row;
    empty.Id = 2;
    empty.Rewards = "";
    ConfClubTarget broken = row;
    broken.Id = 3;
    // The middle part is not a number, so the string cannot be parsed into a reward.
    broken.Rewards = "1:x:2";
    UseConfigRows<ConfClubTarget>({row, empty, broken});
    SetTarget(1, false);
    auto& screen = Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::Start));
    EXPECT_EQ(screen.titleText->GetText(), "Kai, go!");
    EXPECT_TRUE(Shown("ClubTargetUI/panel/startButton"));
    EXPECT_FALSE(screen.rewardPanel->showAddMark);

    // Both targets count as met, so the success button appears, yet there is no reward to display
    // or grant. Pressing it must still move the chain, or the season would stop here.
    for (int id : {2, 3}) {
        SetTarget(id, true);
        Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End));
        EXPECT_FALSE(Shown("ClubTargetUI/panel/rewardPanel")) << id;
        Click("ClubTargetUI/panel/successButton");
    }
    EXPECT_TRUE(Logged({"ConfClubTarget", "3"}));
    EXPECT_TRUE(items_->grants.empty());

    // No row has id 77. The screen still opens with its fail button, so the player has a way
    // onwards.
    SetTarget(77, false);
    Show<ClubTargetUI>(std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End));
    EXPECT_TRUE(Logged({"ConfClubTarget", "77"}));
    EXPECT_TRUE(Shown("ClubTargetUI/panel/failButton"));
    EXPECT_EQ(screen.titleText->GetText(), "");
    Click("ClubTargetUI/panel/failButton");
    // Ids 2, 3 and 77 give one step each; the Start showing was replaced without its button being
    // pressed and adds none.
    EXPECT_EQ(chain_->steps, 3);
}

// The first argument is the old coach and the second the new one. An old id of 0 is looked up
// through the role's team, not as a coach row.
TEST_F(SeasonEndScreensTest, TheOldCoachOfIdZeroIsTheClubsOwnAndAMissingRowLeavesTheNameEmpty) {
    auto& screen = Show<CoachEvalUI>(std::make_shared<CoachEvalUIProperties>(0, 1));
    const auto own = ConfigManger::Instance().GetConfTeamCoachByTeamCode(ConfTeamEnum::NYY);
    ASSERT_TRUE(own);
    // The name is searched for inside the text because it is set into a localised sentence.
    EXPECT_NE(screen.contentText1->GetText().find(own->Name), std::string::npos);
    EXPECT_NE(screen.contentText2->GetText().find(ConfigManger::Instance().GetConfTeamCoachById(1)->Name), std::string::npos);
    // Taken after the first showing, so the difference counts just the warning for coach 5000.
    const auto warnings = Platform::EngineLog::WarningCount();
    Show<CoachEvalUI>(std::make_shared<CoachEvalUIProperties>(5000, 1));
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    // The sentence is still formatted, with an empty name in the coach's place, so no raw
    // placeholder reaches the player.
    EXPECT_EQ(screen.contentText1->GetText(), Utility::SafeFormat(UIUtil::Local("coach_eval_old"), std::string()));
    Click("CoachEvalUI/panel/nextBtn");
    screen.nextBtn->onClick.Raise();
    EXPECT_EQ(chain_->steps, 1);
}

}  // namespace
}  // namespace Pellagon::Testing
