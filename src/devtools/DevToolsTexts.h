#pragma once

#include <string_view>

// Fixed texts of the developer tools: screen and button names of the breadcrumbs, localisation
// keys, formats, and log lines.
namespace Pellagon::DevToolsTexts {

// The season checker, the playoff checker, the play-by-play viewer, and the timeline, item and
// bug-tracker tools.
inline constexpr std::string_view DevSeasonCheckUIName = "DevSeasonCheckUI";
inline constexpr std::string_view DevPlayoffCheckUIName = "DevPlayoffCheckUI";
inline constexpr std::string_view DevMatchCommentaryUIName = "DevMatchCommentaryUI";
inline constexpr std::string_view DevTimelineUIName = "DevTimelineUI";
inline constexpr std::string_view DevItemsUIName = "DevItemsUI";
inline constexpr std::string_view ClbButtonName = "clbBtn";
inline constexpr std::string_view MipbButtonName = "mipbBtn";
inline constexpr std::string_view MpbButtonName = "mpbBtn";
inline constexpr std::string_view NextButtonName = "nextBtn";
inline constexpr std::string_view Next2PlayoffButtonName = "next2PlayoffBtn";
inline constexpr std::string_view AddExpButtonName = "addExpBtn";
inline constexpr std::string_view CloseButtonName = "closeBtn";
inline constexpr std::string_view JumpButtonName = "jumpBtn";
// Screens opened by id: the developer panel, and the Hall of Fame.
inline constexpr std::string_view DevUIId = "DevUI";
inline constexpr std::string_view HOFUIId = "HOFUI";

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

inline constexpr std::string_view ScoreSeparator = " : ";
inline constexpr std::string_view ScorePlaceholder = "-";
inline constexpr std::string_view DefaultScore = "-";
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
inline constexpr int MoneyGrant = 1000000;

inline constexpr std::string_view RegularRunning = "DevSeasonCheckUI: the {} season of stage {} is running already; nothing is started";
inline constexpr std::string_view LeagueWithoutClubs = "DevSeasonCheckUI: the league {} has no configured club; nothing changes";
inline constexpr std::string_view NoRegularSeason = "DevSeasonCheckUI: the role has no {} regular season; press the league button to start it";
inline constexpr std::string_view NoRows = "DevSeasonCheckUI: the league {} has no configured schedule row";
inline constexpr std::string_view AllRowsFinished = "DevSeasonCheckUI: every row of {} is played";
inline constexpr std::string_view RowState = "DevSeasonCheckUI: row {} on {} finished {}";
inline constexpr std::string_view NoRowAhead = "DevSeasonCheckUI: no unplayed row of {} lies on or after {}";
inline constexpr std::string_view StartingCompetition = "DevSeasonCheckUI: {} has no competition of stage {}; starting it";
inline constexpr std::string_view NoCompetition = "DevSeasonCheckUI: {} still has no competition of stage {} after its start";
inline constexpr std::string_view NoGameDay = "DevSeasonCheckUI: {} schedule {} gave no game day";
inline constexpr std::string_view FinishedRowWithoutDay = "DevSeasonCheckUI: {} row {} is played but its game day is missing";
inline constexpr std::string_view NothingToPlay = "DevSeasonCheckUI: {} row {} on {} has no open schedule in any competition; nothing is played";
inline constexpr std::string_view RowWithoutGame = "DevSeasonCheckUI: row {} has no game of the role's club to show";
inline constexpr std::string_view NoPlayoff = "DevPlayoffCheckUI: the role has no playoff of {}";
inline constexpr std::string_view NoScheduleStarted = "DevPlayoffCheckUI: no playoff schedule of {} has started by {}";
inline constexpr std::string_view NoScheduleToday = "DevPlayoffCheckUI: {} has no playoff schedule on {}; the date moves on";
inline constexpr std::string_view PlayoffNoGameDay = "DevPlayoffCheckUI: {} schedule {} gave no game day; nothing changes";
inline constexpr std::string_view CurrentRound = "DevPlayoffCheckUI: {} is in round {} on {}";
inline constexpr std::string_view RoundOutsideBracket = "DevPlayoffCheckUI: round {} lies outside the {} bracket; the bracket stays";
inline constexpr std::string_view RoundWithoutPairings = "DevPlayoffCheckUI: round {} of {} has no pairing";
inline constexpr std::string_view TooManyPairings = "DevPlayoffCheckUI: round {} of {} has {} pairings for {} slots; the extra ones are not drawn";
inline constexpr std::string_view LeagueWithoutBracket = "DevPlayoffCheckUI: the league {} has no bracket";
inline constexpr std::string_view MpbPairing = "DevPlayoffCheckUI: round {} pairing {}: {} at {}";
inline constexpr std::string_view ViewerNoAwayTeam = "DevMatchCommentaryUI: schedule {} has no line of the away team {}; the line score stays empty";
inline constexpr std::string_view ViewerShortInnings = "DevMatchCommentaryUI: schedule {} team {} has {} inning scores, not nine; the line score stays empty";
inline constexpr std::string_view ViewerNoLog = "DevMatchCommentaryUI: the game has no play-by-play log";
inline constexpr std::string_view ViewerRecords = "DevMatchCommentaryUI: {} records shown";
inline constexpr std::string_view InningLabelNoNumber = "DevMatchCommentaryUI: inning button {} reads '{}', no inning number; the list stays";
inline constexpr std::string_view TimelineWithoutEvent = "DevTimelineUI: ConfTimeline entry {} names event {}, which ConfEvent lacks";
inline constexpr std::string_view UnsupportedItemType = "DevItemsUI: item type {} cannot be granted";

}  // namespace Pellagon::DevToolsTexts
