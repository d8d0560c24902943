#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/career/widgets/PosItem.h"
#include "ui/screens/career/widgets/PropertyGraph.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/screens/flow/season/MatchStartBannerUI.h"
#include "ui/screens/flow/season/MemorialDayUI.h"
#include "ui/screens/flow/season/OpeningDayRewardUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"
#include "ui/screens/flow/windows/ObtainItemsUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/screens/flow/windows/TipsUI.h"
#include "ui/screens/flow/windows/WaitingUI.h"
#include "ui/screens/flow/windows/rows/MatchCdItem.h"
#include "ui/screens/career/contract/ChangeClubUI.h"
#include "ui/screens/career/contract/ContractListUI.h"
#include "ui/screens/career/contract/ContractSignUI.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/career/draft/DraftSignUI.h"
#include "ui/screens/career/draft/DraftTeamSelectUI.h"
#include "ui/screens/career/draft/DraftUI.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/SelectRoleItem.h"
#include "ui/screens/flow/startup/SelectRoleUI.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/screens/events/national/CBCResultUI.h"
#include "ui/screens/events/national/MPBInviteUI.h"
#include "ui/screens/events/national/NationalInviteUI.h"
#include "ui/screens/events/national/WBCResultUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NpcSay.h"
#include "ui/shell/widgets/RegularPolygonDraw.h"

namespace Pellagon {

void RegisterScreenTypes() {
    UIController::RegisterScreenType<LoadingUI>();
    UIController::RegisterScreenType<CreateUI>();
    UIController::RegisterScreenType<SelectRoleUI>();
    UIController::RegisterScreenType<TeamSelectUI>();
    UIController::RegisterScreenType<SelectPosForBatterUI>();
    UIController::RegisterScreenType<WelcomeUI>();
    UIController::RegisterScreenType<RetireUI>();
    UIController::RegisterScreenType<ReviewRateUI>();
    UIController::RegisterScreenType<ConfirmUI>();
    UIController::RegisterScreenType<GoodsTipsUI>();
    UIController::RegisterScreenType<HelpTipsUI>();
    UIController::RegisterScreenType<GameUpdateUI>();
    UIController::RegisterScreenType<ForbidAccountUI>();
    UIController::RegisterScreenType<NpcSay>();
    UIController::RegisterScreenType<TipsUI>();
    UIController::RegisterScreenType<SecondaryConfirmUI>();
    UIController::RegisterScreenType<ObtainItemsUI>();
    UIController::RegisterScreenType<WaitingUI>();
    UIController::RegisterScreenType<MatchStartBannerUI>();
    UIController::RegisterScreenType<OpeningDayUI>();
    UIController::RegisterScreenType<OpeningDayRewardUI>();
    UIController::RegisterScreenType<MemorialDayUI>();
    // Cells and rows the templates place.
    Platform::ComponentRegistry::Register<RewardItem>("RewardItem");
    Platform::ComponentRegistry::Register<PosItem>("PosItem");
    Platform::ComponentRegistry::Register<PropertyGraph>("PropertyGraph");
    Platform::ComponentRegistry::Register<RegularPolygonDraw>("RegularPolygonDraw");
    Platform::ComponentRegistry::Register<MatchCdItem>("MatchCdItem");

    using Platform::ComponentRegistry;
    ComponentRegistry::Register<SelectCountryItem>("SelectCountryItem");
    ComponentRegistry::Register<SelectPlayerItem>("SelectPlayerItem");
    ComponentRegistry::Register<SelectPlayerDutyItem>("SelectPlayerDutyItem");
    ComponentRegistry::Register<TeamSelectItem>("TeamSelectItem");
    ComponentRegistry::Register<SelectPosForBatterItem>("SelectPosForBatterItem");
    ComponentRegistry::Register<SelectRoleItem>("SelectRoleItem");
    ComponentRegistry::Register<SelectRoleListView>("SelectRoleListView");

    // The contracts and the draft.
    UIController::RegisterScreenType<ContractListUI>();
    UIController::RegisterScreenType<ContractSignUI>();
    UIController::RegisterScreenType<ContractUI>();
    UIController::RegisterScreenType<ChangeClubUI>();
    ComponentRegistry::Register<ContractListListView>("ContractListListView");
    ComponentRegistry::Register<ContractListItem>("ContractListItem");
    ComponentRegistry::Register<ContractGoalItem>("ContractGoalItem");
    UIController::RegisterScreenType<DraftSignUI>();
    UIController::RegisterScreenType<DraftTeamSelectUI>();
    UIController::RegisterScreenType<DraftUI>();
    ComponentRegistry::Register<DraftTeamSelectItem>("DraftTeamSelectItem");
    // Invitations and national tournaments.
    UIController::RegisterScreenType<MPBInviteUI>();
    UIController::RegisterScreenType<NationalInviteUI>();
    UIController::RegisterScreenType<WBCResultUI>();
    UIController::RegisterScreenType<CBCResultUI>();
    ComponentRegistry::Register<WBCGroupItem>("WBCGroupItem");
    ComponentRegistry::Register<WBCGroupCountryItem>("WBCGroupCountryItem");
    ComponentRegistry::Register<WBCVsItem>("WBCVsItem");
    ComponentRegistry::Register<WBCVs2CountryItem>("WBCVs2CountryItem");
    ComponentRegistry::Register<WBCVsCountryItem>("WBCVsCountryItem");
    ComponentRegistry::Register<CBCResultUIPointItem>("CBCResultUIPointItem");
    ComponentRegistry::Register<CBCResultUIScheduleLineItem>("CBCResultUIScheduleLineItem");
    ComponentRegistry::Register<CBCResultUIScheduleItem>("CBCResultUIScheduleItem");
    ComponentRegistry::Register<CBCResultUIFinalPanel>("CBCResultUIFinalPanel");
}

}  // namespace Pellagon
