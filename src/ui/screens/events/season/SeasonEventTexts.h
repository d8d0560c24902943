#pragma once

#include <string_view>

// Fixed texts of the honour screens, the club target and the coach evaluation: breadcrumb buttons,
// sounds, dialogue tokens, localisation keys and log texts.
namespace Pellagon::SeasonEventTexts {

inline constexpr std::string_view CloseBtn = "closeBtn";
inline constexpr std::string_view StartBtn = "startButton";
inline constexpr std::string_view SuccessBtn = "successButton";
inline constexpr std::string_view FailBtn = "failButton";
inline constexpr std::string_view NextBtn = "nextBtn";

inline constexpr std::string_view HonorSound = "honor_get";
inline constexpr std::string_view TargetSuccessSound = "target_success";
inline constexpr std::string_view TargetFailSound = "target_fail";

// Tokens of the configured target dialogues.
inline constexpr std::string_view NameToken = "{name}";
inline constexpr std::string_view GoalToken = "{goal}";

inline constexpr std::string_view KeyHonorPersonal = "honor_tab_personal";
inline constexpr std::string_view KeyHonorTeam = "honor_tab_team";
inline constexpr std::string_view UnknownToggle = "?";
inline constexpr std::string_view CountPrefix = "x";
inline constexpr std::string_view KeyCoachOld = "coach_eval_old";  // {0} the old coach
inline constexpr std::string_view KeyCoachNew = "coach_eval_new";  // {0} the new coach
inline constexpr std::string_view KeyCoachEnd = "coach_eval_end";

inline constexpr std::string_view LogHonorMissing = "HonorGetUI: ConfHonor has no row {}; skipped";
inline constexpr std::string_view LogNoClubData = "ClubTargetUI: the role has no ClubData for club {}; ConfClubTarget not read";
inline constexpr std::string_view LogTargetMissing = "ClubTargetUI: ConfClubTarget has no row {}";
inline constexpr std::string_view LogTargetRewards = "ClubTargetUI: ConfClubTarget {} has an unreadable reward text '{}': {}";
inline constexpr std::string_view LogCoachMissing = "CoachEvalUI: ConfTeamCoach has no row {}; the name is left empty";

}  // namespace Pellagon::SeasonEventTexts
