/*
 * Adds the developer tools' screens to the gallery's list of states. Each state is a screen id, a
 * name and a function that logs a role in, opens the screen and drives it to the moment to be
 * pictured. The season checker is the base for two others: its buttons lead to the playoff
 * checker, and its finished rows supply the game for the commentary viewer. The functions are only
 * stored here and run later, each with the stage it is given.
 */
#include "DevToolsGallery.h"

#include <fmt/format.h>

#include "GalleryStage.h"
#include "devtools/DevBugTrackerUI.h"
#include "devtools/DevItemsUI.h"
#include "devtools/DevMatchCommentaryUI.h"
#include "devtools/DevPlayoffCheckUI.h"
#include "devtools/DevSeasonCheckUI.h"
#include "devtools/DevTimelineUI.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Gallery {
namespace {

constexpr int PlayedRows = 6;
// Limits the run to a champion, so a bracket that never names one still ends after 200 presses.
constexpr int BracketPressBound = 200;

const std::pair<ConfMatchEnum, const char*> Leagues[] = {
    {ConfMatchEnum::CLB, "clb"}, {ConfMatchEnum::MiPB, "mipb"}, {ConfMatchEnum::MPB, "mpb"}};

std::string LeagueButton(ConfMatchEnum league) {
    switch (league) {
        case ConfMatchEnum::MiPB: return "DevSeasonCheckUI/leagues/mipbBtn";
        case ConfMatchEnum::MPB: return "DevSeasonCheckUI/leagues/mpbBtn";
        default: return "DevSeasonCheckUI/leagues/clbBtn";
    }
}

// Advances 0.05 after each click and 1 at the end, so three presses take 1.15 in all. With times
// at 0 nothing is clicked and only the final advance happens.
void Press(GalleryStage& s, const std::string& path, int times = 1) {
    for (int i = 0; i < times; ++i) {
        s.Driver().ClickOn(path);
        s.Advance(0.05);
    }
    s.Advance(1);
}

// The season checker over the role of that league, its league shown and some days played.
void ShowSeasonCheck(GalleryStage& s, ConfMatchEnum league, int rows) {
    s.LoginRole(league, PlayerDuty::BATTER);
    s.Show<DevSeasonCheckUI>();
    if (league != ConfMatchEnum::CLB)
        Press(s, LeagueButton(league));
    Press(s, "DevSeasonCheckUI/actions/nextBtn", rows);
}

// The days between rounds say only that they have no game; the pictures leave them out.
void SkipToNextGameDay(DevPlayoffCheckUI& screen) {
    // Finds the earliest start among the unfinished games that are not before today. With today on
    // the 5th and unfinished games on the 4th, 9th and 7th, it is the 7th. A game today keeps the
    // date, and with no game left the date stays as it is.
    std::optional<Date> next;
    for (int i = 0; i < screen.playoffMatch->ScheduleCount(); ++i) {
        const auto& schedule = screen.playoffMatch->ScheduleAt(i);
        if (schedule->state != MatchScheduleState::END && schedule->startDate >= screen.today &&
            (!next || schedule->startDate < *next))
            next = schedule->startDate;
    }
    if (next)
        screen.today = *next;
}

// The league's regular season played by the season checker, whose next row then starts the
// playoff; then that many presses of next (until a champion is known, for a negative count).
void ShowPlayoffCheck(GalleryStage& s, ConfMatchEnum league, int presses) {
    ShowSeasonCheck(s, league, 0);
    Press(s, "DevSeasonCheckUI/actions/next2PlayoffBtn");
    Press(s, "DevSeasonCheckUI/actions/nextBtn");
    // Null when the last press did not open the playoff checker; the loop is then skipped.
    DevPlayoffCheckUI* screen = UIController::Instance().GetPanel<DevPlayoffCheckUI>();
    // A count of 12 gives at most 12 presses, 0 gives none, and a negative count goes on to the
    // champion or the bound.
    for (int i = 0; screen && (presses < 0 ? i < BracketPressBound : i < presses); ++i) {
        // The bracket has to exist before SkipToNextGameDay reads it. A known champion ends only
        // the run with a negative count.
        if (!screen->playoffMatch || (presses < 0 && screen->playoffMatch->finalChampion != ConfTeamEnum::NONE))
            break;
        SkipToNextGameDay(*screen);
        // Clicked directly rather than through Press, so no time is advanced between presses; the
        // single advance after the loop covers them all.
        s.Driver().ClickOn("DevPlayoffCheckUI/header/nextBtn");
    }
    s.Advance(1);
}

// The viewer of the role's first game in a season the checker starts.
void ShowCommentary(GalleryStage& s, bool allInnings) {
    ShowSeasonCheck(s, ConfMatchEnum::MPB, 0);
    DevSeasonCheckUI* checker = UIController::Instance().GetPanel<DevSeasonCheckUI>();
    // Tries up to 24 presses, 6 times 4, since the first days need not bring a finished game with
    // a score.
    for (int i = 0; checker && i < PlayedRows * 4; ++i) {
        // Calls the handler itself, without a click or an advance, because only the row data
        // matters here and not the picture of the checker.
        checker->OnClickNextBtn();
        for (const auto& row : checker->scheduleDataList)
            if (row.IsFinish && row.awayScore != -1) {
                // The viewer gets the battle, both team codes cast back to the enum, and the
                // battle's own log.
                UIController::Instance().ShowPanel<DevMatchCommentaryUI>(std::make_shared<DevMatchCommentaryUIProperties>(
                    row.battleData, static_cast<ConfTeamEnum>(row.awayTeamCode),
                    static_cast<ConfTeamEnum>(row.homeTeamCode), row.battleData->logger));
                s.Advance(1);
                if (allInnings)
                    Press(s, "DevMatchCommentaryUI/log/inningButtons/allInnings");
                // Stops at the first game found. If no press brings one, the method ends with the
                // season checker still on screen.
                return;
            }
    }
}

}  // namespace

