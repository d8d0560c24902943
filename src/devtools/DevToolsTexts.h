/*
 * Holds the developer tools' wording, format patterns, object names and a few amounts as
 * compile-time constants, so there is no state and no order of calls. Patterns with braces are
 * filled through fmt, and the arguments must match the placeholders in number, order and type.
 * Other texts serve as lookups: DevUI walks Labels, finds a control by the first text of a pair
 * and writes the second on it. Changing a label alters only what is shown, whereas changing a name
 * breaks the link to the object that bears it.
 */
#pragma once

#include <string_view>
#include <utility>

// Fixed texts of the developer tools: labels, tips, log lines and file names. They are for the
// developer, not the player, so they are not localised.
namespace Pellagon::DevToolsTexts {

// The developer panel.
inline constexpr std::string_view DevUIId = "DevUI";
// DevUI hands this to CrashLogManager as the source of each button crumb. It has the same text as
// DevUIId but is a separate constant, so changing one leaves the other.
inline constexpr std::string_view DevUIName = "DevUI";
// Awake writes this into the header's titleText, if that node exists and carries a Text.
inline constexpr std::string_view Title = "Developer panel";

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
    {"cLBPlayoffSpiderUIBtn", "CLB bracket"},
    {"miPBPlayoffSpiderUIBtn", "MiPB bracket"},
    {"mPBPlayoffSpiderUIBtn", "MPB bracket"},
    {"openingDayUIBtn", "Opening day"},
    {"allStarPlayerUIBtn", "All-Star rosters"},
    {"homeRunUIBtn", "Home-run derby"},
    {"seasonEndTeamUIBtn", "Season end: club"},
    {"seasonEndPersonalUIBtn", "Season end: player"},
    {"draftUIBtn", "Draft board"},
    {"allStarUIBtn", "All-Star game"},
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
// The second argument is a bool, which fmt prints as a word: name "draw" and true give "DevUI:
// draw is now true".
inline constexpr std::string_view LogSwitch = "DevUI: {} is now {}";
// RoleLoaded fills in the button's name, so a press on contractBtn without a role logs
// "DevUI.contractBtn: no role is loaded; nothing changed".
inline constexpr std::string_view LogNoRole = "DevUI.{}: no role is loaded; nothing changed";
// The competition comes first, then the division the role is in now.
inline constexpr std::string_view LogNoSecondDivision =
    "DevUI.otherClubOfferBtn: competition {} has no division but {}; no invitation";
// Here the division comes first and the competition second, the reverse of the pattern above. Both
// are integers in DevUI, so swapped arguments would compile and print a misleading line.
inline constexpr std::string_view LogDivisionWithoutClubs =
    "DevUI.otherClubOfferBtn: division {} of competition {} has no club; no invitation";
// Three arguments in this order: the control, the table, and the row that was not found in it.
inline constexpr std::string_view LogMissingRow = "DevUI.{}: {} has no row {}; nothing changed";
inline constexpr std::string_view LogNoClubs = "DevUI.teamDataCheckBtn: the club table ConfTeam is empty";
inline constexpr std::string_view LogAwardFileFailed = "DevUI.mvpStatBtn: cannot write {}: {}";
inline constexpr std::string_view LogNoCLBCompetition =
    "DevUI.seasonEndTeamUIBtn: the role's save has no CLB competition with a club; no screen";
inline constexpr std::string_view LogDraftBoard = "DevUI.draftUIBtn: the draft board has {} players";
inline constexpr std::string_view LogScreenMissing = "DevUI.{}: screen {} is not registered or does not open";

// Tips.
inline constexpr std::string_view TipEnergySet = "Energy set to 20";
// The 10 is part of the text, while the amount applied is GrantedAbilityLevels in DevUI.cpp.
// Change both together, and the "Abilities +10" label too.
inline constexpr std::string_view TipAbilityLevels = "Every ability gained 10 levels where the table allows";
inline constexpr std::string_view TipMessagesAdded = "One message of each kind added";
inline constexpr std::string_view TipRostersFull = "Every club has at least 30 players";
// There is no placeholder: the trailing space parts the text from whatever is appended, as in
// TipAwardFileFailed.
inline constexpr std::string_view TipAwardFileWritten = "Written: ";
inline constexpr std::string_view TipAwardFileFailed = "Could not write: ";
// Ends in a space, unlike CheckPlayerName, so that a suffix can be appended: with 3 it becomes
// "Test player 3".
inline constexpr std::string_view AwardPlayerName = "Test player ";
// Kept as text, not as a number, so it can go straight into a text field but not into arithmetic.
inline constexpr std::string_view TestYear = "2025";
inline constexpr std::string_view TestInnings = "12.1";
inline constexpr std::string_view AllStarALName = "AL player ";
inline constexpr std::string_view AllStarNLName = "NL player ";
inline constexpr std::string_view TipCBCResult = "The CBC result has no screen of its own";
// Awake fills in the full path, ListPath included, rather than the bare button name, so the log
// shows exactly where the template was searched.
inline constexpr std::string_view LogControlMissing = "DevUI: the template has no {}; that button does nothing";
inline constexpr std::string_view HelpTipTitle = "Help tip";
inline constexpr std::string_view HelpTipContent = "A help tip from the developer panel.";

// The roster check's window: short name, then code, of the first short club.
inline constexpr std::string_view RosterShortBefore = "Club ";
// The three pieces are joined around two values: short name ABC and code 7 give "Club ABC (7) has
// fewer than 30 players". The spaces and brackets belong to the pieces, so the values need none.
inline constexpr std::string_view RosterShortMiddle = " (";
inline constexpr std::string_view RosterShortAfter = ") has fewer than 30 players";
// The 30 is also written out in RosterShortAfter and TipRostersFull, which do not follow this
// constant. A new minimum needs all three changed.
inline constexpr int RosterMinimum = 30;

// The award-score dump.
inline constexpr std::string_view AwardInitialText = "";
// The precisions need floating-point arguments: 2.456 prints as 2.46 and a score of 0.5 as 0.5000.
// The newline is part of the pattern, so filled lines can be appended to one another without a
// separator.
inline constexpr std::string_view PitcherAwardLine = "{} ERA {:.2f} W {} SO {} score {:.4f}\n";
// The average has three decimals, so 0.3 prints as 0.300. There are six arguments here against the
// pitcher's five, so the two patterns are not interchangeable.
inline constexpr std::string_view BatterAwardLine = "{} AVG {:.3f} HR {} RBI {} R {} score {:.4f}\n";
inline constexpr std::string_view AwardFolder = "devtools";
// A bare file name: the folder is the separate constant AwardFolder, and neither contains a path
// separator.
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
// The percent sign is literal in fmt and needs no escape: 45 gives "45%". The pattern does not
// scale, so a fraction such as 0.45 would print as "0.45%".
inline constexpr std::string_view ProgressFormat = "{0}%";
inline constexpr std::string_view TipAlreadyMPB = "The role plays in MPB already";
inline constexpr std::string_view TipToMPB = "The role moved up to MPB";
inline constexpr std::string_view TipToMiPB = "The role moved up to MiPB";
inline constexpr std::string_view TipAge = "The role is now {} years old";
inline constexpr std::string_view TipNationalOnlyMPB = "Tournament jumps need a role in MPB";
inline constexpr std::string_view TipCbcYear = "This is a CBC year already";
inline constexpr std::string_view TipWbcYear = "This is a WBC year already";
// Three arguments: the target, then the two parts of the date. Plain integers get no leading
// zeros, so 3 and 5 print as 3/5.
inline constexpr std::string_view TipNationalJump = "Jumped to {}: today is {}/{}";
// The league goes in last. DevUI fills the similar LogUnknownLeague with EnumValue(league), so
// that line shows the raw value instead of a league name.
inline constexpr std::string_view LogUnknownNextLeague = "DevUI.jumpNextLeagueBtn: the role's league {} is none of CLB, MiPB and MPB";
inline constexpr std::string_view LogJumpRunning = "DevUI.{}: a jump is running; the press is ignored";
// The first two placeholders name the month, and the third is the day that month lacks.
inline constexpr std::string_view LogMonthWithoutDay =
    "DevUI.jumpWbcYearBtn: {}/{} has no day {}; the month's last day is taken";
// A pattern in its own right. fmt does not expand braces inside an argument, so the event id must
// be filled in before the result goes into another message; otherwise the braces are printed as
// they stand.
inline constexpr std::string_view CLBStartEventKey = "the CLB season start (event {})";

// The season checker, the playoff checker, the play-by-play viewer, and the timeline, item and
// bug-tracker tools.
inline constexpr std::string_view DevSeasonCheckUIName = "DevSeasonCheckUI";
inline constexpr std::string_view DevPlayoffCheckUIName = "DevPlayoffCheckUI";
inline constexpr std::string_view DevMatchCommentaryUIName = "DevMatchCommentaryUI";
// DevUI passes this id to ScreenGate to refresh timelineBtn. It is spelled like the class
// registered in RegisterDevToolsScreenTypes, and the two should change together.
inline constexpr std::string_view DevTimelineUIName = "DevTimelineUI";
inline constexpr std::string_view DevItemsUIName = "DevItemsUI";
inline constexpr std::string_view ClbButtonName = "clbBtn";
inline constexpr std::string_view MipbButtonName = "mipbBtn";
inline constexpr std::string_view MpbButtonName = "mpbBtn";
inline constexpr std::string_view NextButtonName = "nextBtn";
inline constexpr std::string_view Next2PlayoffButtonName = "next2PlayoffBtn";
inline constexpr std::string_view AddExpButtonName = "addExpBtn";
// DevUI.cpp writes "closeBtn" as a literal of its own, so changing this constant does not rename
// the button looked up there.
inline constexpr std::string_view CloseButtonName = "closeBtn";
inline constexpr std::string_view JumpButtonName = "jumpBtn";
// Screens opened by id: the Hall of Fame.
inline constexpr std::string_view HOFUIId = "HOFUI";

// From here to KeyEventWithoutScreen the values are keys in lower case with a dev_ prefix, spelled
// like their constants: KeyRoundBattle is dev_round_battle. A new key should follow the same form.
inline constexpr std::string_view KeyLeagueClb = "dev_league_clb";
inline constexpr std::string_view KeyLeagueMipb = "dev_league_mipb";
inline constexpr std::string_view KeyLeagueMpb = "dev_league_mpb";
inline constexpr std::string_view KeyToday = "dev_today";
inline constexpr std::string_view KeyTotalLevel = "dev_total_level";
inline constexpr std::string_view KeyBonus = "dev_bonus";
inline constexpr std::string_view KeyMatchDay = "dev_match_day";
inline constexpr std::string_view KeyStageRegular = "dev_stage_regular";
inline constexpr std::string_view KeyStagePlayoff = "dev_stage_playoff";
inline constexpr std::string_view KeyRound = "dev_round";
inline constexpr std::string_view KeyRoundBattle = "dev_round_battle";
inline constexpr std::string_view KeyRoundBattleFixed = "dev_round_battle_fixed";
inline constexpr std::string_view KeyRoundEnded = "dev_round_ended";
inline constexpr std::string_view KeyJumped = "dev_jumped";
inline constexpr std::string_view KeyEventWithoutScreen = "dev_event_without_screen";

// The spaces belong to the separator: 3 and 5 joined with it read "3 : 5", while VSScoreFormat
// turns the same numbers into "3 - 5".
inline constexpr std::string_view ScoreSeparator = " : ";
inline constexpr std::string_view ScorePlaceholder = "-";
// The same text as ScorePlaceholder but a separate constant, so a change to one does not reach the
// other.
inline constexpr std::string_view DefaultScore = "-";
// Needs a floating-point argument and rounds to one decimal: 87.26 prints as 87.3, and 90.0 keeps
// its zero.
inline constexpr std::string_view OvrFormat = "{:.1f}";
inline constexpr std::string_view VSScoreFormat = "{} - {}";
// The all-innings button is found by its object name in lower case.
inline constexpr std::string_view AllInningsButton = "allinnings";
// The two slots of an item row, and what a slot holds.
inline constexpr std::string_view ItemSlotPrefix = "slot";
inline constexpr std::string_view ItemSlotReward = "RewardItem";
inline constexpr std::string_view ItemSlotButton = "grantBtn";
inline constexpr int GoodsGrant = 200;
inline constexpr int DiamondGrant = 2000;
// An int of 32 bits ends at 2,147,483,647, so a sum kept in one has room for 2147 such grants but
// not for 2148.
inline constexpr int MoneyGrant = 1000000;

inline constexpr std::string_view RegularRunning = "DevSeasonCheckUI: the {} season of stage {} is running already; nothing is started";
inline constexpr std::string_view LeagueWithoutClubs = "DevSeasonCheckUI: the league {} has no configured club; nothing changes";
inline constexpr std::string_view NoRegularSeason = "DevSeasonCheckUI: the role has no {} regular season; press the league button to start it";
inline constexpr std::string_view NoRows = "DevSeasonCheckUI: the league {} has no configured schedule row";
inline constexpr std::string_view AllRowsFinished = "DevSeasonCheckUI: every row of {} is played";
// Three arguments: the row, its day and its finished state. A bool for the last prints as true or
// false.
inline constexpr std::string_view RowState = "DevSeasonCheckUI: row {} on {} finished {}";
inline constexpr std::string_view NoRowAhead = "DevSeasonCheckUI: no unplayed row of {} lies on or after {}";
inline constexpr std::string_view StartingCompetition = "DevSeasonCheckUI: {} has no competition of stage {}; starting it";
// Takes the same two values in the same order as StartingCompetition. That line announces the
// start, and this one reports that the competition is still absent afterwards.
inline constexpr std::string_view NoCompetition = "DevSeasonCheckUI: {} still has no competition of stage {} after its start";
inline constexpr std::string_view NoGameDay = "DevSeasonCheckUI: {} schedule {} gave no game day";
inline constexpr std::string_view FinishedRowWithoutDay = "DevSeasonCheckUI: {} row {} is played but its game day is missing";
inline constexpr std::string_view NothingToPlay = "DevSeasonCheckUI: {} row {} on {} has no open schedule in any competition; nothing is played";
inline constexpr std::string_view RowWithoutGame = "DevSeasonCheckUI: row {} has no game of the role's club to show";
inline constexpr std::string_view NoPlayoff = "DevPlayoffCheckUI: the role has no playoff of {}";
inline constexpr std::string_view NoScheduleStarted = "DevPlayoffCheckUI: no playoff schedule of {} has started by {}";
inline constexpr std::string_view NoScheduleToday = "DevPlayoffCheckUI: {} has no playoff schedule on {}; the date moves on";
// Takes the same two values as NoGameDay but bears the playoff checker's prefix, so a log line
// shows which tool wrote it.
inline constexpr std::string_view PlayoffNoGameDay = "DevPlayoffCheckUI: {} schedule {} gave no game day; nothing changes";
inline constexpr std::string_view CurrentRound = "DevPlayoffCheckUI: {} is in round {} on {}";
// The round comes before the league here and in the next two patterns, whereas CurrentRound names
// the league first. Check the order when copying a call from one to another.
inline constexpr std::string_view RoundOutsideBracket = "DevPlayoffCheckUI: round {} lies outside the {} bracket; the bracket stays";
inline constexpr std::string_view RoundWithoutPairings = "DevPlayoffCheckUI: round {} of {} has no pairing";
// Four arguments: round, league, pairings found, slots available. With 5 pairings for 4 slots, the
// line speaks of one pairing that is not drawn.
inline constexpr std::string_view TooManyPairings = "DevPlayoffCheckUI: round {} of {} has {} pairings for {} slots; the extra ones are not drawn";
inline constexpr std::string_view LeagueWithoutBracket = "DevPlayoffCheckUI: the league {} has no bracket";
inline constexpr std::string_view MpbPairing = "DevPlayoffCheckUI: round {} pairing {}: {} at {}";
inline constexpr std::string_view ViewerNoAwayTeam = "DevMatchCommentaryUI: schedule {} has no line of the away team {}; the line score stays empty";
// The expected nine is spelled out in the text; the third placeholder is the number of scores
// actually found.
inline constexpr std::string_view ViewerShortInnings = "DevMatchCommentaryUI: schedule {} team {} has {} inning scores, not nine; the line score stays empty";
inline constexpr std::string_view ViewerNoLog = "DevMatchCommentaryUI: the game has no play-by-play log";
inline constexpr std::string_view ViewerRecords = "DevMatchCommentaryUI: {} records shown";
// The quotes around the second placeholder make an empty or blank label visible: button 3 without
// text logs "inning button 3 reads ''".
inline constexpr std::string_view InningLabelNoNumber = "DevMatchCommentaryUI: inning button {} reads '{}', no inning number; the list stays";
// Filled by DevTimelineUI with the entry's id, then the event's: entry 12 pointing at event 40
// gives "entry 12 names event 40".
inline constexpr std::string_view TimelineWithoutEvent = "DevTimelineUI: ConfTimeline entry {} names event {}, which ConfEvent lacks";
inline constexpr std::string_view UnsupportedItemType = "DevItemsUI: item type {} cannot be granted";

}  // namespace Pellagon::DevToolsTexts
