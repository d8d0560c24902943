// The personal tab over a logged-in role and the game's own contract manager: what it shows of the
// role, its club and offers, the goal rows and their claims.
#include "CareerTabFixture.h"

#include "career/ContractManager.h"
#include "career/DtoManager.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfPrestige.h"
#include "foundation/config/records/ConfResource.h"
#include "foundation/core/ActionManager.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/personal/PersonalUI.h"
#include "ui/screens/career/personal/rows/PersonGoalItem.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/shell/UIUtil.h"

#include <algorithm>

namespace Pellagon::Testing {
namespace {

using Data::ContractData;
using Data::ContractState;
using Data::ContractTypeEnum;
constexpr int NYY = EnumValue(ConfTeamEnum::NYY);
constexpr int BOS = EnumValue(ConfTeamEnum::BOS);
// The id is the tests' own. What makes the row the key goal is its type G_FINISH_ALL, which is
// also what the error names when no such row exists.
constexpr int KeyGoalId = 999;

// The default reward reads as 600 of resource 1, the money row set up below. A {0} in the
// description is replaced by the target, so target 5 turns "Hit {0} home runs" into "Hit 5 home
// runs".
ConfPersonalGoal Goal(int id, const char* type, int target, const char* desc, const char* reward = "1:1:600") {
    ConfPersonalGoal row;
    row.Id = id, row.GoalType = type, row.Target = target, row._desc = desc, row.Reward = reward, row.MatchId = 1001;
    return row;
}

// A CLB role at NYY, 100 fans, on contract row 2 (sign bonus 2400) of 1200 a week with goals 11
// (target 5), 12 (3) and 13 (2), and the key goal 999.
class PersonalTabTest : public CareerTabTest {
protected:
    void SetUp() override {
        CareerTabTest::SetUp();
        // With no substitute set the tab works with GameLogic::ContractManager itself. It is
        // destroyed here and again in TearDown, so no state passes from one test to the next.
        GameLogic::Substitute<IContractManager>(nullptr);
        GameLogic::ContractManager::Destroy();
        summary_->matchId = ConfMatchEnum::CLB;
        summary_->leagueLevel = ConfMatchEnum::CLB;
        summary_->Fans = 100;
        summary_->enterClubDate = Date(2030, 3, 1);
        role_->today = Date(2030, 11, 10);  // offers can be accepted in November
        // With these thresholds 100 fans are just enough for the first level and 500 are needed
        // for the second; the prestige test works out its fractions from them.
        ConfPrestige first, second;
        first.Id = 1, first._name = "Rookie", first.FansReq = 100;
        second.Id = 2, second._name = "Regular", second.FansReq = 500;
        UseConfigRows<ConfPrestige>({first, second});
        UseConfigRows<ConfPersonalGoal>({Goal(11, "G_HOMERUN", 5, "Hit {0} home runs"), Goal(12, "G_GAME_PLAYED", 3, "Play"),
                                         Goal(13, "G_STRIKEOUT", 2, "Strike out", "1:2:5"),
                                         Goal(KeyGoalId, "G_FINISH_ALL", 1, "All of them", "")});
        ConfContract row;
        row.Id = 2, row.MatchId = 1001, row.BaseSalary = 1200, row.SignBonus = 2400, row.TermDays = 365;
        UseConfigRows<ConfContract>({row});
        ConfResource money, diamond;
        money.Id = 1, money._name = "Money", diamond.Id = 2, diamond._name = "Diamonds";
        UseConfigRows<ConfResource>({money, diamond});
        ConfTeam nyy = Club(ConfTeamEnum::NYY, 1, 1, ConfMatchEnum::CLB), bos = Club(ConfTeamEnum::BOS, 1, 1, ConfMatchEnum::CLB);
        nyy.FullName = "New York Knights", bos.FullName = "Boston Owls";
        UseConfigRows<ConfTeam>({nyy, bos});
        // The map goes from goal id to progress: 11 stands at 5 of 5 and 13 at 2 of 2, both
        // reached, while 12 stands at 0 of 3 and keeps the key goal out of reach.
        Contract({{11, 5}, {12, 0}, {13, 2}});
    }
    void TearDown() override {
        GameLogic::ContractManager::Destroy();
        CareerTabTest::TearDown();
    }

