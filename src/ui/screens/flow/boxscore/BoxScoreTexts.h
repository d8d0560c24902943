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
inline constexpr std::string_view PlayStepBtn = "playStepBtn";
inline constexpr std::string_view PlayStepMoreDetailBtn = "playStepMoreDetailBtn";
inline constexpr std::string_view CloseBtn = "closeBtn";

// Screens the box score opens, by id.
inline constexpr std::string_view LuckyBallUI = "LuckyBallUI";
inline constexpr std::string_view LuckyBallWorkingUI = "LuckyBallWorkingUI";
inline constexpr std::string_view SimDevBattleUI = "SimDevBattleUI";

// Localisation keys.
inline constexpr std::string_view KeyGamesFormat = "box_games_format";
inline constexpr std::string_view KeyGamesNone = "box_games_none";
inline constexpr std::string_view KeyExtraInning = "box_extra_inning";
inline constexpr std::string_view KeyInningPlaceholder = "box_inning_placeholder";
inline constexpr std::string_view KeyTotalPlaceholder = "box_total_placeholder";
inline constexpr std::string_view KeyRatingFormat = "box_rating_format";
inline constexpr std::string_view KeyRateFormat = "box_rate_format";
inline constexpr std::string_view KeyInningOrdinals[] = {"play_step_inning_1", "play_step_inning_2",
                                                        "play_step_inning_3"};
inline constexpr std::string_view KeyInningSuffix = "play_step_inning_suffix";
inline constexpr std::string_view KeyTopHalf = "play_step_top";
inline constexpr std::string_view KeyBottomHalf = "play_step_bottom";
inline constexpr std::string_view KeyCount = "play_step_count";
inline constexpr std::string_view KeyCountTwoOuts = "play_step_count_two_outs";

// Formats: fmt writes a whole number as it is and a float in its shortest exact form.
inline constexpr std::string_view PlainNumber = "{}";

// Log texts.
inline constexpr std::string_view StepWithoutRow = "PlayStepUI: ConfPlayStep has no row {}; the type's name is shown";
inline constexpr std::string_view PlayStepWithoutGame =
    "LRegularResultUI: the record holds no simulation or no battle record; the play steps cannot open";

}  // namespace Pellagon::BoxScoreTexts
