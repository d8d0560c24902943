#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/career/widgets/PosItem.h"
#include "ui/screens/career/widgets/PropertyGraph.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/screens/flow/season/LPlayoffRoundResultUI.h"
#include "ui/screens/flow/season/LRegularEndCLBUI.h"
#include "ui/screens/flow/season/LRegularEndMPBUI.h"
#include "ui/screens/flow/season/LRegularEndMiPBUI.h"
#include "ui/screens/flow/season/LRegularRoundRankUI.h"
#include "ui/screens/flow/season/LRegularRoundResultUI.h"
#include "ui/screens/flow/season/rows/ClubRankItem.h"
#include "ui/screens/flow/season/MatchStartBannerUI.h"
#include "ui/screens/flow/season/MemorialDayUI.h"
#include "ui/screens/flow/season/OpeningDayRewardUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"
#include "ui/screens/flow/windows/ObtainItemsUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/screens/flow/windows/TipsUI.h"
#include "ui/screens/flow/windows/WaitingUI.h"
#include "ui/screens/flow/windows/rows/MatchCdItem.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/SelectRoleItem.h"
#include "ui/screens/flow/startup/SelectRoleUI.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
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
    // The round's results and standings, the regular season's end, the playoff round's results.
    UIController::RegisterScreenType<LRegularRoundResultUI>();
    UIController::RegisterScreenType<LRegularRoundRankUI>();
    UIController::RegisterScreenType<LRegularEndCLBUI>();
    UIController::RegisterScreenType<LRegularEndMiPBUI>();
    UIController::RegisterScreenType<LRegularEndMPBUI>();
    UIController::RegisterScreenType<LPlayoffRoundResultUI>();
    Platform::ComponentRegistry::Register<LRegularRoundResultItem>("LRegularRoundResultItem");
    Platform::ComponentRegistry::Register<LRegularRoundResultListView>("LRegularRoundResultListView");
    Platform::ComponentRegistry::Register<LRegularRoundRankItem>("LRegularRoundRankItem");
    Platform::ComponentRegistry::Register<LRegularRoundRankListView>("LRegularRoundRankListView");
    Platform::ComponentRegistry::Register<ClubRankItem>("ClubRankItem");
    Platform::ComponentRegistry::Register<LRegularEndCLBItem>("LRegularEndCLBItem");
    Platform::ComponentRegistry::Register<LRegularEndCLBListView>("LRegularEndCLBListView");
    Platform::ComponentRegistry::Register<LRegularEndMPBItem>("LRegularEndMPBItem");
    Platform::ComponentRegistry::Register<LRegularEndMPBListView>("LRegularEndMPBListView");
    Platform::ComponentRegistry::Register<LRegularEndMiPBItem>("LRegularEndMiPBItem");
    Platform::ComponentRegistry::Register<LRegularEndMiPBListView>("LRegularEndMiPBListView");
    Platform::ComponentRegistry::Register<LPlayoffRoundResultItem>("LPlayoffRoundResultItem");
    Platform::ComponentRegistry::Register<LPlayoffRoundResultItemDataPanel>("LPlayoffRoundResultItemDataPanel");
    Platform::ComponentRegistry::Register<LPlayoffRoundResultListView>("LPlayoffRoundResultListView");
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
}

}  // namespace Pellagon
