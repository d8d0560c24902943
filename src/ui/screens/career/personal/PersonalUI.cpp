/*
 * Collects the role's prestige, money, club and goals into one shared view record and draws the
 * personal tab from it. On a showing InitDto fills the record first and the three refresh methods
 * then read it, so a refresh called without its filling step draws the old figures. Two events
 * redraw parts of the tab while the listeners are attached: a contract change renews the club
 * section, and a claimed goal rebuilds the goal list.
 */
#include "ui/screens/career/personal/PersonalUI.h"

#include "career/DtoManager.h"
#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "career/ITrainManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "foundation/config/records/ConfPrestige.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/personal/rows/PersonGoalItem.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Pellagon {
namespace {

namespace T = CareerScreenTexts;

// The record lives in DtoManager and not in the panel, so its figures stay there between showings
// until a filling step overwrites them.
DTOs::PersonalUIDto& Dto() { return DtoManager::Instance().personalUIDto; }

void Click(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::PersonalUIName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

// The first all-goals row; nothing, with an error, when the configuration has none or a goal type
// before it names no value.
ConfRow<ConfPersonalGoal> KeyGoal() {
    // An unreadable goal type is caught and logged here, so that RefreshGoalDto can still list the
    // ordinary goals; it leaves the key goal out when it gets nothing back.
    try {
        if (ConfRow<ConfPersonalGoal> key = ConfigManger::Instance().GetKpiConfPersonalGoal())
            return key;
        BaseDebug::LogError(T::NoKeyGoalRow);
    } catch (const std::invalid_argument& unreadable) {
        BaseDebug::LogError(fmt::format(T::KeyGoalUnreadable, unreadable.what()));
    }
    return nullptr;
}

// Falls back to the enum's own name when the configuration has no row for the club.
std::string ClubFullName(ConfTeamEnum club) {
    ConfRow<ConfTeam> team = ConfigManger::Instance().GetConfTeamByID(club);
    return team ? team->FullName : std::string(EnumToString(club));
}

}  // namespace

void PersonalUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("safeArea/scrollView", &PersonalUI::scrollView)
        .Bind("safeArea/scrollView/Viewport/Content/prestige/prestigeNameLabel", &PersonalUI::prestigeNameLabel)
        .Bind("safeArea/scrollView/Viewport/Content/prestige/bar/prestigeProgressFgImage", &PersonalUI::prestigeProgressFgImage)
        .Bind("safeArea/scrollView/Viewport/Content/prestige/bar/prestigeProgressLightImage",
              &PersonalUI::prestigeProgressLightImage)
        .Bind("safeArea/scrollView/Viewport/Content/prestige/bar/prestigeProgressNumLabel", &PersonalUI::prestigeProgressNumLabel)
        .Bind("safeArea/scrollView/Viewport/Content/prestige/fans/fanNumLabel", &PersonalUI::fanNumLabel)
        .Bind("safeArea/scrollView/Viewport/Content/prestige/money/nowMoneyNumLabel", &PersonalUI::nowMoneyNumLabel)
        .Bind("safeArea/scrollView/Viewport/Content/prestige/income/weeklyIncomeNumLabel", &PersonalUI::weeklyIncomeNumLabel)
        .Bind("safeArea/scrollView/Viewport/Content/prestige/expense/weeklyExpenseNumLabel", &PersonalUI::weeklyExpenseNumLabel)
        .Bind("safeArea/scrollView/Viewport/Content/club/clubLogo", &PersonalUI::clubLogo)
        .Bind("safeArea/scrollView/Viewport/Content/club/clubName", &PersonalUI::clubName)
        .Bind("safeArea/scrollView/Viewport/Content/club/enterClubNumLabel", &PersonalUI::enterClubNumLabel)
        .Bind("safeArea/scrollView/Viewport/Content/club/contractButton", &PersonalUI::contractButton)
        .Bind("safeArea/scrollView/Viewport/Content/club/contractButton/redDotPanel", &PersonalUI::redDotPanel)
        .Bind("safeArea/scrollView/Viewport/Content/club/contractButton/redDotPanel/redDotLabel", &PersonalUI::redDotLabel)
        .Bind("safeArea/scrollView/Viewport/Content/club/talkButton", &PersonalUI::talkButton)
        .Bind("safeArea/scrollView/Viewport/Content/club/changeClubButton", &PersonalUI::changeClubButton)
        .Bind("safeArea/scrollView/Viewport/Content/club/changeClubButton/changeClubLockPanel", &PersonalUI::changeClubLockPanel)
        .Bind("safeArea/scrollView/Viewport/Content/goalPanel", &PersonalUI::goalPanel);
}

void PersonalUI::Awake() {
    // Clearing first keeps a repeated Awake from listing the rows twice. The order of the children
    // matters, because RefreshPersonalGoal puts goal i into row i; children without a
    // PersonGoalItem take no index.
    goalItems.clear();
    for (const auto& child : goalPanel->Children())
        if (auto* row = child->GetComponent<PersonGoalItem>())
            goalItems.push_back(row);
}

