/*
 * Keeps the strings shared by the box score screens as compile-time constants in one namespace.
 * They are used in different ways: names and ids go out as they stand, localisation keys are
 * looked up with calls such as UIUtil::Local before anything is shown, and formats are filled with
 * arguments whose number and order must fit the placeholders. They are string views, so a caller
 * that needs a std::string has to build one, as the box score does when it opens a panel by id.
 */
#pragma once

#include <string_view>

// Fixed texts of the box score and the screens opened from it: breadcrumb names, localisation
// keys, formats and log texts.
namespace Pellagon::BoxScoreTexts {

// Buttons named in breadcrumbs.
inline constexpr std::string_view NextBtn = "nextBtn";
inline constexpr std::string_view PitcherTab = "pitcherTab";
inline constexpr std::string_view BatterTab = "batterTab";
inline constexpr std::string_view AddMascotsBtn = "addMascotsButton";
// Serves twice: as the breadcrumb of the press and, when the game's data is lacking, as the name
// put into ButtonWithoutGame. The same holds for PlayStepMoreDetailBtn.
inline constexpr std::string_view PlayStepBtn = "playStepBtn";
inline constexpr std::string_view PlayStepMoreDetailBtn = "playStepMoreDetailBtn";
inline constexpr std::string_view CloseBtn = "closeBtn";
inline constexpr std::string_view StartSimBtn = "startSimBtn";

// Screens the box score opens, by id.
inline constexpr std::string_view LuckyBallUI = "LuckyBallUI";
// LRegularResultUI opens this one while the role's cheerleader data has rounds left and
// LuckyBallUI otherwise.
inline constexpr std::string_view LuckyBallWorkingUI = "LuckyBallWorkingUI";

// Localisation keys.
inline constexpr std::string_view KeyGamesFormat = "box_games_format";
// Stands in for the win and loss counts of both teams whenever the game is not a league match in
// stage 1.
inline constexpr std::string_view KeyGamesNone = "box_games_none";
inline constexpr std::string_view KeyExtraInning = "box_extra_inning";
inline constexpr std::string_view KeyInningPlaceholder = "box_inning_placeholder";
inline constexpr std::string_view KeyTotalPlaceholder = "box_total_placeholder";
inline constexpr std::string_view KeyRatingFormat = "box_rating_format";
// The text under this key is filled with one float, for the playing time, performance, MVP and
// mascot rates alike, so a change to it shows in all four.
inline constexpr std::string_view KeyRateFormat = "box_rate_format";
// Indexed from 0: inning 1 is at index 0 and inning 3 at index 2. A higher index would read past
// the end, so the caller has to keep it out.
inline constexpr std::string_view KeyInningOrdinals[] = {"play_step_inning_1", "play_step_inning_2",
                                                        "play_step_inning_3"};
inline constexpr std::string_view KeyInningSuffix = "play_step_inning_suffix";
inline constexpr std::string_view KeyTopHalf = "play_step_top";
inline constexpr std::string_view KeyBottomHalf = "play_step_bottom";
inline constexpr std::string_view KeyCount = "play_step_count";
inline constexpr std::string_view KeyCountTwoOuts = "play_step_count_two_outs";
inline constexpr std::string_view KeyOvrFormat = "sim_dev_ovr";
inline constexpr std::string_view KeyOriginalPosFormat = "sim_dev_original_pos";
inline constexpr std::string_view KeyAgeFormat = "sim_dev_age";
inline constexpr std::string_view KeyPosFormat = "sim_dev_pos";
inline constexpr std::string_view KeyLineupPosFormat = "sim_dev_lineup_pos";
inline constexpr std::string_view KeyLineupOrderFormat = "sim_dev_lineup_order";
inline constexpr std::string_view KeyBattingOrderFormat = "sim_dev_batting_order";
inline constexpr std::string_view KeyNotInLineup = "sim_dev_not_in_lineup";
inline constexpr std::string_view KeyPitcherDepth = "sim_dev_pitcher_depth";
inline constexpr std::string_view KeyBatterDepth = "sim_dev_batter_depth";
inline constexpr std::string_view KeyLogKind = "sim_dev_log_kind";
inline constexpr std::string_view KeyLogKindDefault = "sim_dev_log_kind_default";
inline constexpr std::string_view KeyLogTitle = "sim_dev_log_title";
inline constexpr std::string_view KeyAllInnings = "sim_dev_all_innings";
inline constexpr std::string_view KeyGameOver = "sim_dev_game_over";
inline constexpr std::string_view KeyMPBTitle = "sim_dev_title_mpb";
inline constexpr std::string_view KeyMiPBTitle = "sim_dev_title_mipb";
inline constexpr std::string_view KeyChooseBothClubs = "sim_dev_choose_both";
inline constexpr std::string_view KeyTwoClubs = "sim_dev_two_clubs";

// Titles of the total columns of an inning-score list, shown as they are.
inline constexpr std::string_view RunsLabel = "R";
inline constexpr std::string_view HitsLabel = "H";
inline constexpr std::string_view ErrorsLabel = "E";

// Position icons of the roster rows.
inline constexpr std::string_view IconDH = "DH";
inline constexpr std::string_view IconPitcher = "P";
inline constexpr std::string_view IconCatcher = "C";
inline constexpr std::string_view IconFielder = "F";

// Formats: fmt writes a whole number as it is and a float in its shortest exact form.
inline constexpr std::string_view PlainNumber = "{}";

// Log texts.
inline constexpr std::string_view StepWithoutRow = "PlayStepUI: ConfPlayStep has no row {}; the type's name is shown";
inline constexpr std::string_view PositionWithoutMarker = "SimDevBattleUI: no field marker stands for {}; that player is not shown";
inline constexpr std::string_view UnknownSortKey = "SimDevBattleUI: '{}' is no sort key; nothing is sorted";
// Takes two arguments in this order: the button, then the text it reads.
inline constexpr std::string_view InningLabelNoNumber = "SimDevBattleUI: inning button {} reads '{}', no inning number; the log stays";
inline constexpr std::string_view ResultNotBuilt = "SimDevBattleUI: the result button does nothing";
// The placeholder takes the breadcrumb name of the pressed button, so the error and the breadcrumb
// can be matched.
inline constexpr std::string_view ButtonWithoutGame =
    "LRegularResultUI: {} needs the game's simulation and battle record, and the record lacks one; nothing opens";

}  // namespace Pellagon::BoxScoreTexts
