// The gallery's states of the playoffs, the clutch duel, the hall of fame, the box scores and the developer views.
#include "GalleryScenes.h"

namespace Pellagon::Gallery {

// Builds a list of entries, pairing a screen name and a state name with a scene to run on the
// stage. Building it runs no scene: the lambdas work when called, and their day counters start
// afresh on every run. Scenes that need a role log it in first, then prepare its records and show
// the screen last, because the helpers write to the logged-in role's data. Many entries share one
// helper and differ in rank, stop test, button presses or seconds.
std::vector<GalleryState> MatchStates() {
    return {
        // The playoff brackets and the playoff teams.
        {"MiPBPlayoffSpiderUI", "preview", [](GalleryStage& s) {
             // The login has to come before RankClubs, which writes the standings and the club id
             // into the logged-in role. Rank counts from zero, so 1 is the second club. No playoff
             // is played here, and the properties get true where the played brackets pass false.
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
             RankClubs(ConfMatchEnum::MiPB, 1);
             ShowBracket(s, std::make_shared<MiPBPlayoffSpiderUIProperties>(true));
         }},
        {"MiPBPlayoffSpiderUI", "mid-round-role", [](GalleryStage& s) {
             // The stop test is asked before a day is played, so a counter compared with 2 answers
             // false, false, true and the play stops with two days done. The lambda counts in its
             // own copy, which is why it has to be mutable.
             int days = 0;
             ShowBracketAfter(s, 2, [days](const PlayoffCompetition&) mutable { return days++ == 2; });
         }},
        {"MiPBPlayoffSpiderUI", "round-ended", [](GalleryStage& s) {
             // Rank 0 makes the role's club the first of its division. Play goes on until the test
             // sees round 1 ended, before the next day is touched.
             ShowBracketAfter(s, 0, [](const PlayoffCompetition& p) { return p.IsRoundEnd(1); });
         }},
        {"MiPBPlayoffSpiderUI", "final-ended", [](GalleryStage& s) {
             // A test that is never true leaves the end to the playoff itself, or to the day limit
             // in PlayPlayoff.
             ShowBracketAfter(s, 0, [](const PlayoffCompetition&) { return false; });
         }},
        {"MiPBPlayoffSpiderUI", "role-outside", [](GalleryStage& s) {
             // Rank 9 is the tenth club of the first division, so that division needs at least ten
             // clubs in the table.
             ShowBracketAfter(s, 9, [](const PlayoffCompetition& p) { return p.IsRoundEnd(2); });
         }},
        {"MiPBPlayoffSpiderUI", "no-record", [](GalleryStage& s) { ShowBracket(s, nullptr); }},
        {"CLBPlayoffSpiderUI", "round-1", [](GalleryStage& s) {
             int days = 0;
             // Here the counter answers true on the second question, so one day has been played.
             ShowCLBBracketAfter(s, 1, [days](const PlayoffCompetition&) mutable { return days++ == 1; });
         }},
        {"CLBPlayoffSpiderUI", "round-4-last-day", [](GalleryStage& s) {
             ShowCLBBracketAfter(s, 0, [](const PlayoffCompetition& p) { return p.IsRoundEnd(4); });
         }},
        {"CLBPlayoffSpiderUI", "champion", [](GalleryStage& s) {
             ShowCLBBracketAfter(s, 0, [](const PlayoffCompetition&) { return false; });
         }},
        {"CLBPlayoffSpiderUI", "role-outside", [](GalleryStage& s) {
             ShowCLBBracketAfter(s, 9, [](const PlayoffCompetition& p) { return p.IsRoundEnd(3); });
         }},
        // The top league's bracket.
        {"MPBPlayoffSpiderUI", "preview", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             RankClubs(ConfMatchEnum::MPB, 2);
             // The screen type must be named, since ShowBracket falls back to the MiPB screen
             // without it.
             ShowBracket<MPBPlayoffSpiderUI>(s, std::make_shared<MPBPlayoffSpiderUIProperties>(true));
         }},
        {"MPBPlayoffSpiderUI", "round-1-role-al", [](GalleryStage& s) {
             int days = 0;
             ShowMPBBracketAfter(s, 2, false, [days](const PlayoffCompetition&) mutable { return days++ == 2; });
         }},
        {"MPBPlayoffSpiderUI", "round-1-role-nl", [](GalleryStage& s) {
             int days = 0;
             // The playoff is played just as for the AL; the flag moves the role to the NL club of
             // the same rank afterwards, before the screen is shown.
             ShowMPBBracketAfter(s, 3, true, [days](const PlayoffCompetition&) mutable { return days++ == 2; });
         }},
        {"MPBPlayoffSpiderUI", "final-both-clubs", [](GalleryStage& s) {
             ShowMPBBracketAfter(s, 0, false, [](const PlayoffCompetition& p) { return p.IsRoundEnd(3); });
         }},
        {"MPBPlayoffSpiderUI", "champion", [](GalleryStage& s) {
             ShowMPBBracketAfter(s, 0, false, [](const PlayoffCompetition&) { return false; });
         }},
        {"PlayoffPlayerUI", "clb-in", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::CLB, true); }},
        {"PlayoffPlayerUI", "clb-out", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::CLB, false); }},
        {"PlayoffPlayerUI", "mipb-in", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::MiPB, true); }},
        {"PlayoffPlayerUI", "mipb-out", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::MiPB, false); }},
        {"PlayoffPlayerUI", "mpb-in", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::MPB, true); }},
        {"PlayoffPlayerUI", "mpb-out", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::MPB, false); }},
        // The box score and the screens it opens.
        {"ClutchBallUI", "select-pitcher-card", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::PITCHER, true, {}, 6); }},
        {"ClutchBallUI", "select-pitcher-no-card", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::PITCHER, false, {}, 6); }},
        {"ClutchBallUI", "select-batter-card", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::BATTER, true, {}, 6); }},
        {"ClutchBallUI", "select-batter-no-card", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::BATTER, false, {}, 6); }},
        {"ClutchBallUI", "ido-pitcher", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::PITCHER, true, {"selectButtonPanel/IDoBtn"}, 1); }},
        {"ClutchBallUI", "ido-batter", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::BATTER, true, {"selectButtonPanel/IDoBtn"}, 1); }},
        {"ClutchBallUI", "result-pitcher", [](GalleryStage& s) {
             // The presses run in this order with 0.3 seconds after each, so the duel runs 0.5 +
             // 0.3 + 0.3 + 6 = 7.1 seconds in all. The first press comes before the one on the
             // pitcher's own panel.
             ShowClutch(s, PlayerDuty::PITCHER, true, {"selectButtonPanel/IDoBtn", "pitchIDoButtonPanel/doPitchedBtn"}, 6);
         }},
        {"ClutchBallUI", "result-batter", [](GalleryStage& s) {
             // A batter's second button sits on another panel than the pitcher's, so the path has
             // to match the duty.
             ShowClutch(s, PlayerDuty::BATTER, true, {"selectButtonPanel/IDoBtn", "batIDoButtonPanel/doBattedBtn"}, 6);
         }},
        {"HOFUI", "first-frame", [](GalleryStage& s) { ShowHall(s, true, 0); }},
        {"HOFUI", "mid-way", [](GalleryStage& s) { ShowHall(s, true, 6); }},
        {"HOFUI", "end-role-inducted", [](GalleryStage& s) { ShowHall(s, true, 20); }},
        {"HOFUI", "end-role-not-inducted", [](GalleryStage& s) { ShowHall(s, false, 20); }},
        {"LRegularResultUI", "pitcher", [](GalleryStage& s) { ShowBoxScore(s, PlayRoleGame(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER)); }},
        {"LRegularResultUI", "batter", [](GalleryStage& s) { ShowBoxScore(s, PlayRoleGame(s, ConfMatchEnum::CLB, PlayerDuty::BATTER)); }},
        {"LRegularResultUI", "not-played", [](GalleryStage& s) {
             // The change runs once the record has been built and before the screen gets it, so
             // the absence text replaces what the record held. The game itself is left alone.
             ShowBoxScore(s, PlayRoleGame(s, ConfMatchEnum::MiPB, PlayerDuty::BATTER), [](BattleResult&, auto& record) {
                 record.NotPlayReason = LRegular::LRegularResultUIProperties::AbsenceText(PlayerAbsenceReason::NotGoodStatus);
             });
         }},
        {"LRegularResultUI", "after-duel", [](GalleryStage& s) {
             // This change marks the game instead of the record, which was already built from it.
             ShowBoxScore(s, PlayRoleGame(s, ConfMatchEnum::MiPB, PlayerDuty::PITCHER), [](BattleResult& game, auto&) { game.SetClutchDone(); });
         }},
        {"LRegularResultUI", "national", [](GalleryStage& s) { ShowBoxScore(s, PlayNationalGame(s)); }},
        {"SimDevBattleUI", "opened", [](GalleryStage& s) { ShowBattleView(s, {}); }},
        {"SimDevBattleUI", "reset-log", [](GalleryStage& s) {
             // One reset and three starts take 0.1 seconds each, and ShowBattleView adds a second,
             // so the view has run 1.4 seconds after the first press.
             ShowBattleView(s, {"controls/resetBtn", "controls/startBtn", "controls/startBtn", "controls/startBtn"});
         }},
        {"SimDevBattleUI", "reset-teams", [](GalleryStage& s) {
             ShowBattleView(s, {"controls/resetBtn", "controls/startBtn", "controls/startBtn", "tabs/teamTabBtn"});
         }},
        {"DevUI", "clb-top", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::CLB, 1); }},
        {"DevUI", "clb-upper", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::CLB, 0.67f); }},
        {"DevUI", "clb-lower", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::CLB, 0.33f); }},
        {"DevUI", "clb-end", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::CLB, 0); }},
        {"DevUI", "mpb-top", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::MPB, 1); }},
        {"DevUI", "mpb-end", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::MPB, 0); }},
        {"DevUI", "clb-run", [](GalleryStage& s) {
             ShowDevPanel(s, ConfMatchEnum::CLB, 0);
             // The panel is looked up after ShowDevPanel has put it up, and the press is left out
             // when it isn't found. The button is pressed through the panel's field, not by a
             // widget path.
             if (DevUI* panel = UIController::Instance().GetPanel<DevUI>())
                 panel->cLBPlayoffBtn->Press();
             // Time has to run between the press and the hiding, so that a banner brought up
             // meanwhile is there to be hidden.
             s.Advance(0.5);
             UIController::Instance().HidePanel("MatchStartBannerUI");  // the season's banner, when it started one
             s.Advance(1.0);
         }},
        {"SimDevUI", "mpb", [](GalleryStage& s) { s.Show<SimDevUI>(); }},
        {"SimDevUI", "mipb-chosen", [](GalleryStage& s) {
             s.Show<SimDevUI>();
             s.Driver().ClickOn("SimDevUI/tabs/mipbTab");
             s.Advance(1);
             // The lists are refreshed straight on the component, after the tab's click has had a
             // second to take effect. The away and home lists get different numbers, 2 and 0.
             if (Platform::GameObject* screen = s.ScreenObject("SimDevUI")) {
                 screen->GetComponent<SimDevUI>()->RefreshAwayTeamList(2, true);
                 screen->GetComponent<SimDevUI>()->RefreshHomeTeamList(0, true);
             }
             s.Advance(1);
         }},
        {"PlayStepUI", "game", [](GalleryStage& s) {
             // PlayRoleGame gives null when no game of the role came up; the view is then not
             // shown, since its properties read the simulator and the battle data from the game.
             if (std::shared_ptr<BattleResult> game = PlayRoleGame(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER))
                 s.Show<PlayStepUI>(std::make_shared<PlayStepUIProperties>(game->Simulator, game->BattleData));
             s.Advance(1);
         }},
        // The personal tab and the top bar.
        {"PersonalUI", "clb-goals", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             // The goals go into the running contract before the screen is made. Three of them
             // give one at its target, one at 0 and one claimed.
             GiveGoals(3);
             s.Show<PersonalUI>();
         }},
        {"PersonalUI", "mipb-offers", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             // Both offers are pending before the screen is shown.
             GiveOffers();
             s.Show<PersonalUI>();
         }},
        {"PersonalUI", "no-goals", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             // Asking for none is not the same as leaving the call out: it empties the goals the
             // contract already has.
             GiveGoals(0);
             s.Show<PersonalUI>();
         }},
    };
}

}  // namespace Pellagon::Gallery
