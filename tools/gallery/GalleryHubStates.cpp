// The gallery's states of the hub, the all-star days, the season's rounds and the national teams.
#include "GalleryScenes.h"

namespace Pellagon::Gallery {

// Builds the table of hub and season states, each a screen name, a state name and a lambda that
// sets the scene on the stage it is given. The hub entries go through ShowHub, which logs in,
// applies an optional change to the role and opens the chosen tab. The others log in for
// themselves or through a helper, then open their screen on a made-up record, so no season has to
// be played to reach it. Where a screen moves by itself, the seconds passed to the stage or the
// helper choose the moment that is seen.
std::vector<GalleryState> HubStates() {
    return {
        {"ConfirmUI", "with-top-bar", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<ConfirmUI>(std::make_shared<ConfirmUIProperties>(LongText(), false, true, true));
         }},
        // The hub: the main screen of each league and duty and in its main conditions, the bar on
        // each tab, and the message rows in each look.
        {"MainUI", "pitcher-clb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-clb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER); }},
        {"MainUI", "pitcher-mipb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-mipb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::BATTER); }},
        {"MainUI", "pitcher-mpb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-mpb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER); }},
        {"MainUI", "injured", [](GalleryStage& s) {
             // The injury ends 12 days after the role's own day, so it does not shift with the
             // real date.
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER,
                     [](Data::RoleData& role, Data::RoleMiniData& summary) { summary.SetInjuryed(role.today.AddDays(12)); });
         }},
        {"MainUI", "low-energy", [](GalleryStage& s) {
             // Energy and status are lowered together, before the hub opens, so the main screen is
             // built on both low values.
             ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::PITCHER, [](Data::RoleData& role, Data::RoleMiniData&) {
                 role.energy = 30;
                 role.status = 50;
             });
         }},
        {"MainUI", "fatigued", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER, [](Data::RoleData& role, Data::RoleMiniData&) {
                 role.Fatigue = 7;
                 // Each ability gets the threshold level itself, so the average equals it however
                 // many abilities there are; one level lower and the panel would stay away.
                 for (auto& [type, ability] : role._abilityDic)
                     ability.Level = MainUI::FatigueLevelFrom;  // the panel shows from this average on
             });
         }},
        {"MainUI", "national", [](GalleryStage& s) {
             // The role is still logged in for MPB; only the match id in the summary is switched
             // to WBC before the hub opens.
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER,
                     [](Data::RoleData&, Data::RoleMiniData& summary) { summary.SetMatchId(ConfMatchEnum::WBC); });
         }},
        {"MainUI", "many-messages", [](GalleryStage& s) {
             // AddMessages adds to the logged-in role's messages, so it runs as the change: after
             // the login and before the hub opens. With 9 it asks for three energy messages and
             // nine texts, twelve rows in all.
             ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::BATTER, [](Data::RoleData&, Data::RoleMiniData&) { AddMessages(9); });
             s.Advance(1);
         }},
        {"MainUI", "playoffs-in", [](GalleryStage& s) { ShowPlayoffHub(s, -1); }},
        {"MainUI", "playoffs-eliminated", [](GalleryStage& s) { ShowPlayoffHub(s, 2); }},
        {"MainUI", "playoffs-out", [](GalleryStage& s) { ShowPlayoffHub(s, 0); }},
        {"NavigationUI", "personal", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 0); }},
        {"NavigationUI", "train", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 1); }},
        {"NavigationUI", "club", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 3); }},
        {"NavigationUI", "honor", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 4); }},
        {"NavigationUI", "dark", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER);
             // The event is raised after the hub is open, since raising it reaches only the
             // listeners that exist by then.
             ActionManager::Guide::NeedDarkNav.Raise(true);
         }},
        // The All-Star screens and the home-run derby.
        {"AllStarPlayerUI", "al-hitter", [](GalleryStage& s) {
             // AllStarRosters logs the role in while the arguments are evaluated, so this entry
             // needs no login of its own. The role stands first on the AL side.
             ShowChained<AllStarPlayerUI>(s, std::make_shared<AllStarPlayerUIProperties>(AllStarRosters(s, PlayerDuty::BATTER, true)));
             s.Advance(3);
         }},
        {"AllStarPlayerUI", "nl-pitcher", [](GalleryStage& s) {
             ShowChained<AllStarPlayerUI>(s, std::make_shared<AllStarPlayerUIProperties>(AllStarRosters(s, PlayerDuty::PITCHER, false)));
             s.Advance(1);
             // The NL side is reached by pressing the full-screen next button after a second; the
             // al-hitter state needs no press. The 3 s that follow let the new page play in.
             s.ScreenObject("AllStarPlayerUI")->GetComponent<AllStarPlayerUI>()->fullScreenNextBtn->Press();
             s.Advance(3);
         }},
        {"AllStarUI", "face-off", [](GalleryStage& s) { ShowAllStarGame(s, false, 5.75); }},
        {"AllStarUI", "result-role-mvp", [](GalleryStage& s) { ShowAllStarGame(s, true, 45); }},
        {"AllStarUI", "result", [](GalleryStage& s) { ShowAllStarGame(s, false, 45); }},
        {"HomeRunUI", "pairing", [](GalleryStage& s) { ShowDerby(s, 5.3); }},
        {"HomeRunUI", "ranking", [](GalleryStage& s) { ShowDerby(s, 45); }},
        // The round's results and standings, the regular season's ends, the playoff round's results.
        {"LRegularRoundResultUI", "two-tabs-mpb", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             // The record is built for the same league the role is logged in for; the two have to
             // agree for the role's own club to fit the results. The CLB entry below keeps to the
             // same rule.
             ShowChained<LRegularRoundResultUI>(s, SeasonGalleryRecords::RoundResults(ConfMatchEnum::MPB));
         }},
        {"LRegularRoundResultUI", "four-tabs-clb", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             ShowChained<LRegularRoundResultUI>(s, SeasonGalleryRecords::RoundResults(ConfMatchEnum::CLB));
         }},
        {"LRegularRoundRankUI", "mpb-marked", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             // This and the next entry differ in both league and duty, so the standings are seen
             // once for a batter in MPB and once for a pitcher in CLB.
             ShowChained<LRegularRoundRankUI>(s, SeasonGalleryRecords::RoundRank(ConfMatchEnum::MPB));
         }},
        {"LRegularRoundRankUI", "clb-marked", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             ShowChained<LRegularRoundRankUI>(s, SeasonGalleryRecords::RoundRank(ConfMatchEnum::CLB));
         }},
        {"LRegularEndCLBUI", "empty-division", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             ShowChained<LRegularEndCLBUI>(s, SeasonGalleryRecords::CLBEnd());
         }},
        {"LRegularEndMPBUI", "seeds", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             ShowChained<LRegularEndMPBUI>(s, SeasonGalleryRecords::MPBEnd());
         }},
        {"LRegularEndMiPBUI", "first", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             // The UIType picks the variant of the screen, First here and Second in the next
             // entry, and the number passed with it changes from 2 to 4.
             ShowChained<LRegularEndMiPBUI>(s, SeasonGalleryRecords::MiPBEnd(LRegularEndMiPBUIProperties::UIType::First, 2));
         }},
        {"LRegularEndMiPBUI", "second", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
             ShowChained<LRegularEndMiPBUI>(s, SeasonGalleryRecords::MiPBEnd(LRegularEndMiPBUIProperties::UIType::Second, 4));
         }},
        {"LPlayoffRoundResultUI", "four-pairs", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             // The last argument is the number of pairs, 4 here and 8 in the next entry, so the
             // same screen is seen with a short and a long list.
             ShowChained<LPlayoffRoundResultUI>(s, SeasonGalleryRecords::PlayoffResults(ConfMatchEnum::MPB, 4));
         }},
        {"LPlayoffRoundResultUI", "eight-pairs", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             ShowChained<LPlayoffRoundResultUI>(s, SeasonGalleryRecords::PlayoffResults(ConfMatchEnum::CLB, 8));
         }},
        // Invitations and national tournaments.
        {"MPBInviteUI", "invitation", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             // The invitation is shown to a role that is still in MiPB, so the login is for that
             // league and not for MPB.
             ShowChained<MPBInviteUI>(s, std::make_shared<MPBInviteUIProperties>());
         }},
        {"NationalInviteUI", "cbc-closed", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::CBC, false); }},
        {"NationalInviteUI", "cbc-open", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::CBC, true); }},
        {"NationalInviteUI", "wbc-closed", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::WBC, false); }},
        {"NationalInviteUI", "wbc-open", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::WBC, true); }},
        {"WBCResultUI", "groups", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             // Stage 0 leaves the knockout, semi-final and final lists of GalleryWBC unfilled, so
             // only the groups have results.
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(0)));
         }},
        {"WBCResultUI", "knockouts", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             // Stage 1 adds four knockout games in two lists of two; the semi-finals and the final
             // stay unfilled.
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(1)));
         }},
        {"WBCResultUI", "champion", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             // Stage 2 fills everything up to the final, which W_USA wins 1:0 against W_JPN.
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(2)));
         }},
        {"CBCResultUI", "round-1", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             // With false, round 1 has its scores while rounds 2 and 3 have only pairings and
             // there is no final. The year 2030 matches the schedule dates set in GalleryCBC.
             ShowChained<CBCResultUI>(s, std::make_shared<CBCResultUIProperties>(nullptr, GalleryCBC(false), 2030,
                                                                                 ConfTeamEnum::Z_AMERICA));
         }},
        {"CBCResultUI", "final", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             // With true, all three group rounds have scores and the final is set: Z_AMERICA, the
             // team passed here, beats Z_ASIA 4:3.
             ShowChained<CBCResultUI>(s, std::make_shared<CBCResultUIProperties>(nullptr, GalleryCBC(true), 2030,
                                                                                 ConfTeamEnum::Z_AMERICA));
         }},
    };
}

}  // namespace Pellagon::Gallery
