/*
 * Defines compile-time texts that, being inline, are one object each however many units include
 * them. Texts with empty braces are patterns: whoever fills one must pass the arguments in the
 * order of the braces, because nothing here names them. The rest are used as they stand, as path
 * parts, date patterns, separators and keys. Changing a path part or a separator therefore changes
 * which files are found or how a text is split, while rewording a message changes what is
 * reported.
 */
#pragma once

#include <array>
#include <string_view>

// The fixed texts of the saved state: file names, folders, formats and log texts, kept in one
// place so that code, tests and tools agree.
namespace Pellagon::StateTexts {

// Save files. The folder text is appended to the data folder as it stands.
inline constexpr std::string_view SaveFolder = "/save";
// SaveFolder brings its own leading slash, so "/data" becomes "/data/save" without this; it is for
// joining names that carry none.
inline constexpr std::string_view PathSeparator = "/";
// Includes its dot, so it goes straight after a name: "game" becomes "game.dat".
inline constexpr std::string_view FileExtension = ".dat";
inline constexpr std::string_view RecordDir = "record";
inline constexpr std::string_view AccountFile = "game";
// Begins with the whole of CareerFilePrefix, so a test for "role_" alone also matches
// "role_mini_7.dat". Code that tells the two kinds apart by name has to test for this longer
// prefix first.
inline constexpr std::string_view SummaryFilePrefix = "role_mini_";
inline constexpr std::string_view CareerFilePrefix = "role_";

// A true flag in the settings store.
inline constexpr std::string_view TrueFlagText = "1";

// Date texts.
inline constexpr std::array<std::string_view, 3> StoredDateFormats = {"yyyy/MM/dd", "yyyy-MM-dd", "yyyy.MM.dd"};
// Doubled letters pad with a zero: 5 March 2030 reads 03/05/2030 here and 3/5/2030 in
// ShortDateFormat.
inline constexpr std::string_view DisplayDateFormat = "MM/dd/yyyy";
// Case matters: MM is the month, mm the minutes, and HH the 24-hour clock, so nine in the evening
// reads 21:00:00.
inline constexpr std::string_view DateTimeFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view ShortDateFormat = "M/d/yyyy";
// Four letters ask for the full names of weekday and month, as in "Tuesday, March 5, 2030".
inline constexpr std::string_view LongDateFormat = "dddd, MMMM d, yyyy";

// Log texts.
inline constexpr std::string_view LoadDamaged = "Save file {} does not decode and was kept as {}: {}";
// The second brace takes why the file could not be set aside and the third why it does not decode;
// in LoadDamaged the second is the name it was kept under.
inline constexpr std::string_view LoadDamagedNotKept = "Save file {} does not decode and could not be set aside ({}): {}";
inline constexpr std::string_view LoadUnreadable = "Save file {} cannot be read";
inline constexpr std::string_view SaveFailed = "Save failed: {}";
// Worded as a reason, so that it fits the brace of SaveFailed, as NotAFolder fits the last brace
// here: "Save failed: the save folder X cannot be used: it is not a folder".
inline constexpr std::string_view SaveFolderUnusable = "the save folder {} cannot be used: {}";
inline constexpr std::string_view NotAFolder = "it is not a folder";
// What makes a decoded record unusable (the reason a file is set aside).
inline constexpr std::string_view ProblemRoleId = "role id {} is not positive";
// A lower-case fragment like the other Problem texts, so that it can end LoadDamaged: "... was
// kept as X: role 7 is listed twice".
inline constexpr std::string_view ProblemRoleListedTwice = "role {} is listed twice";
inline constexpr std::string_view ProblemLastPlayedNotListed = "the last played role {} is not listed";
// Today comes first, the birth date second; swapped arguments would still read as a sensible
// message and mislead.
inline constexpr std::string_view ProblemTodayBeforeBirth = "today {} is before the birth date {}";
inline constexpr std::string_view ProblemNoRunningContract = "no running contract on {}, past the career's first day";
// By this wording an age of 0 is acceptable, whereas "not positive" in ProblemRoleId rules out a
// role id of 0.
inline constexpr std::string_view ProblemAge = "age {} is negative";
// The first brace is the file that was lost, the second the one the summary was made from.
inline constexpr std::string_view LogSummaryRebuilt =
    "Save file {} is missing or damaged: the summary was made again from {} (name and season lines are lost)";
inline constexpr std::string_view LogRoleWithoutSummary =
    "Role {} cannot be loaded: neither {} nor {} decodes; it stays listed so that it can be deleted";
inline constexpr std::string_view LogFileOfAnotherRole = "Save file {} holds role {}, not role {}; it is not used";
// Adjacent literals are joined with nothing between them, so the space that ends the first piece
// is needed. The braces take the files, the listed roles and the last played role.
inline constexpr std::string_view LogAccountRebuilt =
    "DataManager: the account did not load; rebuilt from the role files {}: roles {} listed, {} last played; "
    "diamonds, goods and the account's counters start anew";

// Items and rewards.
inline constexpr std::string_view RewardEntrySeparator = "|";
// Splits inside an entry, after RewardEntrySeparator has split the list: "1:20:5|2:30:1" gives two
// entries, the first with type 1, id 20 and count 5.
inline constexpr std::string_view RewardPartSeparator = ":";
inline constexpr std::string_view LogRewardMalformed = "RewardUtil: a reward entry needs type:id:count, got '{}'";
// The faulty part comes before the whole entry: "1:x:5" is reported as 'x' in reward entry
// '1:x:5'.
inline constexpr std::string_view RewardNotAnInteger = "RewardUtil: '{}' in reward entry '{}' is not an integer";
inline constexpr std::string_view RewardTypeNotItem = "RewardUtil: reward type {} cannot be an item (id {}, count {})";
inline constexpr std::string_view CreateItemTypeRefused = "RewardUtil: CreateItemData takes no type {} (id {}, count {})";
inline constexpr std::string_view LogItemTypeUnhandled = "ItemData: {} is not defined for the type {}";
inline constexpr std::string_view ItemRowMissing = "ItemData: no {} row for id {}";
inline constexpr std::string_view ItemFallbackText = "";
inline constexpr std::string_view ItemLackOfKey = "item_not_enough";
inline constexpr std::string_view NoItemInText = "ItemData: the reward text '{}' gives no item";
inline constexpr std::string_view NameSeparator = " ";
inline constexpr std::string_view NameTableEmpty = "NameGenerator: the name table has no row";

// The account record.
inline constexpr std::string_view InitialDiamondText = "";
// Covers amounts below zero only; the goods text LogGoodsCountNotPositive is worded to cover 0 as
// well.
inline constexpr std::string_view NegativeAddDiamond = "AddDiamond: negative amount {}";
inline constexpr std::string_view NegativeSubDiamond = "SubDiamond: negative amount {}";
inline constexpr std::string_view LogGoodsCountNotPositive = "GameData: goods {} changed by a count of {}";
inline constexpr std::string_view LogGoodsIdZero = "GameData: goods id 0 added (count {})";
inline constexpr std::string_view LogGoodsNotHeld = "GameData: goods {} is not held; nothing taken";
inline constexpr std::string_view LogNoRoleForReset = "GameData: competition switch to {} waits for a loaded role";

// Contracts.
inline constexpr std::string_view ContractRowMissing = "ContractData: no ConfContract row {} to renew";
// The second brace takes the number of goals, not the last index: with 3 goals the valid indexes
// are 0 to 2, and index 3 is "outside a contract of 3 goals".
inline constexpr std::string_view GoalIndexOutOfRange = "ContractData::GoalAt: index {} outside a contract of {} goals";
inline constexpr std::string_view LogGoalNotInContract = "ContractData: goal {} is not in contract {}";

// The career record.
inline constexpr std::string_view LogMoneyCountNotPositive = "RoleData::{}: count {} is not positive";
inline constexpr std::string_view LogContractNotRunning = "RoleData::SetNewContractData: contract {} is in state {}, not running";
inline constexpr std::string_view LogContractNotPending = "RoleData::AddPendingContract: contract {} is in state {}, not pending";
// Takes the count of ratings, as GoalIndexOutOfRange takes the count of goals.
inline constexpr std::string_view MatchScoreIndexOutOfRange = "RoleData::GetMatchScore: index {} outside {} ratings";
inline constexpr std::string_view LogJoinNational = "RoleData: joins national team {} on {}";
inline constexpr std::string_view LogPeakMatch = "PeakMatchData: best game {} {} at {} {}-{}";

// Training.
inline constexpr std::string_view LogNoSkillTraining = "TrainData: no skill training {}";

// Player lines. The innings text splits where RulesTexts' innings formats put the thirds.
inline constexpr char InningsThirdsSeparator = '.';
// The digit after the point counts thirds, so "5.2" means five innings and two thirds and must not
// be read as a decimal number.
inline constexpr std::string_view LogInningsUnreadable = "PlayerData: innings text '{}' of player {} is not innings.thirds; kept";

// Club lines.
inline constexpr std::string_view LogPairingOfTwoDivisions =
    "PlayoffVs: {} (division {}) and {} (division {}) play in two divisions; the visitor's is taken";
inline constexpr std::string_view NoPairingsOfRound = "PlayoffMatch.GetVsTeamsForRound: round {} of {} has no pairings";
inline constexpr std::string_view BigScoreWithoutLine = "PlayoffMatch.GetBigScore: club {} has no line in {}";
inline constexpr std::string_view LosersNotImplemented = "PlayoffMatch.GetLosers: {} has no loser groups";
inline constexpr std::string_view LogNoFinalChampion = "PlayoffMatch.GetFinalChampion: {} has no champion yet";
inline constexpr std::string_view LogNoDivChampions = "PlayoffMatch.GetDivChampion: {} has no division champions";
inline constexpr std::string_view PlayoffRoundMissing = "TeamData: club {} has no series of playoff round {}";
// Here the last brace takes the last valid index rather than a count: 8 for a club with nine
// innings.
inline constexpr std::string_view InningIndexOutOfRange = "TeamData: club {} has no inning {} (last valid index {})";

// Competitions.
inline constexpr std::string_view ScheduleIndexOutOfRange = "MatchBase: schedule index {} outside 0..{}";
inline constexpr std::string_view NoFirstSchedule = "MatchBase: competition {} stage {} division {} has no schedule";
// The fourth brace takes the reason, as a fragment that the semicolon then closes.
inline constexpr std::string_view LogMatchupUnresolved =
    "ConfSchedule row {} (RoundMatchups) of competition {} division {}: {}; the schedule has no pairings";
inline constexpr std::string_view LogPairingWithoutLine =
    "MatchBase: pairing {} at {} of schedule {} needs both clubs' lines in competition {} division {}; left out";
inline constexpr std::string_view LogRunningSchedule = "MatchBase: competition {} division {} runs schedule {} on {}";
// A competition read from a career file that cannot be played is ended; each fault names its key.
inline constexpr std::string_view LogSavedCompetitionFault =
    "{}: competition {} stage {} division {}, {}; the competition is ended and never played";
// This and the other texts that open with a key fit the last brace of LogSavedCompetitionFault.
// The key number and field name are written out by hand, so they have to follow any change to the
// saved record.
inline constexpr std::string_view SavedScheduleWithoutRow = "key 3 (_schedules): schedule {} has no ConfSchedule row";
inline constexpr std::string_view SavedScheduleOfAnother =
    "key 3 (_schedules): schedule {} is a ConfSchedule row of competition {} stage {}";
// The permitted states are part of the text, so a new schedule state has to be added here too.
inline constexpr std::string_view SavedScheduleState = "key 3 (_schedules): schedule {} has state {}, not 1, 2 or 3";
inline constexpr std::string_view SavedLineWithoutClub = "key 4 (_teamDatas): club {} has no ConfTeam row";
inline constexpr std::string_view SavedBracketClubWithoutLine =
    "key 12 (playoffVsListDict): round {} pairs club {}, which has no line in key 4";
// Not the same set as for a schedule: a competition may hold 0 but not 1, a schedule 1 but not 0.
inline constexpr std::string_view SavedCompetitionState = "key 6 (state): {} is not 0, 2 or 3";
inline constexpr std::string_view LogWinnerOfNeitherSide = "WBCVs.UpdateWin: {} is neither side of {} at {}";
inline constexpr std::string_view TournamentRuleMissing =
    "NationalMatch::{}: not implemented; competition {} ({}) is no tournament kind";
inline constexpr std::string_view ClutchNotRecordable =
    "{}::UpdateAfterClutch: {} cannot record the clutch duel of round {} ({} at {}) yet";

// The round's results.
inline constexpr std::string_view EventResultWithoutEvent = "EventResult: no configured event to build the result from";
inline constexpr std::string_view EventTypeWithoutRow = "EventResult: event {} has type {}, which has no ConfEventType row";
inline constexpr std::string_view EventResultLine = "{} (event {}) on day {}, pause {}";

// The data manager.
inline constexpr std::string_view UnknownRole = "DataManager: role {} is not one of the account's roles";
inline constexpr std::string_view LogRoleIdWithoutRole = "FastLink::RoleId: no role is loaded; 0 stands in";
inline constexpr std::string_view LogTodayWithoutRole = "FastLink::Today: no role is loaded; the zero date stands in";

// The loaded role's guard and ranges: owner, operation (field, value, bounds).
inline constexpr std::string_view OperationWithoutRole = "{}.{}: no role is loaded";
inline constexpr std::string_view OperationWithoutAccount = "{}.{}: the account is not loaded";
// Six braces: owner, operation, field, value, lower and upper bound, as in "A.B: energy 120 lies
// outside 0..100; clamped".
inline constexpr std::string_view LogFieldOutOfRange = "{}.{}: {} {} lies outside {}..{}; clamped";

// The main-screen messages.
inline constexpr std::string_view LogMessageKindWithoutRow =
    "MessageBase.Init: ConfMainMsgType has no row of kind {}; the message has no icon and expires on its day";
// Key 1 here and key 4 in the next text are the fields' numbers in a saved message and must stay
// in step with them.
inline constexpr std::string_view MessageKindUnknown = "key 1: message kind {} names no ConfMainMsgType kind";
inline constexpr std::string_view MessageStateUnknown = "key 4: message state {} names no state";

// View records of the screens.
inline constexpr std::string_view DtoDefaultText = "--";
// One dash for each digit of a year.
inline constexpr std::string_view DtoDefaultYear = "----";
inline constexpr std::string_view DtoNoTeamName = "---";
// This and the next two texts all end in an empty bar; separate wordings let the log tell which of
// the three values caused it.
inline constexpr std::string_view LogPrestigeFansLeftNegative =
    "PersonalUIDto.PrestigeProgress: fans above the previous level are negative ({}); the bar stays empty";
inline constexpr std::string_view LogPrestigeNoFans =
    "PersonalUIDto.PrestigeProgress: the role has no fans ({}); the bar stays empty";
inline constexpr std::string_view LogPrestigeNoNeed =
    "PersonalUIDto.PrestigeProgress: the level needs no fans ({}); the bar stays empty";
inline constexpr std::string_view DtoDefaultPortrait = "SpriteAtlas/RoleIcon/default";
inline constexpr std::string_view LogRolePlaceBothKinds =
    "VOSelectRoleItemData: a place of role {} was also marked as the locked place; it shows the role";
inline constexpr std::string_view ScheduleDivisionTwice =
    "ConvertVsList2ClubScheduleItemDtoList: two competitions of division {}";
// Together with ScheduleDivisionTwice this states the rule for the list: exactly one competition
// for each division asked for.
inline constexpr std::string_view ScheduleDivisionMissing =
    "ConvertVsList2ClubScheduleItemDtoList: no competition of division {} (club {})";

// The localisation keys of the award names (award_name_<type>) and the text of a type without one.
inline constexpr std::string_view AwardNameKeyFormat = "award_name_{}";
// A text to show as it is, unlike the result of AwardNameKeyFormat, which for type 12 is the key
// "award_name_12" and still has to be looked up.
inline constexpr std::string_view AwardNameFallback = "Award";
inline constexpr std::string_view LogAwardTypeUnnamed = "AwardTypeEnumExtension.GetAwardTypeName: type {} has no name";

}  // namespace Pellagon::StateTexts
