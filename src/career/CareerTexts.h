/*
 * Gathers the log lines, error messages, localisation keys and template marks of the career logic
 * as compile-time constants. A text with "{}" is a fmt format whose placeholders are filled by
 * position, so its argument order is a contract with the caller; BattleMessage, for example,
 * passes the method name and then the duty. Keys are looked up rather than shown, and tokens with
 * a name between braces are replaced as text, not formatted. Class and method names inside the
 * texts are plain characters, so renaming a method does not update them.
 */
#pragma once

#include <string_view>

// The fixed texts of the career logic: log lines and error messages.
namespace Pellagon::CareerTexts {

// The round.
inline constexpr std::string_view LogAgeWithoutCoolDown = "RoundManager.CheckSeasonCD: ConfMatchCD has no row of age {}; no cool-down";
// EventId 0 counts as no event and the row is skipped, while the next text is for an id that is
// given but has no ConfEvent row.
inline constexpr std::string_view LogTimelineWithoutEvent = "RoundManager: ConfTimeline row {} has EventId 0; skipped";
inline constexpr std::string_view TimelineEventMissing = "RoundManager: ConfTimeline row {} names event {}, which has no ConfEvent row";
// The day reached comes first and the total second: 3 and 7 give "on day 3 of 7". Swapped integers
// would still format, so nothing but the caller keeps the order.
inline constexpr std::string_view LogRoundEndedEarly = "RoundManager.Next: the round ended early on day {} of {}";
// Takes the timeline row, the event, its type and last the failure's own text. As an argument,
// that text may hold braces: fmt prints them as they are and does not read them as placeholders.
inline constexpr std::string_view TimelineEventFailed = "RoundManager: ConfTimeline row {} fired event {} of type {}: {}";
// Has no placeholder, since a catch-all handler gets no exception object to take a message from.
inline constexpr std::string_view LogRoundUnknownFailure = "RoundManager.Next: the round ended early on an unknown exception";

// The timeline's events.
inline constexpr std::string_view EventFactoryNoEvent = "EventFactory.TrigEvent: no event given";
inline constexpr std::string_view EventTypeNotSupported = "EventFactory.GetEventProcessor: event type {} has no processor";
// The type that was given comes first and the processor's own type second; swapped, the line would
// still format but blame the wrong side.
inline constexpr std::string_view EventPropertiesMismatch = "EventFactory: properties {} given to a processor of {}";
// The placeholder names what is not loaded, so one text can serve several kinds of role data.
inline constexpr std::string_view EventWithoutRole = "EventFactory: an event fired with no {} loaded";

// The localisation key of the tip shown when a round ends on an error.
inline constexpr std::string_view RoundFailedTipKey = "tip_round_failed";
// The localisation key of the tip shown when a save fails between rounds.
inline constexpr std::string_view SaveFailedTipKey = "tip_save_failed";

// A configuration row a step needs and the table lacks.
inline constexpr std::string_view ConfigRowMissing = "{} has no row of id {}";

// The role manager.
inline constexpr std::string_view LogRoleUnreadable =
    "RoleManager.LoginRole: role {}'s career file {} is missing or does not decode; the role is not loaded "
    "and the file is kept for a look";
inline constexpr std::string_view RoleUnreadableTipKey = "tip_role_unreadable";
inline constexpr std::string_view CreateRoleClubMissing = "RoleManager.CreateRole: ConfTeam has no row of club {}";
inline constexpr std::string_view CreateRoleNoContract = "RoleManager.CreateRole: no first contract was made for role {}";
inline constexpr std::string_view LogCreateRoleFailed = "RoleManager.CreateRole: role {} was not made: {}";
inline constexpr std::string_view LogSalaryWithoutContract =
    "RoleManager.WeeklyRefresh: role {} has no running contract; no salary is paid";
// The club comes before the role: 4 and 9 give "no row of club 4, the contract's club of role 9".
inline constexpr std::string_view LogSalaryClubMissing =
    "RoleManager.WeeklyRefresh: ConfTeam has no row of club {}, the contract's club of role {}";
inline constexpr std::string_view SetBatterPositionNotBatter =
    "RoleManager.SetBatterPosition: the role is not a batter (duty {}); only a batter's position can be set";
// The token of the welcome text that the club's short name replaces.
inline constexpr std::string_view WelcomeClubToken = "{club}";

// The parts of a role's life that other parts of the game own.

// The item manager.
inline constexpr std::string_view LogCountOfUnknownResource = "ItemManager.GetCount: resource {} has no holding";
// The first two placeholders stand side by side, followed by the purpose and the count held. The
// text promises that nothing was taken, so it fits only a path that leaves the holding unchanged.
inline constexpr std::string_view LogGoodsNotHeld =
    "ItemManager.ReduceGoods: {} {} taken for {} but {} held; nothing taken";
// The count must reach fmt in a type wider than 32 bits. 2147483648 is one above the signed
// maximum; narrowed first, it would print as -2147483648 and hide the real value.
inline constexpr std::string_view DiamondCountOutOfRange =
    "ItemManager.{}: a diamond count of {} is outside the 32-bit range";
inline constexpr std::string_view ShopBoxMissing = "ItemManager.BuyShopBox: ConfShopBox has no row of id {}";
inline constexpr std::string_view ExchangeMissing = "ItemManager.GetUpgardeCheering_Diamond: ConfExchange has no row of id {}";
inline constexpr std::string_view ExchangeWithoutReward =
    "ItemManager.GetUpgardeCheering_Diamond: ConfExchange row {} has no reward";
inline constexpr std::string_view DiamondNotEnoughKey = "tip_diamond_not_enough";
inline constexpr std::string_view BoxEmptyKey = "tip_box_empty";

// The account manager's keys in the settings store (the user id's is PlayerPrefsIds::UserId).
inline constexpr std::string_view ReviewRateCounterKey = "review_rate_count";

// The ability manager.
inline constexpr std::string_view LogBasePropMissing =
    "AbilityManager.InitData: ConfBaseProp has no row of rebirth count {}; no ability is made";
// The method name is an argument here, so several AbilityManager methods can share the line; the
// ability follows it.
inline constexpr std::string_view LogAbilityMissing = "AbilityManager.{}: the role has no ability {}";
// The range 1..12 is part of the text, so a change in the number of chart axes has to be made here
// as well.
inline constexpr std::string_view LogHexagonAxisUnknown = "AbilityManager.RefreshHexagon: chart axis {} is outside 1..12";
inline constexpr std::string_view MyAbilityMissing =
    "AbilityManager.ConvertMyBattleAblity: ConfMyAbility has no row of position {} and league level {}";

// The achievement manager. The comparison names are the achievement table's, in the order they
// are tried.
inline constexpr std::string_view CompareEqual = "EQ";
// Strict, unlike LE: with 10 on both sides LT fails and LE holds. GT and GE differ in the same
// way.
inline constexpr std::string_view CompareLess = "LT";
inline constexpr std::string_view CompareGreater = "GT";
inline constexpr std::string_view CompareLessOrEqual = "LE";
inline constexpr std::string_view CompareGreaterOrEqual = "GE";
inline constexpr std::string_view CompareNotEqual = "NE";
inline constexpr std::string_view LogAchvMissing = "AchvManager.{}: ConfAchv has no row of id {}";
// The quotes around the comparison make an empty or space-padded table value visible in the log.
inline constexpr std::string_view LogAchvCompareUnknown =
    "AchvManager.IsAchvFinish: achievement {} has the unknown comparison \"{}\"";
inline constexpr std::string_view LogAchvGroupUnknown = "AchvManager: the role's duty has no achievement group {}";
inline constexpr std::string_view LogAchvNotFinished = "AchvManager.ClaimAchvPoint: achievement {} is not finished";
inline constexpr std::string_view LogAchvAlreadyClaimed = "AchvManager.ClaimAchvPoint: achievement {} was claimed already";
inline constexpr std::string_view LogPointRewardMissing = "AchvManager.ClaimPointReward: ConfAchvPointReward has no row of id {}";
// Takes the reward's id, the points it needs and the points claimed so far: 3, 50 and 40 give
// "point reward 3 needs 50 points, 40 are claimed".
inline constexpr std::string_view LogPointRewardNotReached =
    "AchvManager.ClaimPointReward: point reward {} needs {} points, {} are claimed";
inline constexpr std::string_view LogPointRewardAlreadyClaimed =
    "AchvManager.ClaimPointReward: point reward {} was claimed already";

// The honour manager.
inline constexpr std::string_view LogHonorMissing = "HonorManager: ConfHonor has no row of honour {}; it is not granted";

// The equipment manager.
inline constexpr std::string_view LogEquipUnknownDuty = "EquipManager.InitData: duty {} has no equipment";
inline constexpr std::string_view EquipNotHeld = "EquipManager.UpdateEquip: the role holds no {} (level {})";
inline constexpr std::string_view EquipLevelRowMissing = "EquipManager.UpdateEquip: {} has no level row of level {}";
// The last placeholder carries the reason for the refusal, after the equipment and its level.
inline constexpr std::string_view LogEquipRefused = "EquipManager.UpdateEquip: {} at level {} not upgraded: {}";
// Worded like EquipLevelRowMissing; only the prefix tells which of the two lookups failed, so keep
// the prefixes distinct.
inline constexpr std::string_view EquipCostRowMissing = "DtoManager: {} has no level row of level {}";

// The contract manager.
inline constexpr std::string_view LogFirstGoalMissing =
    "ContractManager.CreateFirstContract: ConfPersonalGoal has no row of id {}; the contract has no goal";
// The row is found by two values together, so both are printed: league level first, then club
// rank.
inline constexpr std::string_view LogContractRowMissing =
    "ContractManager.CreateContract: ConfContract has no row of league level {} and club rank {}; no offer is made";
inline constexpr std::string_view LogNoClubRanks =
    "ContractManager.ChooseAClubRank: the account holds no club ranks of league level {}; no invitation";
inline constexpr std::string_view LogPublishNothing = "ContractManager.PublishLeaveContract: no request to publish";
inline constexpr std::string_view LogCheckWithoutContract = "ContractManager.CheckContract: the role has no running contract";
// Prints the state that was found; the expected one, RUNNING, is fixed in the text and has to
// follow a renaming of that state.
inline constexpr std::string_view LogCheckContractNotRunning =
    "ContractManager.CheckContract: the running contract (row {}) is in state {}, not RUNNING";
inline constexpr std::string_view LogRejectNotWaiting =
    "ContractManager.RejectContract: the contract (row {}) is not a waiting offer; nothing changes";
// Localisation keys of the contract tips and the renewal notice (a format of the club's short name).
inline constexpr std::string_view LeaveWrongLeagueKey = "tip_contract_leave_league";
inline constexpr std::string_view LeaveInPlayoffKey = "tip_contract_leave_playoff";
inline constexpr std::string_view LeaveTooSoonKey = "tip_contract_leave_too_soon";
inline constexpr std::string_view LeaveOfferWaitingKey = "tip_contract_leave_offer_waiting";
inline constexpr std::string_view LeaveNoClubKey = "tip_contract_leave_no_club";
inline constexpr std::string_view AcceptWrongMonthKey = "tip_contract_accept_month";
inline constexpr std::string_view AcceptOwnClubKey = "tip_contract_accept_own_club";
inline constexpr std::string_view AcceptLapsedKey = "tip_contract_accept_lapsed";
inline constexpr std::string_view RenewNoticeKey = "contract_renew_notice";

// The training manager.
inline constexpr std::string_view LogClutchNotLevel = "ClutchManager.{}: the game is no longer level ({}-{}); no duel";
// After the method name come the two scores: a game at 3 to 2 reads "no longer level (3-2)". Equal
// scores would contradict the text.
inline constexpr std::string_view LogClutchNotABat = "ClutchManager.IDoBatted: equipment kind {} is not a bat; no duel";

// The season awards.
inline constexpr std::string_view LogAwardNoMvpCandidates =
    "AwardManager.MakeMVPPlayers: ConfAwardNpc has no MVP candidate of league {}; the ballot has no configured winner";
// The two ids belong to different tables: first the ConfAwardNpc row, then the ConfPlayer id it
// names.
inline constexpr std::string_view LogAwardNpcNoPlayer =
    "AwardManager.MakeMVPPlayers: ConfAwardNpc row {} names player {}, which ConfPlayer lacks; the row is passed over";
inline constexpr std::string_view LogAwardNoPlayoff =
    "AwardManager.MakeAllKingPlayers: league {} has no playoff competition; its clubs are not candidates";
inline constexpr std::string_view LogAwardNoCandidateClub =
    "AwardManager.MakeAllKingPlayers: league {} has no candidate club; only the role can hold a title";
// League first, then the number of titles left without a holder. Open titles get no entry, so the
// resulting list can be shorter than the number of titles.
inline constexpr std::string_view LogAwardTitlesOpen =
    "AwardManager.MakeAllKingPlayers: no candidate club of league {} can fill {} open title(s); they stay open";
// Takes club, players found, title and players wanted, so the two counts are not adjacent. A
// shortfall does not stop the draw: with 1 found and 3 wanted it goes on with the one.
inline constexpr std::string_view LogAwardClubShort =
    "AwardManager.GetKingFromTeam: club {} has {} player(s) for title {}, {} wanted; the draw takes what there is";
// The texts from here to LogTrain are the training manager's.
inline constexpr std::string_view LogTrainDutyUnknown = "TrainManager.InitATrainData: duty {} has no club bonus points";
// Reports two lengths that should agree, the club's points first and the duty's rows second: club
// 3 with 4 points for 5 rows shows one row without a point.
inline constexpr std::string_view LogClubBonusLength =
    "TrainManager.InitATrainData: club {} lists {} bonus points for the duty's {} bonus rows";
// The parentheses hold the requirements that failed to parse, so the bad table cell can be found
// from the log alone.
inline constexpr std::string_view LogSkillRequiresBad =
    "TrainManager: ConfSkillTrain row {} has requirements that do not parse ({}); it cannot be started";
inline constexpr std::string_view LogBonusWithoutAbilities =
    "TrainManager.CheckCommonTrain: ConfClubPlayerBonus row {} lists no abilities; it trains nothing";
// The first placeholder stands after "rows", so it takes a list of row ids rather than one; the
// second is the experience that trained nothing.
inline constexpr std::string_view LogTrainWithoutAbilities =
    "TrainManager.CheckCommonTrain: the role has no abilities; ConfClubPlayerBonus rows {} train nothing ({} experience)";
inline constexpr std::string_view CoachTypeUnknown = "TrainManager.AssignPersonalCoach: ConfPersonalTrian row {} has the unknown Type {}";
inline constexpr std::string_view LogCoachRowMissing =
    "TrainManager.CheckPersonalCoachCost: ConfPersonalTrian has no row of id {}; the coach is not renewed";
inline constexpr std::string_view LogDoubleSkillNothing =
    "TrainManager.DoubleSkillExp: no completed skill or no ConfSkillTrain row of id {}; nothing given";
// The whole detail goes in through the placeholder. Passing such a detail as the format itself
// would make fmt read any brace in it as a placeholder.
inline constexpr std::string_view LogTrain = "TrainManager.Train: {}";

// The main-screen messages. A template names a placeholder as its key between the two marks;
// the shipped ConfMainMsg templates use exactly these keys.
inline constexpr std::string_view PlaceholderOpen = "{";
// A key is joined to both marks before the search: "club" becomes "{club}", the same characters as
// WelcomeClubToken. A lone brace is not a valid fmt format, so neither mark can be passed as one.
inline constexpr std::string_view PlaceholderClose = "}";
// The value, not the constant's name, is what has to match the templates. Changing "name" here
// would leave "{name}" in a template without a match.
inline constexpr std::string_view PlhName = "name";
inline constexpr std::string_view PlhRound = "round";
inline constexpr std::string_view PlhTeam = "team";
inline constexpr std::string_view PlhDays = "days";
inline constexpr std::string_view PlhLeague = "league";
inline constexpr std::string_view PlhStage = "stage";
inline constexpr std::string_view PlhOrder = "order";
inline constexpr std::string_view PlhClub = "club";
inline constexpr std::string_view PlhAbilities = "abilities";
inline constexpr std::string_view PlhExp = "exp";
inline constexpr std::string_view PlhTime = "time";
inline constexpr std::string_view PlhAward = "award";
// Lists the twelve Plh keys above. A new key does not join by being declared; it has to be added
// here too, or code that walks this array passes it by.
inline constexpr std::string_view PlaceholderKeys[] = {PlhName,   PlhRound,     PlhTeam, PlhDays, PlhLeague, PlhStage,
                                                       PlhOrder,  PlhClub,      PlhAbilities, PlhExp, PlhTime, PlhAward};
inline constexpr std::string_view FallbackReminderText = "You have a new message.";
// A whole sentence rather than a localisation key: BattleMessage stores it as the message when the
// template row is missing or its content is empty.
inline constexpr std::string_view FallbackBattleText = "The game is over.";
inline constexpr std::string_view FallbackLeagueName = "the next league";
inline constexpr std::string_view StageRegularKey = "stage_regular";
inline constexpr std::string_view StagePlayoffKey = "stage_playoff";
inline constexpr std::string_view AbilitiesStart = "";
// No space follows the comma, so two names are joined as "Power,Speed".
inline constexpr std::string_view AbilitySeparator = ",";
inline constexpr std::string_view RewardsStart = "";
// The leading space keeps entries apart when they are put one after another: "Ball" with 2 and
// "Bat" with 1 give " Ball x2 Bat x1".
inline constexpr std::string_view RewardEntry = " {} x{}";
inline constexpr std::string_view RewardLineKey = "rand_evt_reward_line";
// The word between the braces is not among PlaceholderKeys, so the marker needs a replacement of
// its own. It is not a fmt format with a positional placeholder either.
inline constexpr std::string_view RewardMarker = "{rewards}";
inline constexpr std::string_view LogMessageNoTemplate =
    "MessageFactory.CreateMessage: no template of kind {} for the value {}; no message is made";
inline constexpr std::string_view LogMessageWithoutRole = "MessageFactory: no role is loaded; the {} message is not stored";
// Takes the kind, the message type it makes and the type that was asked for, in that order.
inline constexpr std::string_view MessageKindMismatch = "MessageFactory.CreateMessage: kind {} makes a {}, not a {}";
// SetDutyAndPos and SetScore share this line and pass their own name first, so the log tells which
// one was refused.
inline constexpr std::string_view LogBattleMessageDuty = "BattleMessage.{}: duty {} has no game message";
// Here a position without a reminder means no message at all, whereas BattleMessage::SetDutyAndPos
// turns the same case into the batter's score message.
inline constexpr std::string_view LogBattleMessagePosition =
    "MessageFactory.TryCreateBattleMessage: position {} has no fielding reminder; no message is made";
// Club lines are read two to a game, so an odd count leaves one without an opponent: 7 lines make
// 3 games and the seventh is dropped.
inline constexpr std::string_view LogBattleOddLines =
    "MessageFactory.TryCreateBattleMessage: the day's record has {} club lines; the last is passed over";
inline constexpr std::string_view LogRandomEventMissing = "RandEvtMessage: ConfRandomEvent has no row of id {}";

inline constexpr std::string_view LogClubTargetsMissing =
    "ClubManager.NewSeasonTarget: ConfClubTarget has no row of league {} and stage {}; no target is set";
inline constexpr std::string_view LogClubRecordMissing =
    "ClubManager.NewSeasonTarget: the role has no record of club {}; no target is set";
inline constexpr std::string_view LogClubRankMissing =
    "ClubManager.CheckComplete: the standings of league {} have no row of club {}; the target is not judged";
// The first id is the target's row and the second the club; LogClubRankMissing above starts with
// the league instead.
inline constexpr std::string_view LogClubTargetRowMissing =
    "ClubManager.CheckComplete: ConfClubTarget has no row of id {}; the target of club {} is not judged";
inline constexpr std::string_view LogLeagueRanksEmpty = "ClubManager.GetLeagueRankList: league {} has no standings";
inline constexpr std::string_view LogCoachWithoutContract =
    "ClubManager.ChangeCoach: the role has no running contract; the coach stays";
inline constexpr std::string_view ClubPrestigeClubMissing = "ClubManager.GetClubPrestigeRatio: ConfTeam has no row of club {}";

inline constexpr std::string_view SeasonLeagueMissing = "SeasonManager: ConfMatch has no row of competition {}";
inline constexpr std::string_view SeasonEndWithoutMatch = "SeasonManager.SeasonEnd: no competition given for {} stage {}";

// One text covers two causes, a missing ConfContract row and a missing running contract, so both
// have to be checked when it appears. The league is printed for either.
inline constexpr std::string_view LogPromotionSalaryMissing =
    "RoleDataUtil.PromoteToNextLeague: ConfContract has no row of league {}, or the role no running contract; the salary stays";

// The draft.
inline constexpr std::string_view LogDraftOnlyCLB = "DraftManager.DraftSign: the role's league is {}; only CLB players sign up";
inline constexpr std::string_view LogDraftEventMissing =
    "DraftManager.MLBDraftSignUp: ConfTimeline has no row of event {}; the sign-up window cannot be set";
// Players found come first and the board's need second: 18 and 30 read "gave 18 players of the 30
// the board needs".
inline constexpr std::string_view LogDraftPoolShort =
    "DraftManager.MakeDraftPlayerList: ConfDraftNpc gave {} players of the {} the board needs";

// The All-Star break.
inline constexpr std::string_view LogAllStarPlayerMissing =
    "AllStarManager.{}: ConfAwardNpc row {} names player {}, which has no ConfPlayer row; left out";
// The quotes show an empty position or stray spaces. The player is left out rather than given a
// default position.
inline constexpr std::string_view LogAllStarPositionUnknown =
    "AllStarManager.{}: ConfPlayer row {} has the unknown position '{}'; left out";
// The 0 is fixed in the text, so the line fits only a roster with no configured pitcher, not one
// that is merely short of them.
inline constexpr std::string_view LogAllStarNoPitcher =
    "AllStarManager.MakeAllStarMemberList: the {} roster has 0 configured All-Star pitchers";
inline constexpr std::string_view LogAllStarRosterSize = "AllStarManager.MakeAllStarMemberList: AL roster of {}";
inline constexpr std::string_view LogAllStarCandidateMissing =
    "AllStarManager.MatchAllStar: candidate {} is not the role and has no ConfPlayer row; left out";
inline constexpr std::string_view LogAllStarMvpSideEmpty = "AllStarManager.MatchAllStar: the {} side is empty; no MVP";
// Entrants present first, entrants wanted second: "7 entrants of 8".
inline constexpr std::string_view LogDerbyFieldShort = "AllStarManager.MakeHomeRun: the derby has {} entrants of {}";
inline constexpr std::string_view HomeRunVsWithoutPlayer = "HomeRunVs: a round-{} pairing needs two players";

// The tutorial guide.
inline constexpr std::string_view LogGuideWithoutScreen = "GuideManager: guide step {} has no screen component; it runs until finished";
inline constexpr std::string_view LogGuideOutsideSequence = "GuideManager.{}: guide type {} is not a starter step; ignored";
// Meant for a one-off guide finished a second time; the starter steps have the text above.
inline constexpr std::string_view LogTrigGuideFinishedTwice = "GuideManager.FinishTrigGuide: one-off guide {} is finished already";

inline constexpr std::string_view LogPopChainStart = "RoundController.GotoNextRound: the chain of {} starts";
inline constexpr std::string_view LogPopChainEnd = "RoundController.CheckPopQueue: the chain ends";
inline constexpr std::string_view LogPopShow = "RoundController.ShowPopUI: {} opens {}";
inline constexpr std::string_view LogPopOpenFailed =
    "RoundController.ShowPopUI: pop-up {} could not open screen {}; the chain goes on with the next one";
// Differs from LogPopOpenFailed in the step that failed: here the record could not be made, there
// the screen did not open. Either way the chain moves on, so one broken pop-up does not hold back
// those behind it.
inline constexpr std::string_view LogPopRecordFailed =
    "RoundController.CheckIfPop: the record of pop-up {} (screen {}) failed: {}; the chain goes on with the next one";
inline constexpr std::string_view LogPopSpiderRecordWrong =
    "RoundController.ShowPopUI: pop-up {} has no bracket of its own for a record of type {}; nothing opens";
// The event type comes first and the pop-up second; the pop-up is skipped because a forced event
// brings no real result to show.
inline constexpr std::string_view LogPopForcedWithoutResult =
    "RoundController.CheckIfPop: forced event type {} needs a real result; pop-up {} is skipped";
// A type can be forced once at a time. The first stays, and the timeline row named last is the one
// left out.
inline constexpr std::string_view LogPopForcedTwice =
    "RoundController.TrigTimelineForDebug: event type {} is forced already; timeline row {} is left out";
inline constexpr std::string_view LogPopEventMissing =
    "RoundController.TrigTimelineForDebug: ConfEvent has no row of id {}; timeline row {} is left out";
// Opens with a placeholder for the caller's name, so more than one screen can use it; the second
// names the playoff. The screen still opens, with an empty bracket.
inline constexpr std::string_view LogPlayoffBracketWithoutPlayoff =
    "{}: the role has no running {} playoff; the bracket is shown empty";

// The home-run derby screen.
inline constexpr std::string_view LogDerbyNoFinal =
    "HomeRunUIDto.SetDataScreen1: the derby has no pairing in its last round ({} rounds); the winner's name stays empty";
// The final is read from the first pairing of the last round. This text is for a pairing that
// exists but is undecided; LogDerbyNoFinal is for a last round with no pairing.
inline constexpr std::string_view LogDerbyFinalNoWinner =
    "HomeRunUIDto.SetDataScreen1: the first pairing of round {} has no winner; the winner's name stays empty";

// The box score's record.
inline constexpr std::string_view KeyAbsenceInjured = "box_not_play_injured";
// The absence strings are keys, one for each reason, and take no arguments; KeyAbsenceOther is the
// one that names no particular reason.
inline constexpr std::string_view KeyAbsenceLowStatus = "box_not_play_status";
inline constexpr std::string_view KeyAbsenceNotInLineup = "box_not_play_lineup";
inline constexpr std::string_view KeyAbsenceNotCalledUp = "box_not_play_not_invited";
inline constexpr std::string_view KeyAbsenceOther = "box_not_play_other";
inline constexpr std::string_view KeyUnknownPlayer = "box_player_unknown";
inline constexpr std::string_view LogBoxScoreWithoutPair =
    "LRegularResultUIProperties: the day's record of schedule {} has no pairing with side {}; an empty box score";
inline constexpr std::string_view LogClutchWithoutPair =
    "ClutchBallUIProperties: the day's record has no pairing with side {} (schedule {}); a 0:0 game is shown";
inline constexpr std::string_view LogBoxScorePlayerWithoutRow =
    "LRegularResultUIProperties: ConfPlayer has no row {}; a placeholder name is shown";

// The All-Star screens' records.
inline constexpr std::string_view SideAL = "AL";
inline constexpr std::string_view SideNL = "NL";
inline constexpr std::string_view LogAllStarIdWithoutRow = "{}: All-Star id {} is not the role and has no ConfPlayer row; left out";
inline constexpr std::string_view LogAllStarRowUnreadable = "{}: ConfPlayer row {} does not read ({}); left out";
// An unknown club is reported here without "left out", unlike the two texts above it.
inline constexpr std::string_view LogAllStarRowWithoutClub = "{}: ConfPlayer row {} has the club code '{}', no club";
// Takes side, hitters and runs. With 9 hitters for 12 runs there are too few to give each run its
// own scorer, so all 9 are shown as scoring.
inline constexpr std::string_view LogAllStarFewHitters =
    "AllStarUIProperties: the {} line-up has {} hitters for {} runs; every hitter scores";
inline constexpr std::string_view LogAllStarMvpFallback =
    "AllStarUIProperties: MVP id {} is not the role and has no ConfPlayer row; the card names nobody";
inline constexpr std::string_view AllStarUnknownPlayerKey = "allstar_unknown_player";

// The records of the round's results and standings.
inline constexpr std::string_view LogRoundRecordNoDay = "{}: the battle result has no day's record or schedule row";
// Schedule row, division and, in parentheses, the parsing detail. The failure is confined to the
// division named.
inline constexpr std::string_view LogRoundMatchupsUnreadable =
    "LRegularRoundResultUIProperties: ConfSchedule {} RoundMatchups give division {} no pairs ({}); it shows no game";
// For a missing playoff; the next text is for one that exists but has no pairs in the round. Both
// take the competition first and the round second.
inline constexpr std::string_view LogPlayoffRoundNoMatch = "LPlayoffRoundResultUIProperties: {} has no playoff for round {}";
inline constexpr std::string_view LogPlayoffRoundNoPairs = "LPlayoffRoundResultUIProperties: {} has no pairs in round {}";

// The national results' view records.
inline constexpr std::string_view LogNoPlayingTournament = "{}: no {} tournament is playing; the screen stays empty";
// The side comes first and the country row it refers to second; only that side is left out, not
// the group.
inline constexpr std::string_view LogWBCSideWithoutCountry =
    "WBCResultUIProperties: side {} has no country row {}; left out of its group";

}  // namespace Pellagon::CareerTexts