    // Replaces the role's running contract, so a test can call it again for other progress. cfgId
    // names the ConfContract row that holds the sign bonus; one test passes a row that does not
    // exist.
    void Contract(OrderedMap<int, int> goals, int cfgId = 2) {
        auto running = std::make_shared<ContractData>();
        running->NewContract(cfgId, NYY, ContractTypeEnum::FirstContract, ContractState::RUNNING, Date(2030, 3, 1), 365,
                             std::move(goals), 1200, 0);
        role_->SetNewContractData(running);
    }
    std::shared_ptr<ContractData> Offer(int club, Date answerBy) {
        auto offer = std::make_shared<ContractData>();
        offer->NewContract(2, club, ContractTypeEnum::InvitingContract, ContractState::Pending, role_->today, 365, {}, 2000, 0);
        // The answer date is what makes an offer live or expired: a day before today no longer
        // counts for the red dot.
        offer->AgreeExpireDate = answerBy;
        role_->AddPendingContract(offer);
        // The same object is also in the role's pending list, so the caller can hand it to the
        // contract manager to accept.
        return offer;
    }
    PersonalUI& Show() {
        // Can be called again while the tab is open. It then refreshes the same panel, so
        // references taken from an earlier call show the new state.
        controller_.ShowPanel<PersonalUI>();
        engine_.Frame();
        return *controller_.GetPanel<PersonalUI>();
    }
    // Each active row: "claim", "done" or its progress text; then its goal text.
    static std::vector<std::string> Rows(const PersonalUI& tab) {
        std::vector<std::string> rows;
        for (const PersonGoalItem* row : tab.goalItems) {
            // The tab holds a fixed set of rows and hides those it does not need, so hidden ones
            // say nothing about the goals.
            if (!row->Object().ActiveSelf())
                continue;
            // The claimed mark is tested before the button, so a claimed row reads "done" whatever
            // its button does.
            std::string state = row->hasGetImage->Object().ActiveSelf() ? "done"
                                : row->claimButton->Object().ActiveSelf() ? "claim"
                                                                          : row->progressText->GetText();
            rows.push_back(state + " " + row->goalText->GetText());
        }
        return rows;
    }
    PersonGoalItem& KeyRow(const PersonalUI& tab) {
        auto found = std::find_if(tab.goalItems.begin(), tab.goalItems.end(), [](const PersonGoalItem* row) {
            // The row's data is looked at only once the row is known to be active and to have
            // data, as unused rows may have none.
            return row->Object().ActiveSelf() && row->data && row->data->confPersonalGoal->Id == KeyGoalId;
        });
        EXPECT_NE(found, tab.goalItems.end());
        return **found;
    }
    static bool TipShown(std::string_view text) { return ShellTest::Logged({"tip", std::string(text)}); }
    // Built from the same localised template the row uses, so the expected text follows the
    // language in use.
    static std::string Progress(int now, int target) {
        return Utility::SafeFormat(UIUtil::Local(CareerScreenTexts::KeyGoalProgress), now, target);
    }