std::shared_ptr<Data::ContractData> PersonalUI::Running() {
    auto role = FastLink::RoleData();
    // A contract in any other state counts as none, so its salary and goals do not reach the tab.
    if (!role || !role->CurrentContract || role->CurrentContract->State != Data::ContractState::RUNNING)
        return nullptr;
    return role->CurrentContract;
}

void PersonalUI::OnPropertiesSet() {
    InitDto();
    RefreshPrestige();
    RefreshContract();
    RefreshPersonalGoal();
    scrollView->SetVerticalNormalizedPosition(1);
}

void PersonalUI::InitDto() {
    auto summary = FastLink::RoleMiniData();
    auto role = FastLink::RoleData();
    // Both objects are dereferenced below, so without either one the view record is left
    // unchanged.
    if (!summary || !role) {
        BaseDebug::LogError(T::PersonalWithoutRole);
        return;
    }
    // The search for the prestige level also writes this variable; it goes into the record as the
    // fans figure shown against the level's FansReq.
    int left = 0;
    ConfRow<ConfPrestige> level = ConfigManger::Instance().FindCurrentConfPrestige(summary->Fans, left);
    std::shared_ptr<Data::ContractData> contract = Running();
    // A missing contract does not stop the filling: the salary counts as 0 and RefreshGoalDto
    // stores an empty list, while prestige, money and club are still collected.
    if (!contract)
        BaseDebug::LogError(fmt::format(T::PersonalWithoutContract, summary->roleId));
    Dto().SetGeneralData(level->Name(), left, level->FansReq, summary->Fans, role->Money,
                         contract ? contract->weeklySalary : 0, GameLogic::TrainMgr().GetWeeklyCost());
    SetContractData();
    RefreshGoalDto();
}

// Kept apart from InitDto so that a contract change can renew the club figures without collecting
// prestige and goals again.
void PersonalUI::SetContractData() {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        return;
    IContractManager& contracts = GameLogic::ContractMgr();
    // The permission to transfer is passed on inverted, as a lock: when transfers are enabled the
    // lock is false.
    Dto().SetContractData(summary->TeamCode(), ClubFullName(summary->TeamCode()), summary->enterClubDate,
                          !contracts.IsTransferEnabled(), contracts.GetPendingContractsCount());
}

void PersonalUI::RefreshGoalDto() {
    std::vector<DTOs::PersonGoalItemDto> goals;
    std::shared_ptr<Data::ContractData> contract = Running();
    if (!contract) {
        // Storing an empty list clears the goals of an earlier contract; RefreshPersonalGoal then
        // hides the whole goal panel.
        Dto().SetPersonGoalDataList(std::move(goals));
        return;
    }
    ConfigManger& config = ConfigManger::Instance();
    bool allReached = true;
    for (int i = 0; i < contract->GetGoalsCount(); ++i) {
        const int id = contract->GoalAt(i);
        ConfRow<ConfPersonalGoal> goal = config.GetConfPersonalGoalById(id);
        // The target is read from the row, so an id without one is logged and skipped before it
        // can touch allReached.
        if (!goal) {
            BaseDebug::LogError(fmt::format(T::GoalWithoutRow, id));
            continue;
        }
        // An unknown type is only logged; the goal keeps its place in the list.
        if (!EnumTryParse<ConfPersonalGoalTypeEnum>(goal->GoalType))
            BaseDebug::LogError(fmt::format(T::GoalTypeUnknown, id, goal->GoalType));
        const int progress = contract->GetGoalProgressById(id);
        // One goal below its target turns this false for good. With goals at 3 of 3 and 4 of 5 the
        // key goal gets progress 0; once the second stands at 5 of 5 it gets 1.
        allReached = allReached && progress >= goal->Target;
        goals.emplace_back(goal, progress, contract->IsGoalClaimed(id));
    }
    // Added after the loop because its progress depends on all the goals before it, which also
    // puts it in the last row.
    if (ConfRow<ConfPersonalGoal> key = KeyGoal())
        goals.emplace_back(key, allReached ? 1 : 0, contract->IsGoalClaimed(key->Id));
    Dto().SetPersonGoalDataList(std::move(goals));
}

void PersonalUI::RefreshPrestige() {
    const DTOs::PersonalUIDto& dto = Dto();
    const float progress = dto.PrestigeProgress();
    prestigeNameLabel->SetText(dto.PrestigeName);
    prestigeProgressFgImage->fillAmount = progress;
    prestigeProgressNumLabel->SetText(ScreenTexts::CountText(dto.nextLevelLeftFans) + std::string(T::PrestigeSeparator) +
                                      ScreenTexts::CountText(dto.nextLevelNeedFans));
    auto& light = prestigeProgressLightImage->Rect();
    const float width = prestigeProgressFgImage->Rect().LocalRect().width;
    // The light slides with the fill: at progress 0 it sits one full bar width to the left, at 1
    // it is at 0. With a width of 200 and progress 0.25 its x is -150. The y position is kept as
    // it was.
    light.SetAnchoredPosition({Utility::Lerp(-width, 0.0f, progress), light.AnchoredPosition().y});
    fanNumLabel->SetText(ScreenTexts::CountText(dto.FansCount()));
    nowMoneyNumLabel->SetText(ScreenTexts::CountText(dto.OwnMoney));
    weeklyIncomeNumLabel->SetText(ScreenTexts::CountText(dto.WeeklyIncome));
    weeklyExpenseNumLabel->SetText(ScreenTexts::CountText(dto.WeeklyExpense));
}

