// The contract list, the two papers and the club-change window over a logged-in role.
#include "CareerScreenFixture.h"
#include "career/GameLogic.h"
#include "fakes/ManagerFakes.h"
#include "foundation/core/ActionManager.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/contract/ChangeClubUI.h"
#include "ui/screens/career/contract/ContractFigures.h"
#include "ui/screens/career/contract/ContractListUI.h"
#include "ui/screens/career/contract/ContractSignUI.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/shell/list/ItemViewsHolder.h"

namespace Pellagon::Testing {
namespace {

using Data::ContractState;

TEST(ContractFiguresTest, FiguresAreIntegerArithmeticCutTowardZero) {
    // The yearly sum is 52 weeks cut down to whole thousands: 20 × 52 = 1040 gives 1000, and 19 ×
    // 52 = 988 gives 0.
    for (auto [weekly, annual] : {std::pair{1000, 52000}, {20, 1000}, {19, 0}})
        EXPECT_EQ(ContractFigures::AnnualSalary(weekly), annual) << weekly;
    ConfContract row;
    row.TermDays = 1000;
    row.BaseSalary = 700;
    row.SignBonus = 2600;
    // 1000 days are about 2.7 years of 365 days, and the part year is dropped.
    EXPECT_EQ(ContractFigures::TermYears(row), 2);
    // 700 × 52 = 36,400 plus the bonus of 2,600 makes 39,000. Cutting the pay to thousands before
    // adding the bonus would lose 400.
    EXPECT_EQ(ContractFigures::TotalValue(row), 39000);
    // The current day is the first argument and the last day the second; 12 days past the end
    // count as 0.
    EXPECT_EQ(ContractFigures::DaysLeft(Date(2030, 6, 1), Date(2030, 5, 20)), 0) << "never below 0";
    EXPECT_EQ(ContractFigures::DaysLeft(Date(2030, 6, 1), Date(2030, 6, 11)), 10);
}

// The role's own records through the list, counting what the screens ask the manager to do.
class CountingContracts : public FakeContractManager {
public:
    // Has to be set before the list is opened, because GetAllContracts reads through it without a
    // check.
    std::shared_ptr<Data::RoleData> role;
    ContractPtr request;  // what GenerateLeaveContract drafts; none refuses
    std::vector<ContractPtr> accepted, rejected, published;

    // Hands out the role's own records and no copies, so a state set by a test or by
    // RejectContract shows in the next drawing of the list.
    std::vector<ContractPtr> GetAllContracts() override { return role->GetAllContracts(role->today); }
    // Only records the call and leaves the state alone, so to the screens it looks like an
    // acceptance that was refused.
    void AcceptContract(ContractPtr contract) override { accepted.push_back(contract); }
    void RejectContract(ContractPtr contract) override {
        contract->SetState(ContractState::REJECTED);
        rejected.push_back(contract);
    }
    void GenerateLeaveContract(ContractPtr& willContract) override { willContract = request; }
    void PublishLeaveContract(ContractPtr contract) override { published.push_back(contract); }
};

class ContractScreensTest : public CareerScreenTest {
protected:
    // The base goes first because it provides the role and the running contract used here.
    void SetUp() override {
        CareerScreenTest::SetUp();
        contracts_->role = role_;
        GameLogic::Substitute<IContractManager>(contracts_);
        // With the running contract already read, an offer added by a test is the only unread one,
        // and a save can be traced to it.
        role_->CurrentContract->MarkAsRead();
    }
    void TearDown() override {
        // The substitute is registered outside this object and would reach into the next test. It
        // is taken out before the base tears down the role it reads from.
        GameLogic::Substitute<IContractManager>(nullptr);
        CareerScreenTest::TearDown();
    }

