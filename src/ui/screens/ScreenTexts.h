/*
 * Holds the strings that screens log, play, look up or open by, so that call sites share one
 * spelling. Apart from CountText, which builds a new string from a number, everything is a
 * constexpr view, so nothing is built at start-up. Three sorts look alike but serve differently:
 * names and ids are matched or logged as they stand, Key constants are looked up for the player's
 * language, and log lines may carry {} marks to be filled by formatting.
 */
#pragma once

#include "foundation/util/Utility.h"
#include "foundation/util/UtilTexts.h"

#include <cstdint>
#include <string>
#include <string_view>

// Fixed texts of the screens: breadcrumb names, localisation keys, log lines.
namespace Pellagon::ScreenTexts {

// Every count on a screen is written as the number roll-ups write their steps: digits grouped by
// thousands. Removing each match of the pattern gives the digits back.
inline std::string CountText(std::int64_t count) { return Utility::ChangeThousandsSeparator(count); }
// Taken from UtilTexts rather than written again, so that stripping the grouping follows a change
// to the pattern there. A count of 1234567 is grouped as 1, 234 and 567, and without the matches
// it is 1234567 again.
inline constexpr std::string_view CountGroupingPattern = UtilTexts::FormattedLongPattern;

// Screens opened by id where their class lies in a folder above.
inline constexpr std::string_view CreateUIId = "CreateUI";
// Ids like this one are plain strings, so the compiler does not tie them to the class; renaming a
// screen class leaves the id here as it was.
inline constexpr std::string_view SelectRoleUIId = "SelectRoleUI";
inline constexpr std::string_view NavigationUIId = "NavigationUI";
inline constexpr std::string_view ContractUIId = "ContractUI";
inline constexpr std::string_view TeamSelectUIId = "TeamSelectUI";
inline constexpr std::string_view SelectPosForBatterUIId = "SelectPosForBatterUI";
inline constexpr std::string_view WelcomeUIId = "WelcomeUI";
inline constexpr std::string_view RetireUIId = "RetireUI";
inline constexpr std::string_view ReviewRateUIId = "ReviewRateUI";
inline constexpr std::string_view SponsorUIId = "SponsorUI";
inline constexpr std::string_view ShopUIId = "ShopUI";
inline constexpr std::string_view SettingUIId = "SettingUI";
inline constexpr std::string_view ContractListUIId = "ContractListUI";
inline constexpr std::string_view ChangeClubUIId = "ChangeClubUI";

// Button names of the breadcrumbs, and sounds.
inline constexpr std::string_view EnterButtonName = "enterBtn";
// A button name is the second half of a breadcrumb: LogButtonTrig takes the screen's name first
// and the button's after it.
inline constexpr std::string_view ReturnButtonName = "returnBtn";
inline constexpr std::string_view RandomNameButtonName = "randomNameBtn";
inline constexpr std::string_view ConfirmButtonName = "confirmBtn";
inline constexpr std::string_view CloseButtonName = "closeBtn";
inline constexpr std::string_view SelectButtonName = "selectBtn";
inline constexpr std::string_view CreateRoleButtonName = "createRoleBtn";
inline constexpr std::string_view CreateSlotButtonName = "createSlotBtn";
inline constexpr std::string_view DeleteButtonName = "deleteBtn";
inline constexpr std::string_view LikeButtonName = "likeBtn";
inline constexpr std::string_view DislikeButtonName = "dislikeBtn";
// Sounds are given by bare name, with no folder or extension.
inline constexpr std::string_view SelectRowSound = "select";
inline constexpr std::string_view RandomNameSound = "dice";
inline constexpr std::string_view ToggleSound = "toggle";

// The loading screen.
inline constexpr std::string_view LoadingUIName = "LoadingUI";
inline constexpr std::string_view KeyLoadingProgress = "loading_progress";
inline constexpr std::string_view KeyNoNetwork = "tip_no_network";
inline constexpr std::string_view KeyConfigurationFailed = "tip_loading_failed";
inline constexpr std::string_view ConfigurationTooSlow =
    "loading: the configuration is still not ready after {} s; the screen keeps waiting";

// Role creation, the club and the position of a new role, the welcome.
inline constexpr std::string_view KeyTwoWayDuty = "tip_create_two_way";
inline constexpr std::string_view KeyNoStartClub = "tip_no_start_club";
// Not to be mixed up with CreateRoleFailed below: this one is a key to look up, that one a log
// line with a mark for the cause.
inline constexpr std::string_view KeyCreateRoleFailed = "tip_create_role_failed";
inline constexpr std::string_view KeyChoosePosition = "tip_choose_position";
inline constexpr std::string_view KeyWelcomeSay = "welcome_say";
inline constexpr std::string_view KeyWelcomeTitle = "welcome_title";
inline constexpr std::string_view KeyWelcomeContent = "welcome_content";
// One mark, filled with the code: for 86 the line says that the country code 86 is offered twice.
inline constexpr std::string_view DuplicateCountryCode = "role creation: the country code {} is offered twice; the first row keeps it";
inline constexpr std::string_view NoStartTemplates = "role creation: the table ConfRoles has no row; no start template is offered";
inline constexpr std::string_view StartClubMissing = "club choice: the roster code {} names no ConfTeam row; its row is hidden";
// There is no mark here or in NoStartTemplates, so both can be logged without formatting.
inline constexpr std::string_view NoStartClub = "club choice: no roster code names a club; a role cannot be made";
inline constexpr std::string_view CreateRoleFailed = "club choice: the role could not be made: {}";

// Role selection.
inline constexpr std::string_view KeyRoleAge = "role_age";
inline constexpr std::string_view KeyRateFormat = "rate_format";
inline constexpr std::string_view KeyUnknownPlace = "role_place_unknown";
inline constexpr std::string_view KeyDeleteRole = "role_delete_confirm";
inline constexpr std::string_view NoRoleToSelect = "role selection: the account holds no role; role creation is shown";

// Retirement and the review prompt.
inline constexpr std::string_view KeyFarewell = "retire_farewell";

}  // namespace Pellagon::ScreenTexts
