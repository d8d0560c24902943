/*
 * Makes the event screens and their parts known to the UI in one call. Screens are registered by
 * type alone through UIController, while rows and other parts go to the component registry with a
 * type and a name. A new screen or part of this group needs its line here.
 */
#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/events/allstar/AllStarPlayerUI.h"
#include "ui/screens/events/allstar/AllStarUI.h"
#include "ui/screens/events/allstar/HomeRunUI.h"
#include "ui/screens/events/national/CBCResultUI.h"
#include "ui/screens/events/national/MPBInviteUI.h"
#include "ui/screens/events/national/NationalInviteUI.h"
#include "ui/screens/events/national/WBCResultUI.h"
#include "ui/screens/events/playoff/CLBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MiPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/PlayoffPlayerUI.h"
#include "ui/screens/events/playoff/rows/MPBPlayoffSpiderUIGroupItem.h"
#include "ui/screens/events/playoff/rows/MiPBPlayoffSpiderUIPlayerItem.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "ui/screens/events/season/ClubTargetUI.h"
#include "ui/screens/events/season/ClutchBallUI.h"
#include "ui/screens/events/season/CoachEvalUI.h"
#include "ui/screens/events/season/HOFUI.h"
#include "ui/screens/events/season/HonorGetUI.h"
#include "ui/screens/events/season/HonorUI.h"
#include "ui/screens/events/season/rows/HofPlayerItem.h"
#include "ui/screens/events/season/rows/HonorItem.h"
#include "ui/screens/events/season/rows/HonorLineItem.h"
#include "ui/shell/UIController.h"
#include "ui/shell/list/HonorRoomListView.h"

namespace Pellagon {

// The calendar, the playoffs, the All-Star days, the national tournaments and the honours.
void RegisterEventScreenTypes() {
    using Platform::ComponentRegistry;
    // The calendar page after a round.
    UIController::RegisterScreenType<CalendarUI>();
    // The playoff brackets and the playoff teams, with the brackets' pair and slot rows.
    UIController::RegisterScreenType<MiPBPlayoffSpiderUI>();
    UIController::RegisterScreenType<CLBPlayoffSpiderUI>();
    UIController::RegisterScreenType<PlayoffPlayerUI>();
    // A part's name is a plain string that repeats the class name. Nothing ties the two together,
    // so renaming the class leaves the registered name as it was.
    ComponentRegistry::Register<MiPBPlayoffSpiderUIPlayerItem>("MiPBPlayoffSpiderUIPlayerItem");
    UIController::RegisterScreenType<MPBPlayoffSpiderUI>();
    ComponentRegistry::Register<MPBPlayoffSpiderUIGroupItem>("MPBPlayoffSpiderUIGroupItem");
    // This type has no include of its own above; it arrives through another header in the list.
    ComponentRegistry::Register<MPBPlayoffSpiderUIPlayerItem>("MPBPlayoffSpiderUIPlayerItem");
    // The All-Star screens and the home-run derby.
    UIController::RegisterScreenType<AllStarPlayerUI>();
    UIController::RegisterScreenType<HomeRunUI>();
    UIController::RegisterScreenType<AllStarUI>();
    // The row used for both hitters and pitchers in AllStarPlayerUI, whose header brings it in.
    // The string keeps the class's spelling, with "Start".
    ComponentRegistry::Register<AllStartPlayerUIItem>("AllStartPlayerUIItem");
    // Invitations and national tournaments.
    UIController::RegisterScreenType<MPBInviteUI>();
    UIController::RegisterScreenType<NationalInviteUI>();
    UIController::RegisterScreenType<WBCResultUI>();
    UIController::RegisterScreenType<CBCResultUI>();
    // The WBC and CBC parts have no includes of their own either, so removing a header that seems
    // to serve only a screen can break these lines.
    ComponentRegistry::Register<WBCGroupItem>("WBCGroupItem");
    ComponentRegistry::Register<WBCGroupCountryItem>("WBCGroupCountryItem");
    ComponentRegistry::Register<WBCVsItem>("WBCVsItem");
    // This name and the next differ by a single character. A swap of the two strings would still
    // compile, so check each against its type.
    ComponentRegistry::Register<WBCVs2CountryItem>("WBCVs2CountryItem");
    ComponentRegistry::Register<WBCVsCountryItem>("WBCVsCountryItem");
    ComponentRegistry::Register<CBCResultUIPointItem>("CBCResultUIPointItem");
    ComponentRegistry::Register<CBCResultUIScheduleLineItem>("CBCResultUIScheduleLineItem");
    ComponentRegistry::Register<CBCResultUIScheduleItem>("CBCResultUIScheduleItem");
    // A panel by name, but registered as a component like the rows, not as a screen.
    ComponentRegistry::Register<CBCResultUIFinalPanel>("CBCResultUIFinalPanel");
    // The honours, the club target, the coach's evaluation, the clutch ball and the hall of fame.
    UIController::RegisterScreenType<HonorGetUI>();
    UIController::RegisterScreenType<HonorUI>();
    UIController::RegisterScreenType<ClubTargetUI>();
    UIController::RegisterScreenType<CoachEvalUI>();
    // A list view from the shell's folder, registered here beside the honour rows.
    ComponentRegistry::Register<HonorRoomListView>("HonorRoomListView");
    ComponentRegistry::Register<HonorLineItem>("HonorLineItem");
    ComponentRegistry::Register<HonorItem>("HonorItem");
    UIController::RegisterScreenType<ClutchBallUI>();
    UIController::RegisterScreenType<HOFUI>();
    // The name follows the row class's "Hof", not the "HOF" of the screen.
    ComponentRegistry::Register<HofPlayerItem>("HofPlayerItem");
}

}  // namespace Pellagon