    // An offer of the first goal-bearing row, made `daysAgo` before today, answerable for 30 days.
    std::shared_ptr<Data::ContractData> Offer(ConfTeamEnum club, ContractState state, int daysAgo = 0) {
        ConfRow<ConfContract> row = ConfigManger::Instance().GetConfContractById(1);
        // The keys are ids of ConfPersonalGoal rows, and each goal fills one slot on the paper.
        OrderedMap<int, int> goals;
        goals[1] = 0;
        goals[10] = 0;
        auto offer = std::make_shared<Data::ContractData>();
        // The offer always enters as pending, the only way it gets into the role's list here; the
        // wanted state is set after that, so a rejected offer takes the same route as a waiting
        // one.
        offer->NewContract(row->Id, EnumValue(club), Data::ContractTypeEnum::InvitingContract, ContractState::Pending,
                           role_->today.AddDays(-daysAgo), row->TermDays, std::move(goals), 1000, 30);
        role_->AddPendingContract(offer);
        offer->SetState(state);
        return offer;
    }
    ContractListUI& ShowList() {
        controller_->ShowPanel<ContractListUI>();
        engine_.Frame();
        return *controller_->GetPanel<ContractListUI>();
    }
    std::vector<ContractListItem*> Rows() {
        std::vector<ContractListItem*> rows;
        // Only rows that have a holder on screen are found. The cast relies on the contract list
        // building its holders with exactly these two types.
        for (const auto& holder : controller_->GetPanel<ContractListUI>()->contractListView->VisibleHolders())
            rows.push_back(static_cast<ItemViewsHolder<ContractListItem, ContractListItemData>&>(*holder).item);
        // Holders need not come in display order, so the rows are sorted from the oldest contract
        // to the newest. This puts the running contract at 0 and the offers after it; equal dates
        // would leave the order open.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->data->ContractData->CreateDate < b->data->ContractData->CreateDate; });
        return rows;
    }
    // Asks for the whole chain of parents, so a button counts as hidden when just the panel around
    // it is off.
    static bool Active(Platform::Component* widget) { return widget->Object().ActiveInHierarchy(); }