std::vector<GalleryState> WithDevToolsStates(std::vector<GalleryState> states) {
    for (const auto& [league, name] : Leagues) {
        // A plain copy for the lambdas to capture by value, as they run after this loop has ended.
        // Each league adds four states, 12 in all, with names such as "opening-clb" and
        // "played-mpb".
        const ConfMatchEnum shown = league;
        states.push_back({"DevSeasonCheckUI", fmt::format("opening-{}", name), [shown](GalleryStage& s) {
                              ShowSeasonCheck(s, shown, 0);
                          }});
        states.push_back({"DevSeasonCheckUI", fmt::format("played-{}", name), [shown](GalleryStage& s) {
                              ShowSeasonCheck(s, shown, PlayedRows);
                          }});
        states.push_back({"DevPlayoffCheckUI", fmt::format("opening-{}", name), [shown](GalleryStage& s) {
                              ShowPlayoffCheck(s, shown, 0);
                          }});
        states.push_back({"DevPlayoffCheckUI", fmt::format("mid-bracket-{}", name), [shown](GalleryStage& s) {
                              ShowPlayoffCheck(s, shown, 12);
                          }});
    }
    // The count of -1 asks for presses until the champion is known.
    states.push_back({"DevPlayoffCheckUI", "champion-clb", [](GalleryStage& s) { ShowPlayoffCheck(s, ConfMatchEnum::CLB, -1); }});
    states.push_back({"DevMatchCommentaryUI", "inning-1", [](GalleryStage& s) { ShowCommentary(s, false); }});
    states.push_back({"DevMatchCommentaryUI", "all-innings", [](GalleryStage& s) { ShowCommentary(s, true); }});
    states.push_back({"DevTimelineUI", "list", [](GalleryStage& s) {
                          s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
                          s.Show<DevTimelineUI>();
                      }});
    states.push_back({"DevItemsUI", "rows", [](GalleryStage& s) {
                          s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
                          s.Show<DevItemsUI>();
                      }});
    states.push_back({"DevBugTrackerUI", "header-and-content", [](GalleryStage& s) {
                          s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
                          s.Show<DevBugTrackerUI>();
                          // The rows are put straight into the list: one default item and two with
                          // a text, so both forms appear in the picture.
                          if (auto* screen = UIController::Instance().GetPanel<DevBugTrackerUI>())
                              screen->bugListView->SetRows({DevBugTrackerItemData(),
                                                            DevBugTrackerItemData("The bracket skips a day"),
                                                            DevBugTrackerItemData("A slot shows no seed")});
                          s.Advance(1);
                      }});
    return states;
}

}  // namespace Pellagon::Gallery
