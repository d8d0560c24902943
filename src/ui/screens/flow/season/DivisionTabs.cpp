/*
 * Keeps a row of tabs in step with a league's divisions. Fill stores each division's config row in
 * its tab's data, and TurnOn and Now read it back, so Fill has to run before them. A tab's active
 * flag marks whether its data counts.
 */
#include "ui/screens/flow/season/DivisionTabs.h"

#include <fmt/format.h>

#include <any>

#include "foundation/core/BaseDebug.h"
#include "ui/screens/flow/FlowTexts.h"

namespace Pellagon {
namespace {

ConfRow<ConfDivision> DivisionOf(const ActiveToggle& tab) {
    // The active test must come first: a tab that was never filled holds no row and the cast would
    // throw, and a hidden one may still hold the division of an earlier league.
    return tab.Object().ActiveSelf() ? std::any_cast<ConfRow<ConfDivision>>(tab.data) : nullptr;
}

void SetOn(ActiveToggle& tab, bool on) {
    tab.SetIsOnWithoutNotify(on);
    tab.ApplyActiveState();
}

}  // namespace

void DivisionTabs::Fill(const std::vector<ActiveToggle*>& tabs, const ConfRows<ConfDivision>& divisions,
                        std::string_view screen, std::string_view league) {
    // Logged only, and filling goes on: five divisions on four tabs leave the fifth without a tab,
    // and none hides them all.
    if (divisions.empty() || divisions.size() > tabs.size())
        BaseDebug::LogError(fmt::format(FlowTexts::TabsDoNotFit, screen, divisions.size(), league, tabs.size()));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        ActiveToggle& tab = *tabs[i];
        const bool used = i < divisions.size();
        tab.Object().SetActive(used);
        if (used) {
            tab.data = divisions[i];
            tab.SetText(divisions[i]->Name);
        }
        SetOn(tab, false);
    }
}

void DivisionTabs::TurnOn(const std::vector<ActiveToggle*>& tabs, int wanted, std::string_view screen) {
    // Other tabs are not turned off here; that is left to the Fill before.
    for (ActiveToggle* tab : tabs)
        if (auto division = DivisionOf(*tab); division && division->Id == wanted) {
            SetOn(*tab, true);
            return;
        }
    BaseDebug::LogWarning(fmt::format(FlowTexts::TabMissing, screen, wanted));
    // With no divisions the first tab is hidden, so nothing is turned on.
    if (!tabs.empty() && DivisionOf(*tabs.front()))
        SetOn(*tabs.front(), true);
}

ConfRow<ConfDivision> DivisionTabs::Now(const std::vector<ActiveToggle*>& tabs) {
    // A tab that is on but hidden is passed over and the search goes on.
    for (ActiveToggle* tab : tabs)
        if (tab->IsOn())
            if (auto division = DivisionOf(*tab))
                return division;
    return nullptr;
}

}  // namespace Pellagon
