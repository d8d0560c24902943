/*
 * Registers the screens and the placed components of the career and economy part of the game, as
 * one step of RegisterScreenTypes. Two registries are fed: UIController takes a screen by its type
 * alone, while ComponentRegistry also takes the string under which a component is to be found. A
 * lookup can only find what has been registered, so the function has to run before such a lookup.
 * A new class needs its header among the includes and a call in the function.
 */
#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/career/achv/AchvUI.h"
#include "ui/screens/career/contract/ChangeClubUI.h"
#include "ui/screens/career/contract/ContractListUI.h"
#include "ui/screens/career/contract/ContractSignUI.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/career/day7/Day7PrivilegeUI.h"
#include "ui/screens/career/draft/DraftSignUI.h"
#include "ui/screens/career/draft/DraftTeamSelectUI.h"
#include "ui/screens/career/draft/DraftUI.h"
#include "ui/screens/career/event/RandomChooseUI.h"
#include "ui/screens/career/mail/EmailListView.h"
#include "ui/screens/career/mail/EmailOpenUI.h"
#include "ui/screens/career/mail/EmailRewardListView.h"
#include "ui/screens/career/mail/EmailUI.h"
#include "ui/screens/career/mail/rows/EmailItem.h"
#include "ui/screens/career/personal/PersonalUI.h"
#include "ui/screens/career/personal/rows/PersonGoalItem.h"
#include "ui/screens/career/shop/LuckyBallUI.h"
#include "ui/screens/career/shop/LuckyBallWorkingUI.h"
#include "ui/screens/career/shop/ShopUI.h"
#include "ui/screens/career/shop/SponsorUI.h"
#include "ui/screens/career/widgets/CostPanel.h"
#include "ui/screens/career/widgets/CostPanelGoodsItem2.h"
#include "ui/screens/career/widgets/DateDiamondPanel.h"
#include "ui/screens/career/widgets/ExpDotsItem.h"
#include "ui/screens/career/widgets/GoodsItem.h"
#include "ui/screens/career/widgets/MainEquipItem.h"
#include "ui/screens/career/widgets/OwnPanel.h"
#include "ui/screens/career/widgets/PosItem.h"
#include "ui/screens/career/widgets/PropertyGraph.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/screens/career/widgets/RewardPanel.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

// The career's moves and its economy: creation, contracts, the draft, goods, the shop and the mail, with the cells the tabs share.
void RegisterCareerScreenTypes() {
    using Platform::ComponentRegistry;
    // No name is passed for a screen, so its id is settled by the class and RegisterScreenType,
    // not by this line.
    UIController::RegisterScreenType<CreateUI>();
    // The string is a key of its own that the compiler does not compare with the class: renaming
    // SelectCountryItem in the code leaves the key as it is, and changing only the key breaks
    // whatever still asks for the old one. This row and the next two have no header of their own
    // name above; they arrive through another include.
    ComponentRegistry::Register<SelectCountryItem>("SelectCountryItem");
    ComponentRegistry::Register<SelectPlayerItem>("SelectPlayerItem");
    ComponentRegistry::Register<SelectPlayerDutyItem>("SelectPlayerDutyItem");
    // Cells and rows the templates place.
    ComponentRegistry::Register<ExpDotsItem>("ExpDotsItem");
    ComponentRegistry::Register<MainEquipItem>("MainEquipItem");
    // RewardItem and RewardItemDay7, further down, are separate types under separate keys;
    // registering one does not cover the other.
    ComponentRegistry::Register<RewardItem>("RewardItem");
    ComponentRegistry::Register<PosItem>("PosItem");
    ComponentRegistry::Register<PropertyGraph>("PropertyGraph");
    // The contracts and the draft.
    UIController::RegisterScreenType<ContractListUI>();
    UIController::RegisterScreenType<ContractSignUI>();
    UIController::RegisterScreenType<ContractUI>();
    UIController::RegisterScreenType<ChangeClubUI>();
    // The doubled List is how the class is spelled, and the key follows it.
    ComponentRegistry::Register<ContractListListView>("ContractListListView");
    ComponentRegistry::Register<ContractListItem>("ContractListItem");
    ComponentRegistry::Register<ContractGoalItem>("ContractGoalItem");
    UIController::RegisterScreenType<DraftSignUI>();
    // Registered among the draft's screens, though its header lies in the event folder.
    UIController::RegisterScreenType<RandomChooseUI>();
    UIController::RegisterScreenType<DraftTeamSelectUI>();
    UIController::RegisterScreenType<DraftUI>();
    ComponentRegistry::Register<DraftTeamSelectItem>("DraftTeamSelectItem");
    // The goods panels, their cells and the top bar; the personal tab and its goal rows.
    ComponentRegistry::Register<CostPanel>("CostPanel");
    ComponentRegistry::Register<CostPanelGoodsItem>("CostPanelGoodsItem");
    // The second cost cell has its own class and header, so it needs its own key to be told apart
    // from the first.
    ComponentRegistry::Register<CostPanelGoodsItem2>("CostPanelGoodsItem2");
    ComponentRegistry::Register<OwnPanel>("OwnPanel");
    ComponentRegistry::Register<OwnPanelGoodsItem>("OwnPanelGoodsItem");
    ComponentRegistry::Register<RewardPanel>("RewardPanel");
    ComponentRegistry::Register<RewardPanelGoodsItem>("RewardPanelGoodsItem");
    ComponentRegistry::Register<GoodsItem>("GoodsItem");
    // The top bar is a component and not a screen, so it is registered by string, the same one
    // that CareerScreenTexts holds as TopBarName.
    ComponentRegistry::Register<DateDiamondPanel>("DateDiamondPanel");
    UIController::RegisterScreenType<PersonalUI>();
    ComponentRegistry::Register<PersonGoalItem>("PersonGoalItem");
    // The shop, the sponsors and the lucky ball, the achievements, the seven-day track and the mail.
    UIController::RegisterScreenType<ShopUI>();
    ComponentRegistry::Register<ShopDailyItem>("ShopDailyItem");
    UIController::RegisterScreenType<SponsorUI>();
    UIController::RegisterScreenType<LuckyBallUI>();
    UIController::RegisterScreenType<LuckyBallWorkingUI>();
    // SponsorItem and LuckyBallItem are declared in headers named after something else, so look
    // for them by class and not by file.
    ComponentRegistry::Register<SponsorItem>("SponsorItem");
    ComponentRegistry::Register<LuckyBallItem>("LuckyBallItem");
    UIController::RegisterScreenType<Day7PrivilegeUI>();
    ComponentRegistry::Register<Day7PrivilegeRewardItem>("Day7PrivilegeRewardItem");
    ComponentRegistry::Register<RewardItemDay7>("RewardItemDay7");
    UIController::RegisterScreenType<AchvUI>();
    ComponentRegistry::Register<AchvListView>("AchvListView");
    ComponentRegistry::Register<AchvItem>("AchvItem");
    ComponentRegistry::Register<AchvRewardScrollView>("AchvRewardScrollView");
    ComponentRegistry::Register<AchvPointRewardItem>("AchvPointRewardItem");
    UIController::RegisterScreenType<EmailUI>();
    UIController::RegisterScreenType<EmailOpenUI>();
    ComponentRegistry::Register<EmailListView>("EmailListView");
    ComponentRegistry::Register<EmailRewardListView>("EmailRewardListView");
    // The calls do not use one another's results, so a new line can stand in whichever group it
    // fits.
    ComponentRegistry::Register<EmailItem>("EmailItem");
}

}  // namespace Pellagon
