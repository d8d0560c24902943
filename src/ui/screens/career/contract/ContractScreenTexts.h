/*
 * Keeps the strings the contract screens share in one place, as compile-time views of literals
 * that need no set-up and no freeing. Screen and button names go to the crash log's button trail,
 * keys go through localisation, and the log lines are fmt patterns whose arguments the callers
 * supply in a fixed order.
 */
#pragma once

#include <string_view>

// Fixed texts of the contract screens: breadcrumb names, localisation keys, formats and log lines.
namespace Pellagon::ContractScreenTexts {

// These names also fill the first placeholder of the log lines below, so an entry tells which
// paper wrote it.
inline constexpr std::string_view ContractListUIName = "ContractListUI";
inline constexpr std::string_view ContractSignUIName = "ContractSignUI";
inline constexpr std::string_view ContractUIName = "ContractUI";
inline constexpr std::string_view ChangeClubUIName = "ChangeClubUI";
inline constexpr std::string_view ContractListItemName = "ContractListItem";
// The two close names differ because the widgets do: the list binds "panel/closeBtn", the offer
// paper "closeButton". DeclareFields uses its own literals, so changing a name here changes the
// log entry and not the binding.
inline constexpr std::string_view CloseButtonName = "closeBtn";
inline constexpr std::string_view PaperCloseButtonName = "closeButton";
inline constexpr std::string_view AcceptButtonName = "acceptBtn";
inline constexpr std::string_view RejectButtonName = "rejectBtn";
inline constexpr std::string_view OkButtonName = "okBtn";
inline constexpr std::string_view PublishButtonName = "publishBtn";
inline constexpr std::string_view ViewButtonName = "viewButton";
inline constexpr std::string_view RejectedButtonName = "rejectedButton";
// Both papers play this once per showing, after their data is set and the entry is built.
inline constexpr std::string_view PaperSound = "paper";

// Figures: money has one prefix before the number; placeholders stand where a figure goes.
inline constexpr std::string_view MoneyPrefix = "$";
inline constexpr std::string_view SalaryPlaceholder = "{salary}";
inline constexpr std::string_view TargetPlaceholder = "{target}";

// The text behind this key is a pattern that takes the club's full name, or an empty string when
// the club has no row.
inline constexpr std::string_view KeyPaperTitle = "contract_paper_title";
// Also a pattern: it takes the term in years. The weekly salary pattern below takes an amount
// already formatted as money.
inline constexpr std::string_view KeyTerm = "contract_term";
inline constexpr std::string_view KeyWeeklySalary = "contract_weekly_salary";
inline constexpr std::string_view KeyAnnualSalary = "contract_annual_salary";
inline constexpr std::string_view KeyDaysToAnswer = "contract_days_to_answer";
inline constexpr std::string_view KeyDaysToEnd = "contract_days_to_end";
inline constexpr std::string_view KeyTransferTitle = "change_club_transfer_title";
inline constexpr std::string_view KeyTransferContent = "change_club_transfer_content";
inline constexpr std::string_view KeyTransferButton = "change_club_transfer_btn";
inline constexpr std::string_view KeyRaiseTitle = "change_club_raise_title";
inline constexpr std::string_view KeyRaiseContent = "change_club_raise_content";
inline constexpr std::string_view KeyRaiseButton = "change_club_raise_btn";
inline constexpr std::string_view KeyNoRequest = "change_club_no_request";
inline constexpr std::string_view KeyPublished = "change_club_published";

// The screen name comes first and the id second, here and in the next two lines; a pattern changed
// here must still suit the arguments passed in ContractPaperView::Fill.
inline constexpr std::string_view ContractWithoutRow =
    "{}: the contract's CfgId {} has no ConfContract row; its figures are left empty";
inline constexpr std::string_view GoalWithoutRow =
    "{}: the goal id {} has no ConfPersonalGoal row; its row is hidden";
inline constexpr std::string_view ClubWithoutRow = "{}: the club {} has no ConfTeam row; its name is left empty";
// Takes the screen name alone, since there is no contract to name an id from.
inline constexpr std::string_view PaperWithoutContract = "{}: shown without a contract; the paper is empty";

}  // namespace Pellagon::ContractScreenTexts