    ScopedFill<FakeScreenServices> services_{UIPorts::ScreenServices};
};

TEST_F(PersonalTabTest, TheRowsShowEachGoalsStateWithTheKeyGoalLast) {
    // Goal 13 is claimed before the tab opens, so all three row states appear together. The key
    // goal reads 0 of 1, since goal 12 is not reached.
    role_->CurrentContract->ClaimGoal(13);
    PersonalUI& tab = Show();
    EXPECT_EQ(Rows(tab), (std::vector<std::string>{"claim Hit 5 home runs", Progress(0, 3) + " Play", "done Strike out",
                                                   Progress(0, 1) + " All of them"}));
    EXPECT_EQ(std::count_if(tab.goalItems.begin(), tab.goalItems.end(),
                            [](const PersonGoalItem* row) { return !row->Object().ActiveSelf(); }),
              static_cast<long>(tab.goalItems.size()) - 4);
    EXPECT_EQ(tab.goalItems[0]->rewardItem->itemData, ItemData(ConfResourceEnum::MONEY, 600));
    // The key goal's row has an empty reward of its own; the amount comes from the contract row,
    // 2400.
    EXPECT_EQ(KeyRow(tab).rewardItem->itemData, ItemData(ConfResourceEnum::MONEY, 2400)) << "the sign bonus";
    EXPECT_FLOAT_EQ(tab.scrollView->VerticalNormalizedPosition(), 1);
}

TEST_F(PersonalTabTest, TheKeyGoalClaimedFirstPaysTheBonusOnceAndTheOtherRowsKeepTheirButtons) {
    // All three goals are reached but none is claimed, which is enough for the key goal: it asks
    // for progress, not for the other claims.
    Contract({{11, 5}, {12, 3}, {13, 2}});
    PersonalUI& tab = Show();
    EXPECT_EQ(Rows(tab), (std::vector<std::string>{"claim Hit 5 home runs", "claim Play", "claim Strike out",
                                                   "claim All of them"}));
    const std::int64_t money = role_->Money;
    PersonGoalItem& key = KeyRow(tab);
    key.claimButton->Press();
    engine_.Frame();
    EXPECT_EQ(role_->Money, money + 2400);
    EXPECT_TRUE(role_->CurrentContract->IsGoalClaimed(KeyGoalId));
    EXPECT_EQ(services_->contractGoals, std::vector<int>{KeyGoalId});
    EXPECT_EQ(Rows(tab), (std::vector<std::string>{"claim Hit 5 home runs", "claim Play", "claim Strike out",
                                                   "done All of them"}));

    // Clearing the log first makes sure that the refusal found below comes from the second tap.
    Platform::EngineLog::ClearRecent();
    // The handler is called directly, past the button that is no longer offered. The claim has to
    // be refused by the contract's own record, or the bonus would be paid twice.
    key.OnClickClaimButton();  // a second tap that reached the row before it redrew
    EXPECT_EQ(role_->Money, money + 2400);
    EXPECT_EQ(services_->contractGoals, std::vector<int>{KeyGoalId});
    EXPECT_TRUE(TipShown(UIUtil::Local(CareerScreenTexts::KeyGoalClaimRefused)));

    tab.goalItems[0]->claimButton->Press();
    engine_.Frame();
    // 2400 from the key goal plus 600 from goal 11.
    EXPECT_EQ(role_->Money, money + 3000);
    EXPECT_EQ(services_->contractGoals, (std::vector<int>{KeyGoalId, 11}));
    EXPECT_EQ(Rows(tab).front(), "done Hit 5 home runs");
}

TEST_F(PersonalTabTest, AContractWithoutGoalsShowsOnlyTheKeyGoalReached) {
    // With no goals to fulfil, all of them count as reached, so the key goal stands at 1 of 1 and
    // can be claimed at once.
    Contract({});
    PersonalUI& tab = Show();
    EXPECT_TRUE(tab.goalPanel->ActiveSelf());
    EXPECT_EQ(Rows(tab), std::vector<std::string>{"claim All of them"});
    EXPECT_EQ(KeyRow(tab).data->NowProgress, 1);
}

TEST_F(PersonalTabTest, TheClubChangeIsUnlockedOnlyInTheTwoUpperLeagues) {
    struct Case {
        ConfMatchEnum competition;
        bool locked;
    };
    for (const Case& c : {Case{ConfMatchEnum::CLB, true}, Case{ConfMatchEnum::MiPB, false},
                          Case{ConfMatchEnum::MPB, false}, Case{ConfMatchEnum::CBC, true}, Case{ConfMatchEnum::WBC, true}}) {
        // The league level stays CLB throughout, so the competition alone decides the lock.
        summary_->matchId = c.competition;
        // Tips are looked up in the recent log, so without this the tip of a locked case would
        // still be found in the unlocked one after it.
        Platform::EngineLog::ClearRecent();
        PersonalUI& tab = Show();
        EXPECT_EQ(tab.changeClubLockPanel->ActiveSelf(), c.locked) << EnumToString(c.competition);
        tab.changeClubButton->Press();
        engine_.Frame();
        EXPECT_EQ(IsOpen("ChangeClubUI"), !c.locked) << EnumToString(c.competition);
        EXPECT_EQ(TipShown(UIUtil::Local(CareerScreenTexts::KeyChangeClubLocked)), c.locked);
        // Otherwise the ChangeClubUI opened by one case would still count as open in the next.
        controller_.CloseAll();
        engine_.Frame();
    }
}

TEST_F(PersonalTabTest, ButtonsToScreensTheGameLacksKeepTheDisabledLook) {
    // Whether a button is enabled depends on the target screen's template being there. The entries
    // go from the resources directory only; the source file stays and is linked back further down.
    std::filesystem::remove(Platform::AppPaths::ResourcesDir() / "ui/screens/ContractListUI.json");
    std::filesystem::remove(Platform::AppPaths::ResourcesDir() / "ui/screens/ChangeClubUI.json");
    PersonalUI& tab = Show();
    EXPECT_FALSE(tab.contractButton->interactable);
    EXPECT_FALSE(tab.changeClubButton->interactable);
    EXPECT_TRUE(tab.talkButton->interactable);
    const auto lines = Platform::EngineLog::RecentLines().size();
    // A press on a disabled button must not reach its handler, so the count of log lines is the
    // same before and after.
    tab.contractButton->Press();
    tab.changeClubButton->Press();
    EXPECT_EQ(Platform::EngineLog::RecentLines().size(), lines) << "nothing happens, nothing is logged";

    std::filesystem::create_symlink(Platform::AppPaths::SourceDir() / "resources/ui/screens/ContractListUI.json",
                                    Platform::AppPaths::ResourcesDir() / "ui/screens/ContractListUI.json");
    // Availability is checked again when the tab is shown, so the restored screen enables its
    // button without a new panel.
    PersonalUI& again = Show();
    ASSERT_TRUE(again.contractButton->interactable);
    again.contractButton->Press();
    engine_.Frame();
    EXPECT_TRUE(IsOpen("ContractListUI"));
    again.talkButton->Press();
    EXPECT_TRUE(TipShown(CareerScreenTexts::TalkTip));
}

TEST_F(PersonalTabTest, TheRedDotCountsLiveOffersAndAnAcceptedOneRedrawsTheOpenTab) {
    auto live = Offer(BOS, role_->today.AddDays(2));
    // This offer ran out yesterday, so two are pending but the dot counts one.
    Offer(BOS, role_->today.AddDays(-1));
    PersonalUI& tab = Show();
    EXPECT_TRUE(tab.redDotPanel->ActiveSelf());
    EXPECT_EQ(tab.redDotLabel->GetText(), "1");
    EXPECT_EQ(tab.clubName->GetText(), "New York Knights");

    GameLogic::ContractMgr().AcceptContract(live);
    ActionManager::ContractUI::OnContractChange.Raise();  // as the contract paper does
    // There is no second Show: the tab redraws because it listens to the contract event. Without
    // that it would keep the old club until reopened.
    EXPECT_EQ(tab.clubName->GetText(), "Boston Owls");
    EXPECT_EQ(tab.enterClubNumLabel->GetText(), role_->today.ToShortString());
    // The accepted offer is no longer pending and the other one has expired, so nothing is left to
    // count.
    EXPECT_FALSE(tab.redDotPanel->ActiveSelf());
}

TEST_F(PersonalTabTest, ThePrestigePartShowsTheLevelTheFansAndTheMoney) {
    role_->Money = 1234567;
    PersonalUI& tab = Show();
    EXPECT_EQ(tab.prestigeNameLabel->GetText(), "Rookie");
    // Standing exactly on the first threshold shows a full bar of 100 of 100, not an empty one
    // towards the second level.
    EXPECT_EQ(tab.prestigeProgressNumLabel->GetText(), "100" + std::string(CareerScreenTexts::PrestigeSeparator) + "100");
    EXPECT_FLOAT_EQ(tab.prestigeProgressFgImage->fillAmount, 1);
    EXPECT_FLOAT_EQ(tab.prestigeProgressLightImage->Rect().AnchoredPosition().x, 0);
    EXPECT_EQ(tab.fanNumLabel->GetText(), "100");
    EXPECT_EQ(tab.nowMoneyNumLabel->GetText(), "1,234,567");
    EXPECT_EQ(tab.weeklyIncomeNumLabel->GetText(), "1,200");

    // The first level's 100 fans are taken off 300, and the remaining 200 of 500 fill 0.4 of the
    // bar. The light sits at the end of the filled part, so it moves left by the missing 0.6 of
    // the width; at a full bar it sits at 0.
    summary_->Fans = 300;  // 200 of the 500 the next level needs
    Show();
    const float width = tab.prestigeProgressFgImage->Rect().LocalRect().width;
    EXPECT_EQ(tab.prestigeProgressNumLabel->GetText(), "200/500");
    EXPECT_FLOAT_EQ(tab.prestigeProgressFgImage->fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(tab.prestigeProgressLightImage->Rect().AnchoredPosition().x, -0.6f * width);

    // Fewer fans than the first level asks for match no prestige row, which gives an empty bar and
    // exactly one error.
    summary_->Fans = 0;
    const auto errors = Platform::EngineLog::ErrorCount();
    Show();
    EXPECT_FLOAT_EQ(tab.prestigeProgressFgImage->fillAmount, 0);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
}

TEST_F(PersonalTabTest, BrokenRecordsAndRowsAreNamedAndNothingIsPaid) {
    // Without a contract the tab still opens, with an income of 0 and the goal panel hidden.
    role_->CurrentContract = nullptr;
    Platform::EngineLog::ClearRecent();
    auto errors = Platform::EngineLog::ErrorCount();
    PersonalUI& tab = Show();
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(ShellTest::Logged({"role 7", "no running contract"}));
    EXPECT_EQ(tab.weeklyIncomeNumLabel->GetText(), "0");
    EXPECT_FALSE(tab.goalPanel->ActiveSelf());

    Contract({{11, 5}, {404, 1}});
    // Two faults at once, hence two errors: goal 404 has no row, and goal 11 has a type the game
    // does not know. The first is left out, the second keeps its recorded progress of 5 and stays
    // claimable, and neither holds back the key goal.
    UseConfigRows<ConfPersonalGoal>({Goal(KeyGoalId, "G_FINISH_ALL", 1, "All"), Goal(11, "G_HOMER", 5, "Hit {0}")});
    errors = Platform::EngineLog::ErrorCount();
    Show();
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 2);
    EXPECT_TRUE(ShellTest::Logged({"ConfPersonalGoal", "404"}));
    EXPECT_TRUE(ShellTest::Logged({"11", "G_HOMER"}));
    EXPECT_EQ(Rows(tab), (std::vector<std::string>{"claim Hit 5", "claim All"})) << "an ordinary goal; the row left out";

    // The sign bonus cannot be looked up here, so the claim has to stop before it marks the goal:
    // marked but unpaid, the bonus would be lost for good.
    Contract({{11, 5}}, 77);  // a contract row the table lacks
    Show();
    const std::int64_t money = role_->Money;
    KeyRow(tab).claimButton->Press();
    EXPECT_TRUE(ShellTest::Logged({"ConfContract", "77"}));
    EXPECT_EQ(role_->Money, money);
    EXPECT_FALSE(role_->CurrentContract->IsGoalClaimed(KeyGoalId));

    // This table has no key goal row, so the tab names the missing type and shows the ordinary
    // goals alone.
    UseConfigRows<ConfPersonalGoal>({Goal(11, "G_HOMERUN", 5, "Hit")});
    errors = Platform::EngineLog::ErrorCount();
    Show();
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(ShellTest::Logged({"ConfPersonalGoal", "G_FINISH_ALL"}));
    EXPECT_EQ(Rows(tab), std::vector<std::string>{"claim Hit"});
}

TEST_F(PersonalTabTest, TheTemplateHoldsARowMoreThanTheLargestShippedGoalCount) {
    // Drops the small tables made in SetUp, so that the contract rows loaded next are the shipped
    // ones; it has to come before the load.
    ConfigManger::Destroy();
    ConfigManger::Instance().LoadTable<ConfContract>("ConfContract");
    const auto& rows = ConfigManger::Instance().GetTable<ConfContract>()->GetList();
    ASSERT_FALSE(rows.empty());
    // The result of max_element is dereferenced directly, which is valid because the rows were
    // just checked not to be empty.
    const int most = (*std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                         return a->GoalCount < b->GoalCount;
                     }))->GoalCount;
    auto made = Platform::UI::UITemplates::LoadScreen(engine_.ActiveScene(), "PersonalUI");
    ASSERT_NE(made.root, nullptr);
    // The extra row is for the key goal, which is shown besides the contract's own goals.
    EXPECT_GE(static_cast<int>(made.root->GetComponent<PersonalUI>()->goalItems.size()), most + 1);
}

}  // namespace
}  // namespace Pellagon::Testing