// Reads nothing but the view record and the list of screens that can open, so SetContractData has
// to run first when the club or the offers have changed.
void PersonalUI::RefreshContract() {
    const DTOs::PersonalUIDto& dto = Dto();
    clubLogo->SetSprite(TeamUtil::GetTeamLogo(dto.ConfTeamEnum).name);
    clubName->SetText(dto.TeamName);
    enterClubNumLabel->SetText(dto.EnterClubDate.ToShortString());
    changeClubLockPanel->SetActive(dto.IsChangeClubLock);
    // The badge shows only with at least one pending offer; its label is written in either case
    // and so holds no old count when the badge returns.
    redDotPanel->SetActive(dto.PendingContracts > 0);
    redDotLabel->SetText(std::to_string(dto.PendingContracts));
    // A button to a screen the game does not have yet keeps the disabled look.
    contractButton->interactable = UIController::CanOpen(std::string(ScreenTexts::ContractListUIId));
    changeClubButton->interactable = UIController::CanOpen(std::string(ScreenTexts::ChangeClubUIId));
}

void PersonalUI::RefreshPersonalGoal() {
    const auto& goals = Dto().PersonGoalDataList();
    goalPanel->SetActive(!goals.empty());
    // Walks the rows, not the goals: with 3 goals and 5 rows, the first three are filled and the
    // last two switched off. A goal past the last row is not drawn, so the panel needs a row for
    // each goal plus one for the key goal.
    for (std::size_t i = 0; i < goalItems.size(); ++i) {
        goalItems[i]->Object().SetActive(i < goals.size());
        if (i < goals.size())
            goalItems[i]->SetData(goals[i]);
    }
}

// Answers the event a goal row raises after a successful claim. The list is built again from the
// contract, since the claimed marks in the record date from before the claim.
void PersonalUI::AfterGetGoal() {
    RefreshGoalDto();
    RefreshPersonalGoal();
}

void PersonalUI::OnClickContractButton() {
    const std::string id(ScreenTexts::ContractListUIId);
    // Checked before the click is logged, so a tap for a screen that cannot open leaves neither a
    // log entry nor a sound.
    if (!UIController::CanOpen(id))
        return;
    Click(T::ContractButtonName);
    UIController::Instance().OpenPanel(id);
}

void PersonalUI::OnClickTalkButton() {
    Click(T::TalkButtonName);
    UIUtil::ShowTip(T::TalkTip);
}

void PersonalUI::OnClickChangeClubButton() {
    const std::string id(ScreenTexts::ChangeClubUIId);
    if (!UIController::CanOpen(id))
        return;
    Click(T::ChangeClubButtonName);
    // The lock does not disable the button; a tap under the lock is logged like any other and
    // answered with a tip. The flag comes from the record, as last written by SetContractData.
    if (Dto().IsChangeClubLock) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyChangeClubLocked));
        return;
    }
    UIController::Instance().OpenPanel(id);
}

void PersonalUI::AddListeners() {
    // The handles are kept because RemoveListeners needs them to take off exactly these handlers.
    contractClick_ = contractButton->onClick.Add([this] { OnClickContractButton(); });
    talkClick_ = talkButton->onClick.Add([this] { OnClickTalkButton(); });
    changeClubClick_ = changeClubButton->onClick.Add([this] { OnClickChangeClubButton(); });
    // An offer answered while the tab stays open changes the club, its date and the offer count.
    contractChange_ = ActionManager::ContractUI::OnContractChange.Add([this] {
        // The record has to be renewed before the drawing, which reads the club and offer count
        // from it.
        SetContractData();
        RefreshContract();
    });
    afterGetGoal_ = ActionManager::PersonalUI::AfterGetGoal.Add([this] { AfterGetGoal(); });
}

// Mirrors AddListeners entry by entry. The last two events are not owned by the panel and their
// handlers capture this, so one left attached could call into a panel that is gone.
void PersonalUI::RemoveListeners() {
    contractButton->onClick.Remove(contractClick_);
    talkButton->onClick.Remove(talkClick_);
    changeClubButton->onClick.Remove(changeClubClick_);
    ActionManager::ContractUI::OnContractChange.Remove(contractChange_);
    ActionManager::PersonalUI::AfterGetGoal.Remove(afterGetGoal_);
}

}  // namespace Pellagon
