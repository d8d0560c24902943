#pragma once

#include <string_view>
#include <utility>

// Fixed texts of the developer tools: labels, tips, log lines and file names. They are for the
// developer, not the player, so they are not localised.
namespace Pellagon::DevToolsTexts {

// The developer panel.
inline constexpr std::string_view DevUIId = "DevUI";
inline constexpr std::string_view DevUIName = "DevUI";
inline constexpr std::string_view Title = "Developer panel";
inline constexpr std::string_view DevSeasonCheckUIId = "DevSeasonCheckUI";
inline constexpr std::string_view DevTimelineUIId = "DevTimelineUI";
inline constexpr std::string_view DevItemsUIId = "DevItemsUI";

// The label of each control of the panel, by its name.
inline constexpr std::pair<std::string_view, std::string_view> Labels[] = {
    {"closeBtn", "Close"},
    {"switchesGroup", "Switches"},
    {"grantsGroup", "Grants and tips"},
    {"checksGroup", "Checks"},
    {"toolsGroup", "Tools"},
    {"jumpsGroup", "Calendar jumps"},
    {"clbToggle", "CLB"},
    {"mipbToggle", "MiPB"},
    {"mpbToggle", "MPB"},
    {"injuryRateToggle", "Injury every game"},
    {"drawBattleToggle", "Force a draw"},
    {"winBattleToggle", "Force a win"},
    {"loseBattleToggle", "Force a loss"},
    {"clutchIWinToggle", "Clutch: batter wins"},
    {"clutchILoseToggle", "Clutch: pitcher loses"},
    {"allStarInToggle", "Always an All-Star"},
    {"shopDailyToggle", "Shop refresh always"},
    {"freeAdsToggle", "Free videos"},
    {"subEnergyBtn", "Energy to 20"},
    {"contractBtn", "New invitation"},
    {"otherClubOfferBtn", "Other division offer"},
    {"addAbilityLevelBtn", "Abilities +10"},
    {"obtainItemBtn", "Random rewards"},
    {"showGoodsTipBtn", "Goods tip"},
    {"showResTipBtn", "Resource tip"},
    {"helpTipBtn", "Help tip"},
    {"mvpStatBtn", "Award score dump"},
    {"mainUIMsgCheckBtn", "Every message"},
    {"teamDataCheckBtn", "Roster check"},
    {"adCheckBtn", "Ad inspector"},
    {"battleSimBtn", "Battle sim"},
    {"miPBPlayoffBtn", "MiPB playoff"},
    {"mPBPlayoffBtn", "MPB playoff"},
    {"seasonCheckBtn", "Season checker"},
    {"timelineBtn", "Timeline tool"},
    {"itemToolBtn", "Item tool"},
    {"nextRoundBtn", "Timeline step"},
    {"jumpHalfBtn", "To the half"},
    {"jumpPlayoffBtn", "To the playoff"},
    {"cLBPlayoffBtn", "CLB run"},
    {"jumpNextLeagueBtn", "Next league"},
    {"addAgeBtn", "Age +1"},
    {"jumpCbcYearBtn", "To a CBC year"},
    {"jumpWbcYearBtn", "To a WBC year"},
    {"openingsGroup", "Test openings"},
    {"startBannerBtnLeague", "League banner"},
    {"startBannerBtnOthers", "Other banner"},
    {"clubTargetBtnStart", "Club target start"},
    {"clubTargetBtnEnd", "Club target end"},
    {"openingDayRewardUIBtn", "Opening-day reward"},
    {"nationInviteUIBtnCBC", "CBC invitation"},
    {"nationInviteUIBtnWBC", "WBC invitation"},
    {"draftTeamSelectUIBtn", "Draft club choice"},
    {"mPBInviteUIBtn", "MPB invitation"},
    {"honorGetUIBtn", "Honour"},
    {"mvpUIBtn", "MVP ballot"},
    {"hOFUIBtn", "Hall of Fame"},
    {"retireUIBtn", "Retirement"},
    {"reviewRateUIBtn", "Review prompt"},
    {"cBCResultUIBtn", "CBC result"},
};

// Logs.
inline constexpr std::string_view LogUnknownLeague = "DevUI: the role's league {} is none of CLB, MiPB and MPB";
inline constexpr std::string_view LogSwitch = "DevUI: {} is now {}";
inline constexpr std::string_view LogNoRole = "DevUI.{}: no role is loaded; nothing changed";
inline constexpr std::string_view LogNoSecondDivision =
    "DevUI.otherClubOfferBtn: competition {} has no division but {}; no invitation";
inline constexpr std::string_view LogDivisionWithoutClubs =
    "DevUI.otherClubOfferBtn: division {} of competition {} has no club; no invitation";
inline constexpr std::string_view LogMissingRow = "DevUI.{}: {} has no row {}; nothing changed";
inline constexpr std::string_view LogNoClubs = "DevUI.teamDataCheckBtn: the club table ConfTeam is empty";
inline constexpr std::string_view LogAwardFileFailed = "DevUI.mvpStatBtn: cannot write {}: {}";
inline constexpr std::string_view LogScreenMissing = "DevUI.{}: screen {} is not registered or does not open";

// Tips.
inline constexpr std::string_view TipEnergySet = "Energy set to 20";
inline constexpr std::string_view TipAbilityLevels = "Every ability gained 10 levels where the table allows";
inline constexpr std::string_view TipMessagesAdded = "One message of each kind added";
inline constexpr std::string_view TipRostersFull = "Every club has at least 30 players";
inline constexpr std::string_view TipAwardFileWritten = "Written: ";
inline constexpr std::string_view TipAwardFileFailed = "Could not write: ";
inline constexpr std::string_view AwardPlayerName = "Test player ";
inline constexpr std::string_view TipCBCResult = "The CBC result has no screen of its own";
inline constexpr std::string_view LogControlMissing = "DevUI: the template has no {}; that button does nothing";
inline constexpr std::string_view HelpTipTitle = "Help tip";
inline constexpr std::string_view HelpTipContent = "A help tip from the developer panel.";

// The roster check's window: short name, then code, of the first short club.
inline constexpr std::string_view RosterShortBefore = "Club ";
inline constexpr std::string_view RosterShortMiddle = " (";
inline constexpr std::string_view RosterShortAfter = ") has fewer than 30 players";
inline constexpr int RosterMinimum = 30;

// The award-score dump.
inline constexpr std::string_view AwardInitialText = "";
inline constexpr std::string_view PitcherAwardLine = "{} ERA {:.2f} W {} SO {} score {:.4f}\n";
inline constexpr std::string_view BatterAwardLine = "{} AVG {:.3f} HR {} RBI {} R {} score {:.4f}\n";
inline constexpr std::string_view AwardFolder = "devtools";
inline constexpr std::string_view PitcherAwardFile = "pitcherAwardLines.txt";
inline constexpr std::string_view BatterAwardFile = "batterAwardLines.txt";

// Texts handed to the message factory by the message check.
inline constexpr std::string_view CheckSeasonName = "Test season";
inline constexpr std::string_view CheckClubName = "Test club";
inline constexpr std::string_view CheckPlayerName = "Test player";
inline constexpr int CheckSkillTrainRow = 105;

// The calendar jumps.
inline constexpr std::string_view TipNoRegularSeason = "No regular season of the role's competition";
inline constexpr std::string_view TipHalfDone = "Played to the half of the season; today is {}";
inline constexpr std::string_view TipPlayoffDone = "Played to the last game day of the season; today is {}";
inline constexpr std::string_view TipNoPlayingSchedule = "No running competition has a game to play";
inline constexpr std::string_view TipCLBRunDone = "The CLB run is over";
inline constexpr std::string_view ProgressFormat = "{0}%";
inline constexpr std::string_view TipAlreadyMPB = "The role plays in MPB already";
inline constexpr std::string_view TipToMPB = "The role moved up to MPB";
inline constexpr std::string_view TipToMiPB = "The role moved up to MiPB";
inline constexpr std::string_view TipAge = "The role is now {} years old";
inline constexpr std::string_view TipNationalOnlyMPB = "Tournament jumps need a role in MPB";
inline constexpr std::string_view TipCbcYear = "This is a CBC year already";
inline constexpr std::string_view TipWbcYear = "This is a WBC year already";
inline constexpr std::string_view TipNationalJump = "Jumped to {}: today is {}/{}";
inline constexpr std::string_view LogUnknownNextLeague = "DevUI.jumpNextLeagueBtn: the role's league {} is none of CLB, MiPB and MPB";
inline constexpr std::string_view LogJumpRunning = "DevUI.{}: a jump is running; the press is ignored";
inline constexpr std::string_view LogMonthWithoutDay =
    "DevUI.jumpWbcYearBtn: {}/{} has no day {}; the month's last day is taken";
inline constexpr std::string_view CLBStartEventKey = "the CLB season start (event {})";

}  // namespace Pellagon::DevToolsTexts
