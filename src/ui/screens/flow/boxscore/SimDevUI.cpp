/*
 * Lets a developer pick two clubs of one league and opens a test game between them. Loading a
 * league builds two parallel row lists from the same clubs, and each row's callback leads back to
 * Choose, which keeps a single choice per list. Start reads the choices from those rows, checks
 * them, and hands a new game to the battle panel.
 */
#include "ui/screens/flow/boxscore/SimDevUI.h"

#include <algorithm>

#include "foundation/config/ConfigManger.h"
#include "foundation/core/CrashLogManager.h"
#include "sim/TestGame.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/screens/flow/boxscore/SimDevBattleUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

constexpr std::string_view ScreenName = "SimDevUI";

}  // namespace

void SimDevUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("awayTeamListView", &SimDevUI::awayTeamListView)
        .Bind("homeTeamListView", &SimDevUI::homeTeamListView)
        .Bind("closeBtn", &SimDevUI::closeBtn)
        .Bind("leagueTitle", &SimDevUI::leagueTitle)
        .Bind("tabs/mipbTab", &SimDevUI::mipbTab)
        .Bind("tabs/mpbTab", &SimDevUI::mpbTab)
        .Bind("startSimBtn", &SimDevUI::startSimBtn);
}

// Both lists are rebuilt, so switching leagues, or opening the panel again, drops the choices made
// before.
void SimDevUI::LoadTeamData(LeagueType type) {
    currentType = type;
    const bool top = type == LeagueType::MPB;
    leagueTitle->SetText(UIUtil::Local(top ? BoxScoreTexts::KeyMPBTitle : BoxScoreTexts::KeyMiPBTitle));
    const ConfRows<ConfTeam> clubs = top ? ConfigManger::Instance().GetMPBTeams() : ConfigManger::Instance().GetMiPBTeams();
    awayTeams.clear();
    homeTeams.clear();
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        // The index equals the row's position in its vector; Choose relies on that when it looks
        // the row up by index.
        const int index = static_cast<int>(i);
        awayTeams.emplace_back(index, clubs[i], [this](int row, bool on) { RefreshAwayTeamList(row, on); });
        homeTeams.emplace_back(index, clubs[i], [this](int row, bool on) { RefreshHomeTeamList(row, on); });
    }
    awayTeamListView->SetRows(awayTeams);
    homeTeamListView->SetRows(homeTeams);
}

// Turning a row on turns the others off: with row 1 chosen, choosing row 3 leaves only 3 selected,
// and the view gets the rows again to show it. Turning a row off just records it, so a list may
// have no choice. An index outside the list makes at() throw.
void SimDevUI::Choose(std::vector<SimDevTeamItemData>& rows, int index, bool on, SimDevTeamListView& view) {
    rows.at(static_cast<std::size_t>(index)).IsSelected = on;
    if (!on)
        return;
    for (SimDevTeamItemData& row : rows)
        row.IsSelected = row.Index == index;
    view.SetRows(rows);
}

void SimDevUI::RefreshAwayTeamList(int index, bool on) { Choose(awayTeams, index, on, *awayTeamListView); }

void SimDevUI::RefreshHomeTeamList(int index, bool on) { Choose(homeTeams, index, on, *homeTeamListView); }

void SimDevUI::OnClickMiPBTab() { LoadTeamData(LeagueType::MiPB); }

void SimDevUI::OnClickMPBTab() { LoadTeamData(LeagueType::MPB); }

// Searches from the back and returns a pointer into the given vector, valid only until that list
// is rebuilt.
const SimDevTeamItemData* SimDevUI::LastChosen(const std::vector<SimDevTeamItemData>& rows) {
    auto last = std::find_if(rows.rbegin(), rows.rend(), [](const SimDevTeamItemData& row) { return row.IsSelected; });
    return last == rows.rend() ? nullptr : &*last;
}

// Both clubs chosen, and two different ones: the test game of --test-game between them.
void SimDevUI::OnClickStartSimBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenName, BoxScoreTexts::StartSimBtn);
    const SimDevTeamItemData* away = LastChosen(awayTeams);
    const SimDevTeamItemData* home = LastChosen(homeTeams);
    // The null checks come first so that the ids are compared only when both clubs exist. A
    // missing choice and the same club chosen twice give different tips.
    if (!away || !home || away->Team->Id == home->Team->Id) {
        UIUtil::ShowTip(UIUtil::Local(!away || !home ? BoxScoreTexts::KeyChooseBothClubs : BoxScoreTexts::KeyTwoClubs));
        return;
    }
    UIController::Instance().HidePanel<SimDevUI>();
    auto game = std::make_shared<SimDevBattleUIProperties>(
        EnumValue(currentType),
        Sim::NewTestGame(static_cast<ConfTeamEnum>(away->Team->Id), static_cast<ConfTeamEnum>(home->Team->Id)), nullptr);
    // No record is passed above, so both team lines are still null; they have to be taken from the
    // game before the panel opens and draws its line score.
    game->TakeLinesFromGame();
    UIController::Instance().ShowPanel<SimDevBattleUI>(game);
}

void SimDevUI::AddListeners() {
    mipb_ = mipbTab->onClick.Add([this] { OnClickMiPBTab(); });
    mpb_ = mpbTab->onClick.Add([this] { OnClickMPBTab(); });
    start_ = startSimBtn->onClick.Add([this] { OnClickStartSimBtn(); });
    close_ = closeBtn->onClick.Add([] {
        CrashLogManager::Instance().LogButtonTrig(ScreenName, BoxScoreTexts::CloseBtn);
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        UIController::Instance().HidePanel<SimDevUI>();
    });
}

// Each handle must go back to the button that issued it.
void SimDevUI::RemoveListeners() {
    mipbTab->onClick.Remove(mipb_);
    mpbTab->onClick.Remove(mpb_);
    startSimBtn->onClick.Remove(start_);
    closeBtn->onClick.Remove(close_);
}

}  // namespace Pellagon
