/*
 * Makes the season's pages and the parts inside them known to the UI in a single call. Screens go
 * to UIController by type alone, while cells, rows and list views go to ComponentRegistry as a
 * type with a string name. Nothing is built or shown here; the function only registers, so it has
 * to run before one of these types is looked up.
 */
#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/flow/boxscore/LRegularResultUI.h"
#include "ui/screens/flow/boxscore/PlayStepUI.h"
#include "ui/screens/flow/boxscore/SimDevBattleUI.h"
#include "ui/screens/flow/boxscore/SimDevUI.h"
#include "ui/screens/flow/boxscore/rows/SimDevInningListView.h"
#include "ui/screens/flow/season/LPlayoffRoundResultUI.h"
#include "ui/screens/flow/season/LRegularEndCLBUI.h"
#include "ui/screens/flow/season/LRegularEndMPBUI.h"
#include "ui/screens/flow/season/LRegularEndMiPBUI.h"
#include "ui/screens/flow/season/LRegularRoundRankUI.h"
#include "ui/screens/flow/season/LRegularRoundResultUI.h"
#include "ui/screens/flow/season/MatchStartBannerUI.h"
#include "ui/screens/flow/season/MemorialDayUI.h"
#include "ui/screens/flow/season/MvpUI.h"
#include "ui/screens/flow/season/OpeningDayRewardUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"
#include "ui/screens/flow/season/SeasonEndPersonalUI.h"
#include "ui/screens/flow/season/SeasonEndTeamUI.h"
#include "ui/screens/flow/season/rows/ClubRankItem.h"
#include "ui/screens/flow/season/rows/MvpUIScreenItem.h"
#include "ui/screens/flow/season/rows/SeasonEndPersonalItem.h"
#include "ui/screens/flow/season/rows/SeasonEndTeamUIPlayerItem.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

// The season's pages: the banners, the box score, the rounds' results and standings, the season's end.
void RegisterSeasonFlowScreenTypes() {
    using Platform::ComponentRegistry;
    // The match banner and the opening and memorial days.
    UIController::RegisterScreenType<MatchStartBannerUI>();
    // No name is passed for a screen, so the type given in the angle brackets is all that tells
    // these calls apart.
    UIController::RegisterScreenType<OpeningDayUI>();
    UIController::RegisterScreenType<OpeningDayRewardUI>();
    UIController::RegisterScreenType<MemorialDayUI>();
    // The box score and the screens it opens, their cells and rows.
    UIController::RegisterScreenType<LRegular::LRegularResultUI>();
    UIController::RegisterScreenType<PlayStepUI>();
    UIController::RegisterScreenType<SimDevBattleUI>();
    UIController::RegisterScreenType<SimDevUI>();
    // The name is a separate string that the compiler does not compare with the type. Renaming a
    // class leaves the string as it was, and a wrong pairing still compiles.
    ComponentRegistry::Register<LRegularResultUIScoreItem>("LRegularResultUIScoreItem");
    ComponentRegistry::Register<LRegularResultUIRHEItem>("LRegularResultUIRHEItem");
    // The type needs its LRegular qualifier, but the registered name goes without it;
    // LRResultListView on the next line is reached without a qualifier.
    ComponentRegistry::Register<LRegular::LRResultItem>("LRResultItem");
    ComponentRegistry::Register<LRResultListView>("LRResultListView");
    ComponentRegistry::Register<PlayStepItem>("PlayStepItem");
    ComponentRegistry::Register<PlayStepListView>("PlayStepListView");
    ComponentRegistry::Register<SimDevPlayerInGame>("SimDevPlayerInGame");
    ComponentRegistry::Register<SimDevPlayerItem>("SimDevPlayerItem");
    ComponentRegistry::Register<SimDevPlayerListView>("SimDevPlayerListView");
    ComponentRegistry::Register<SimDevLoggerItem>("SimDevLoggerItem");
    ComponentRegistry::Register<SimDevLoggerListView>("SimDevLoggerListView");
    // Of the simulation's parts, only the inning list has its row header included directly at the
    // top; the others arrive through the headers of the screens. Dropping a screen's include can
    // therefore break registrations down here.
    ComponentRegistry::Register<SimDevInningItem>("SimDevInningItem");
    ComponentRegistry::Register<SimDevInningListView>("SimDevInningListView");
    ComponentRegistry::Register<SimDevTeamItem>("SimDevTeamItem");
    ComponentRegistry::Register<SimDevTeamListView>("SimDevTeamListView");
    // The round's results and standings, the regular season's end, the playoff round's results.
    UIController::RegisterScreenType<LRegularRoundResultUI>();
    UIController::RegisterScreenType<LRegularRoundRankUI>();
    UIController::RegisterScreenType<LRegularEndCLBUI>();
    UIController::RegisterScreenType<LRegularEndMiPBUI>();
    UIController::RegisterScreenType<LRegularEndMPBUI>();
    UIController::RegisterScreenType<LPlayoffRoundResultUI>();
    // A row and the list that holds it are separate components, so a page with a list takes three
    // registrations: the screen, its item and its list view.
    ComponentRegistry::Register<LRegularRoundResultItem>("LRegularRoundResultItem");
    ComponentRegistry::Register<LRegularRoundResultListView>("LRegularRoundResultListView");
    ComponentRegistry::Register<LRegularRoundRankItem>("LRegularRoundRankItem");
    ComponentRegistry::Register<LRegularRoundRankListView>("LRegularRoundRankListView");
    // Registered as a single item, with no list view of its own beside it.
    ComponentRegistry::Register<ClubRankItem>("ClubRankItem");
    // The three regular-season end pages each bring their own item and list view instead of
    // sharing one pair. Their names differ by a few letters, so check type and string together
    // when copying a line.
    ComponentRegistry::Register<LRegularEndCLBItem>("LRegularEndCLBItem");
    ComponentRegistry::Register<LRegularEndCLBListView>("LRegularEndCLBListView");
    ComponentRegistry::Register<LRegularEndMPBItem>("LRegularEndMPBItem");
    ComponentRegistry::Register<LRegularEndMPBListView>("LRegularEndMPBListView");
    ComponentRegistry::Register<LRegularEndMiPBItem>("LRegularEndMiPBItem");
    ComponentRegistry::Register<LRegularEndMiPBListView>("LRegularEndMiPBListView");
    ComponentRegistry::Register<LPlayoffRoundResultItem>("LPlayoffRoundResultItem");
    // The playoff results need one component more than the other result pages: a data panel next
    // to the item and the list view.
    ComponentRegistry::Register<LPlayoffRoundResultItemDataPanel>("LPlayoffRoundResultItemDataPanel");
    ComponentRegistry::Register<LPlayoffRoundResultListView>("LPlayoffRoundResultListView");
    // The season-end summaries and the season MVP.
    UIController::RegisterScreenType<SeasonEndPersonalUI>();
    UIController::RegisterScreenType<SeasonEndTeamUI>();
    UIController::RegisterScreenType<MvpUI>();
    // These three items come from row headers of their own and have no list view registered with
    // them.
    ComponentRegistry::Register<SeasonEndPersonalItem>("SeasonEndPersonalItem");
    ComponentRegistry::Register<SeasonEndTeamUIPlayerItem>("SeasonEndTeamUIPlayerItem");
    ComponentRegistry::Register<MvpUIScreenItem>("MvpUIScreenItem");
}

}  // namespace Pellagon
