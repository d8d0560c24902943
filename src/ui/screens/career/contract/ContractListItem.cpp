/*
 * Draws one contract in the list and opens the panel that fits its state. SetData keeps the row's
 * data and RefreshUI derives tags, texts and buttons from the contract's State, so the buttons on
 * show match what the click handlers can open. Drawing also has a lasting effect: it marks the
 * contract as read and the role data as dirty. Listeners are attached only while the row is
 * enabled.
 */
#include "ui/screens/career/contract/ContractListItem.h"

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "ui/screens/career/contract/ContractFigures.h"
#include "ui/screens/career/contract/ContractScreenTexts.h"
#include "ui/screens/career/contract/ContractSignUI.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <boost/algorithm/string/replace.hpp>

namespace Pellagon {
namespace {

namespace T = ContractScreenTexts;
using Data::ContractState;

// The deadline depends on the state: a pending contract counts to AgreeExpireDate, a running one
// to EndDate. With today three days before the date the text gets 3, and from the date on it gets
// 0. Other states return an empty string, which clears the text of a reused row.
std::string ExpireText(const Data::ContractData& contract) {
    const Date today = FastLink::Today();
    switch (contract.State) {
        case ContractState::Pending:
            return Utility::SafeFormat(UIUtil::Local(T::KeyDaysToAnswer), ContractFigures::DaysLeft(today, contract.AgreeExpireDate));
        case ContractState::RUNNING:
            return Utility::SafeFormat(UIUtil::Local(T::KeyDaysToEnd), ContractFigures::DaysLeft(today, contract.EndDate));
        default: return {};
    }
}

}  // namespace

void ContractListItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("teamIconImageImage", &ContractListItem::teamIconImageImage)
        .Add("tagPanel", &ContractListItem::tagPanel)
        .Add("tagRunningText", &ContractListItem::tagRunningText)
        .Add("tagNewText", &ContractListItem::tagNewText)
        .Add("tagExtendText", &ContractListItem::tagExtendText)
        .Add("teamNameText", &ContractListItem::teamNameText)
        .Add("teamDivisionText", &ContractListItem::teamDivisionText)
        .Add("dateText", &ContractListItem::dateText)
        .Add("descText", &ContractListItem::descText)
        .Add("expireText", &ContractListItem::expireText)
        .Add("viewButton", &ContractListItem::viewButton)
        .Add("rejectedButton", &ContractListItem::rejectedButton)
        .Add("redDot", &ContractListItem::redDot);
}

void ContractListItem::SetData(int, const ContractListItemData& shown) {
    data = shown;
    RefreshUI();
}

void ContractListItem::RefreshUI() {
    // The contract is dereferenced right below, so a row without one is left undrawn.
    if (!data || !data->ContractData)
        return;
    Data::ContractData& contract = *data->ContractData;
    const ConfTeamEnum club = data->TeamCode();
    teamIconImageImage->SetSprite(ConfClubExtensions::Logo(club).name);
    teamNameText->SetText(ConfClubExtensions::Config(club) ? ConfClubExtensions::FullName(club) : std::string());
    // Two lookups can come back empty here, the club's row and its division; either way the text
    // is blanked, so no division of a previously drawn club remains.
    ConfRow<ConfDivision> division = ConfClubExtensions::Config(club) ? ConfClubExtensions::DivisionConfig(club) : nullptr;
    teamDivisionText->SetText(division ? division->Name : std::string());
    dateText->SetText(contract.CreateDate.ToShortString());

    const bool running = contract.State == ContractState::RUNNING;
    const bool waiting = contract.State == ContractState::Pending;
    tagRunningText->Object().SetActive(running);
    tagNewText->Object().SetActive(waiting);
    tagExtendText->Object().SetActive(false);
    // The panel behind the tags goes away when neither tag applies, so no empty frame is left.
    tagPanel->SetActive(running || waiting);

    // A weekly salary of 10000 is shown as 521 thousand: 10000 * 365 / 7000 cuts to 521, which is
    // then multiplied by 1000.
    descText->SetText(boost::algorithm::replace_all_copy(UIUtil::Local(T::KeyAnnualSalary), std::string(T::SalaryPlaceholder),
                                                         ContractFigures::Number(ContractFigures::AnnualSalary(contract.weeklySalary))));
    expireText->SetText(ExpireText(contract));
    // These are the two states OnClickView handles. A rejected contract gets the other button
    // instead, so the two never show together, and any further state shows neither.
    viewButton->Object().SetActive(running || waiting);
    rejectedButton->Object().SetActive(contract.State == ContractState::REJECTED);

    // The dot follows the row's own flag and not Readed, which is set just below; drawing the same
    // row data again therefore keeps the dot.
    redDot->SetActive(data->unread);
    // A virtual list draws a row again as it scrolls: only a change of the flag is saved.
    if (contract.Readed)
        return;
    // Written through the pointer, so the mark lands in the contract itself and not in the row's
    // data. The role is flagged dirty only after this change, and only if there is a role.
    contract.MarkAsRead();
    if (auto role = FastLink::RoleData())
        Data::RoleDataExtensions::MarkDirty(*role);
}

void ContractListItem::OnEnable() {
    // The handles are kept so that OnDisable can remove exactly these listeners; without that,
    // each new enabling would add another pair and one tap would be handled several times.
    view_ = viewButton->onClick.Add([this] { OnClickView(); });
    rejected_ = rejectedButton->onClick.Add([this] { OnClickRejected(); });
}

void ContractListItem::OnDisable() {
    viewButton->onClick.Remove(view_);
    rejectedButton->onClick.Remove(rejected_);
}

void ContractListItem::OnClickView() {
    CrashLogManager::Instance().LogButtonTrig(T::ContractListItemName, T::ViewButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!data)
        return;
    // The state is read at the click and not at the last drawing, so a contract that changed in
    // between opens the panel of its present state, or none if it is neither pending nor running.
    if (data->ContractData->State == ContractState::Pending)
        UIController::Instance().ShowPanel<ContractSignUI>(std::make_shared<ContractSignUIProperties>(data->ContractData));
    else if (data->ContractData->State == ContractState::RUNNING)
        UIController::Instance().ShowPanel<ContractUI>(std::make_shared<ContractUIProperties>(data->ContractData, false));
}

void ContractListItem::OnClickRejected() {
    CrashLogManager::Instance().LogButtonTrig(T::ContractListItemName, T::RejectedButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A rejected contract opens the same panel as a pending one and passes only the contract, so
    // nothing but its State tells the two cases apart.
    if (data)
        UIController::Instance().ShowPanel<ContractSignUI>(std::make_shared<ContractSignUIProperties>(data->ContractData));
}

}  // namespace Pellagon