    std::shared_ptr<CountingContracts> contracts_ = std::make_shared<CountingContracts>();
};

TEST_F(ContractScreensTest, ARoleWithoutOffersSeesItsRunningContractAlone) {
    ContractListUI& list = ShowList();
    std::vector<ContractListItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    ContractListItem& running = *rows[0];
    EXPECT_TRUE(Active(running.tagRunningText));
    EXPECT_FALSE(Active(running.tagNewText));
    EXPECT_TRUE(Active(running.viewButton));
    EXPECT_FALSE(Active(running.rejectedButton));
    EXPECT_EQ(running.expireText->GetText(), "273 days left");
    EXPECT_EQ(running.descText->GetText(), "Annual salary 62,000");
    EXPECT_FALSE(list.emptyTip->ActiveSelf());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(ContractScreensTest, OffersFollowByStateAndALapsedOneStillCountsZeroDaysAndOpens) {
    // Made 40 days ago with 30 days to answer, so it lapsed 10 days ago while its state is still
    // pending. The row shows 0 days and not -10.
    auto lapsed = Offer(ConfTeamEnum::BOS, ContractState::Pending, 40);
    auto turnedDown = Offer(ConfTeamEnum::TOR, ContractState::REJECTED, 5);
    ShowList();
    std::vector<ContractListItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    ContractListItem& waiting = *rows[1];
    ContractListItem& rejected = *rows[2];
    EXPECT_EQ(waiting.data->ContractData, lapsed);
    EXPECT_TRUE(Active(waiting.tagNewText));
    EXPECT_EQ(waiting.expireText->GetText(), "0 days to answer");
    EXPECT_TRUE(Active(waiting.viewButton));
    EXPECT_EQ(rejected.data->ContractData, turnedDown);
    // The whole tag panel is off, so neither the new nor the running tag can show on a rejected
    // offer.
    EXPECT_FALSE(rejected.tagPanel->ActiveSelf());
    EXPECT_EQ(rejected.expireText->GetText(), "");
    EXPECT_FALSE(Active(rejected.viewButton));
    EXPECT_TRUE(Active(rejected.rejectedButton));

    waiting.viewButton->Press();
    // Time runs on before the paper is read, so its opening has been played out.
    driver_.Advance(3);
    ContractSignUI& paper = *controller_->GetPanel<ContractSignUI>();
    EXPECT_TRUE(Active(paper.acceptBtn) && Active(paper.rejectBtn) && Active(paper.goalRefreshTipText));
    EXPECT_FALSE(Active(paper.contractRejectedText));
    // The panel object is kept when hidden and used for the next contract, so paper stays valid
    // below. Everything the first offer switched on has to be switched off for the rejected one.
    controller_->HidePanel<ContractSignUI>();

    rejected.rejectedButton->Press();
    driver_.Advance(3);
    EXPECT_TRUE(Active(paper.contractRejectedText));
    EXPECT_FALSE(Active(paper.acceptBtn) || Active(paper.rejectBtn) || Active(paper.goalRefreshTipText));
}

// Rows are drawn again on every redraw and as the list scrolls: only the first drawing of an
// unread contract marks it and saves; the dot goes with the next build of the list.
TEST_F(ContractScreensTest, AnUnreadOfferShowsItsDotOnceAndIsSavedOnlyWhenMarked) {
    auto offer = Offer(ConfTeamEnum::BOS, ContractState::Pending);
    ShowList();
    EXPECT_TRUE(Rows()[1]->redDot->ActiveSelf());
    // The contract is marked while its dot is still showing: drawing the row sets the flag but
    // leaves the dot up for this build.
    EXPECT_TRUE(offer->Readed);
    ASSERT_TRUE(std::filesystem::exists(CareerFile()));

    // With the file gone, its existence after the redraw could only come from another save.
    std::filesystem::remove(CareerFile());
    // The event makes the open list build its rows again, now from a contract that is already
    // read.
    ActionManager::ContractUI::OnContractChange.Raise();
    engine_.Frame();
    EXPECT_FALSE(Rows()[1]->redDot->ActiveSelf());
    EXPECT_FALSE(std::filesystem::exists(CareerFile())) << "a redraw rewrote the career file";
}

TEST_F(ContractScreensTest, AcceptAndRejectHideThePaperAndRedrawTheListEvenWhenRefusedOnceEach) {
    auto offer = Offer(ConfTeamEnum::BOS, ContractState::Pending);
    ShowList();
    int redraws = 0;
    // The handler captures a local by reference, so it has to be removed before the test ends; the
    // returned handle is what Remove needs.
    auto counted = ActionManager::ContractUI::OnContractChange.Add([&] { ++redraws; });
    for (const char* button : {"acceptSlot/acceptBtn", "rejectSlot/rejectBtn"}) {
        controller_->ShowPanel<ContractSignUI>(std::make_shared<ContractSignUIProperties>(offer));
        driver_.Advance(3);
        const std::string path = std::string("ContractSignUI/paperPanel/paperImage2/") + button;
        Click(path);
        driver_.ClickOn(path);  // a second tap on the hidden paper
        EXPECT_FALSE(IsOpen("ContractSignUI")) << button;
        // RejectContract marks the offer as rejected, so the state is put back to keep it pending
        // whichever button was pressed.
        offer->SetState(ContractState::Pending);
    }
    ActionManager::ContractUI::OnContractChange.Remove(counted);
    // Each button was tapped twice but reached the manager once, because the first tap already
    // hides the paper.
    EXPECT_EQ(contracts_->accepted.size(), 1u);
    EXPECT_EQ(contracts_->rejected.size(), 1u);
    // One redraw for each button, also for the acceptance that changed nothing: the paper raises
    // the event without looking at the outcome.
    EXPECT_EQ(redraws, 2);
    EXPECT_TRUE(IsOpen("ContractListUI"));
    EXPECT_EQ(Rows().size(), 2u) << "the refused offer is still listed";
}

TEST_F(ContractScreensTest, APaperOfAMissingRowOrGoalSaysWhichAndShowsTheRest) {
    auto offer = Offer(ConfTeamEnum::BOS, ContractState::Pending);
    // Changed only after the offer was built from a real row, so nothing fails until the paper
    // looks up the row and the goal.
    offer->CfgId = 99999;
    offer->_goals[424242] = 0;
    controller_->ShowPanel<ContractSignUI>(std::make_shared<ContractSignUIProperties>(offer));
    driver_.Advance(3);
    ContractSignUI& paper = *controller_->GetPanel<ContractSignUI>();
    // The texts that depend on the missing row are left blank and don't keep what the prefab or an
    // earlier contract showed.
    EXPECT_EQ(paper.termText->GetText(), "");
    EXPECT_EQ(paper.totalValueText->GetText(), "");
    EXPECT_TRUE(Logged({"ConfContract", "99999"}));
    EXPECT_TRUE(Logged({"ConfPersonalGoal", "424242"}));
    EXPECT_TRUE(paper.goals[0]->Object().ActiveSelf());
    EXPECT_TRUE(paper.goals[1]->Object().ActiveSelf());
    // Goals 1 and 10 come before 424242 in the map, so the one without a row falls on the third
    // slot, which is hidden.
    EXPECT_FALSE(paper.goals[2]->Object().ActiveSelf()) << "the goal without a row";
    EXPECT_TRUE(Active(paper.acceptBtn));
}

TEST_F(ContractScreensTest, TheRunningPaperDarkensAtOnceOnlyWhenAskedAndItsOkStepsTheChainOnce) {
    for (bool jump : {true, false}) {
        controller_->ShowPanel<ContractUI>(std::make_shared<ContractUIProperties>(role_->CurrentContract, jump));
        ContractUI& paper = *controller_->GetPanel<ContractUI>();
        // When asked to jump, the background has its full 0.8 straight after ShowPanel, before any
        // frame; otherwise it starts clear and fades in.
        EXPECT_FLOAT_EQ(paper.windowDarkImage->color.a, jump ? 0.8f : 0.0f) << jump;
        // Long enough for the fade to finish, after which both ways of opening look the same.
        driver_.Advance(0.6);
        EXPECT_FLOAT_EQ(paper.windowDarkImage->color.a, 0.8f) << jump;
        EXPECT_EQ(paper.weeklySalaryText->GetText(), "Weekly salary: $" +
                                                         ContractFigures::Number(ConfigManger::Instance().GetConfContractById(1)->BaseSalary));
        Click("ContractUI/paperPanel/okBtn");
        driver_.ClickOn("ContractUI/paperPanel/okBtn");
        EXPECT_FALSE(IsOpen("ContractUI"));
    }
    // Two papers with two taps each give two steps; a tap on a paper that is already closed must
    // not move the chain on.
    EXPECT_EQ(chain_->steps, 2);
}

TEST_F(ContractScreensTest, AClubChangeIsOfferedByItsTypeAndARefusalChangesOnlyTheContent) {
    // No draft has been set yet, so request is null: the window opens with an explanation and
    // without its publish button.
    controller_->ShowPanel<ChangeClubUI>();
    ChangeClubUI& window = *controller_->GetPanel<ChangeClubUI>();
    const std::string title = window.titleTxt->GetText();
    EXPECT_FALSE(Active(window.publishBtn));
    EXPECT_EQ(window.contentText->GetText(), "No request can be made right now.");
    EXPECT_EQ(window.titleTxt->GetText(), title);
    Click("ChangeClubUI/panel/closeBtn");

    for (auto [type, expected] : {std::pair{Data::ContractTypeEnum::ActiveLeaveContract, "Ask for a transfer"},
                                  {Data::ContractTypeEnum::ActiveAddSalaryContract, "Ask for a raise"}}) {
        // A fresh draft for each round, picked up by the next ShowPanel, so the title can't be
        // left over from the last one.
        contracts_->request = std::make_shared<Data::ContractData>();
        contracts_->request->Type = type;
        controller_->ShowPanel<ChangeClubUI>();
        EXPECT_EQ(window.titleTxt->GetText(), expected);
        EXPECT_TRUE(Active(window.publishBtn));
    }
    Click("ChangeClubUI/panel/publishBtn");
    ASSERT_EQ(contracts_->published.size(), 1u);
    // The loop ended on the raise, so the last draft has to be published and not the first.
    EXPECT_EQ(contracts_->published[0]->Type, Data::ContractTypeEnum::ActiveAddSalaryContract);
    EXPECT_FALSE(IsOpen("ChangeClubUI"));
    // The window lets go of the draft once it is published, so it can't be sent a second time.
    EXPECT_EQ(window.willContract, nullptr);
}

}  // namespace
}  // namespace Pellagon::Testing
