/*
 * Draws one key-play row, either as a half-inning heading or as a single step. SetData picks the
 * panel from the row's data and passes on to ShowHeader or ShowStep, which fill just the widgets
 * of their own panel. The inning and count texts come from static helpers that depend on nothing
 * but their arguments and the localized strings.
 */
#include "ui/screens/flow/boxscore/rows/PlayStepItem.h"

#include <fmt/format.h>

#include <iterator>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/util/Utility.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {
namespace {

constexpr int TwoOuts = 2;

// The logo is set in any case, but the name is looked up only for a team that has a config;
// otherwise the text is emptied, so no earlier name stays behind.
void ShowTeam(Platform::UI::Image& icon, Platform::UI::Text& name, ConfTeamEnum team) {
    icon.SetSprite(ConfClubExtensions::Logo(team).name);
    name.SetText(ConfClubExtensions::Config(team) ? ConfClubExtensions::ShortName(team) : std::string());
}

}  // namespace

// Each entry pairs a name string with a member pointer. The two are independent, so renaming a
// member does not change the string it is registered under.
void PlayStepItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("headerPanel", &PlayStepItem::headerPanel)
        .Add("inningText", &PlayStepItem::inningText)
        .Add("awayAtkPanel", &PlayStepItem::awayAtkPanel)
        .Add("awayAtkTeamIcon", &PlayStepItem::awayAtkTeamIcon)
        .Add("awayAtkTeamName", &PlayStepItem::awayAtkTeamName)
        .Add("awayDefPanel", &PlayStepItem::awayDefPanel)
        .Add("awayDefTeamIcon", &PlayStepItem::awayDefTeamIcon)
        .Add("awayDefTeamName", &PlayStepItem::awayDefTeamName)
        .Add("homeAtkPanel", &PlayStepItem::homeAtkPanel)
        .Add("homeAtkTeamIcon", &PlayStepItem::homeAtkTeamIcon)
        .Add("homeAtkTeamName", &PlayStepItem::homeAtkTeamName)
        .Add("homeDefPanel", &PlayStepItem::homeDefPanel)
        .Add("homeDefTeamIcon", &PlayStepItem::homeDefTeamIcon)
        .Add("homeDefTeamName", &PlayStepItem::homeDefTeamName)
        .Add("contentPanel", &PlayStepItem::contentPanel)
        .Add("currentInfoText", &PlayStepItem::currentInfoText)
        .Add("b1OcuupiedBase", &PlayStepItem::b1OcuupiedBase)
        .Add("b2OcuupiedBase", &PlayStepItem::b2OcuupiedBase)
        .Add("b3OcuupiedBase", &PlayStepItem::b3OcuupiedBase)
        .Add("actionIcon", &PlayStepItem::actionIcon)
        .Add("actionText", &PlayStepItem::actionText)
        .Add("actionDetailText", &PlayStepItem::actionDetailText);
}

// Innings covered by the ordinal table use its wording, with inning 1 at element 0. Others,
// including 0 and negatives, become the plain number plus a suffix, so the table is not read out
// of range. The half is appended last, and any value but Top reads as the bottom half.
std::string PlayStepItem::FormatInningShow(int inning, Sim::InningHalf half) {
    const int ordinals = static_cast<int>(std::size(BoxScoreTexts::KeyInningOrdinals));
    std::string text = inning >= 1 && inning <= ordinals
                           ? UIUtil::Local(BoxScoreTexts::KeyInningOrdinals[inning - 1])
                           : fmt::format(BoxScoreTexts::PlainNumber, inning) + UIUtil::Local(BoxScoreTexts::KeyInningSuffix);
    return text + UIUtil::Local(half == Sim::InningHalf::Top ? BoxScoreTexts::KeyTopHalf : BoxScoreTexts::KeyBottomHalf);
}

// With 1 out the usual format is used, with 2 the other one. Both receive strikes, balls and outs
// in that order, so a change of order here affects both localized strings.
std::string PlayStepItem::CountText(int strikes, int balls, int outs) {
    const std::string format = UIUtil::Local(outs < TwoOuts ? BoxScoreTexts::KeyCount : BoxScoreTexts::KeyCountTwoOuts);
    return Utility::SafeFormat(format, strikes, balls, outs);
}

void PlayStepItem::SetData(int /*index*/, const PlayStepData& data) {
    // Both panels are set on each call, so an item that showed a heading before does not keep it
    // visible behind a step.
    headerPanel->SetActive(data.IsHeaderItem());
    contentPanel->SetActive(!data.IsHeaderItem());
    if (data.IsHeaderItem())
        ShowHeader(data);
    else
        ShowStep(data);
}

void PlayStepItem::ShowHeader(const PlayStepData& data) {
    inningText->SetText(FormatInningShow(data.Inning, data.half));
    // The away side bats in the top half, so its attack panel is paired with the home side's
    // defence panel; the bottom half swaps both. Exactly one panel per side is active.
    const bool top = data.half == Sim::InningHalf::Top;
    awayAtkPanel->SetActive(top);
    homeDefPanel->SetActive(top);
    awayDefPanel->SetActive(!top);
    homeAtkPanel->SetActive(!top);
    // All four team blocks are filled, the two hidden ones included, so visibility depends on the
    // panels alone.
    ShowTeam(*awayAtkTeamIcon, *awayAtkTeamName, data.AwayTeamCode);
    ShowTeam(*awayDefTeamIcon, *awayDefTeamName, data.AwayTeamCode);
    ShowTeam(*homeAtkTeamIcon, *homeAtkTeamName, data.HomeTeamCode);
    ShowTeam(*homeDefTeamIcon, *homeDefTeamName, data.HomeTeamCode);
}

void PlayStepItem::ShowStep(const PlayStepData& data) {
    currentInfoText->SetText(CountText(data.Strikes, data.Balls, data.Outs));
    Platform::GameObject* bases[] = {b1OcuupiedBase, b2OcuupiedBase, b3OcuupiedBase};
    // Bases may hold fewer than three entries; the size check comes first, and a missing entry
    // counts as empty. With {1, 0}, first base lights up while second and third stay off. Any
    // nonzero value means occupied.
    for (std::size_t i = 0; i < std::size(bases); ++i)
        bases[i]->SetActive(i < data.Bases.size() && data.Bases[i] != 0);
    actionIcon->SetSprite(IconUtil::GetPlayStepIcon(data.StepType).name);
    actionText->SetText(data.StepName);
    actionDetailText->SetText(data.StepDetail);
}

}  // namespace Pellagon
