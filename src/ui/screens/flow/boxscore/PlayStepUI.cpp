/*
 * Shows the key plays of one simulated game together with its line score. When the properties
 * arrive, the line score is filled from the two teams' data, and the list gets the rows that Rows
 * builds from the simulation. Rows is static and needs no widget, so it can be called without a
 * panel.
 */
#include "ui/screens/flow/boxscore/PlayStepUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "sim/KeyStepStat.h"
#include "sim/Team.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {
namespace {

constexpr std::string_view ScreenName = "PlayStepUI";

std::string StepName(const Sim::KeyStepStat& step) {
    if (std::optional<std::string> name = step.StepName())
        return *name;
    BaseDebug::LogError(fmt::format(BoxScoreTexts::StepWithoutRow, EnumToString(step.stepType)));
    return std::string(EnumToString(step.stepType));
}

}  // namespace

void PlayStepUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Add("inningItems", &PlayStepUI::inningItems)
        .Bind("listView", &PlayStepUI::listView)
        .Bind("closeBtn", &PlayStepUI::closeBtn)
        .Bind("innings/awayTeamIcon", &PlayStepUI::awayTeamIcon)
        .Bind("innings/homeTeamIcon", &PlayStepUI::homeTeamIcon)
        .Bind("innings/totals/R", &PlayStepUI::teamRScore)
        .Bind("innings/totals/H", &PlayStepUI::teamHScore)
        .Bind("innings/totals/E", &PlayStepUI::teamEScore);
}

std::vector<PlayStepData> PlayStepUI::Rows(const Sim::GameSim& sim) {
    const ConfTeamEnum away = sim.GetAwayTeam().TeamCode();
    const ConfTeamEnum home = sim.GetHomeTeam().TeamCode();
    std::vector<PlayStepData> rows;
    // The binding takes a copy of each entry, so the sort below leaves the simulation's own lists
    // in their order.
    for (auto [inning, steps] : sim.GetKeySteps()) {
        std::stable_sort(steps.begin(), steps.end(), [](const auto* a, const auto* b) { return a->index < b->index; });
        // Both halves get a header even when no key step fell in them. An inning with 2 steps in
        // the top and none in the bottom gives 4 rows: header, two steps, header.
        for (const Sim::InningHalf half : {Sim::InningHalf::Top, Sim::InningHalf::Bottom}) {
            rows.push_back(PlayStepData::Header(away, home, inning, half));
            for (const Sim::KeyStepStat* step : steps)
                if (step->half == half)
                    rows.push_back(PlayStepData::Step(
                        away, home, step->stepType, step->strikeCount, step->ballCount, step->outCountBeforeThisStep,
                        {step->basesBeforeThisStep.begin(), step->basesBeforeThisStep.end()}, StepName(*step),
                        step->StepDetailDesc()));
        }
    }
    return rows;
}

void PlayStepUI::OnPropertiesSet() {
    const PlayStepUIProperties& shown = *properties;
    // Without a simulation neither the line score nor the list is touched, so both keep what they
    // showed before.
    if (!shown.sim)
        return;
    InningsScoreList = LineScoreCells{awayTeamIcon, homeTeamIcon, &inningItems, teamRScore, teamHScore, teamEScore}.Show(
        shown.sim->GetAwayTeam().TeamCode(), shown.sim->GetHomeTeam().TeamCode(), shown.awaryTeamData.get(),
        shown.homeTeamData.get());
    listView->SetRows(Rows(*shown.sim));
}

// The handle is kept so that RemoveListeners can take off this handler, which captures the panel.
void PlayStepUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

void PlayStepUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void PlayStepUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenName, BoxScoreTexts::CloseBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<PlayStepUI>();
}

}  // namespace Pellagon
