#pragma once

#include <string_view>

// Fixed texts of the playoff screens: breadcrumb button names, sounds, localisation keys and log
// texts.
namespace Pellagon::PlayoffTexts {

// Buttons named in breadcrumbs.
inline constexpr std::string_view NextBtn = "nextBtn";
inline constexpr std::string_view CloseButton = "closeButton";

// The child of a final's slot that pulses with its look.
inline constexpr std::string_view FinalPulseChild = "normalPanel/teamIconImage";

// Sounds and music.
inline constexpr std::string_view ScoreSound = "playoff_score";
inline constexpr std::string_view FinalScoreSound = "playoff_final_score";
inline constexpr std::string_view PlayoffTeamsMusic = "playoff_teams";

// Localisation keys.
inline constexpr std::string_view KeyUnknownClub = "club_unknown";
inline constexpr std::string_view KeyPairScore = "playoff_bracket_pair_score";
inline constexpr std::string_view KeyTeamsTitle = "playoff_teams_title";
inline constexpr std::string_view KeyTeamsTitleWord = "playoff_teams_title_word";
inline constexpr std::string_view KeyMPBQualified = "playoff_teams_mpb_in";
inline constexpr std::string_view KeyMPBNotQualified = "playoff_teams_mpb_out";
inline constexpr std::string_view KeyMiPBQualified = "playoff_teams_mipb_in";
inline constexpr std::string_view KeyMiPBNotQualified = "playoff_teams_mipb_out";
inline constexpr std::string_view KeyCLBQualified = "playoff_teams_clb_in";
inline constexpr std::string_view KeyCLBNotQualified = "playoff_teams_clb_out";

// Log texts.
inline constexpr std::string_view ClubWithoutRow = "playoff bracket: ConfTeam has no row {}; a placeholder name is shown";
inline constexpr std::string_view RowsBeyondList =
    "{}: {} holds {} cells for {} rows; the rows past its end show as undecided";
inline constexpr std::string_view EntriesBeyondGrid =
    "PlayoffPlayerUI: the {} grid has {} rows for {} clubs; the clubs past its end are not shown";

}  // namespace Pellagon::PlayoffTexts
