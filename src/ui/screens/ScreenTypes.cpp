#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/career/achv/AchvUI.h"
#include "ui/screens/career/day7/Day7PrivilegeUI.h"
#include "ui/screens/career/personal/PersonalUI.h"
#include "ui/screens/career/shop/LuckyBallUI.h"
#include "ui/screens/career/shop/LuckyBallWorkingUI.h"
#include "ui/screens/career/shop/ShopUI.h"
#include "ui/screens/career/shop/SponsorUI.h"
#include "ui/screens/career/personal/rows/PersonGoalItem.h"
#include "ui/screens/career/widgets/CostPanel.h"
#include "ui/screens/career/widgets/CostPanelGoodsItem2.h"
#include "ui/screens/career/widgets/DateDiamondPanel.h"
#include "ui/screens/career/widgets/GoodsItem.h"
#include "ui/screens/career/widgets/OwnPanel.h"
#include "ui/screens/career/widgets/PosItem.h"
#include "ui/screens/career/widgets/PropertyGraph.h"
#include "ui/screens/career/widgets/ExpDotsItem.h"
#include "ui/screens/flow/boxscore/LRegularResultUI.h"
#include "ui/screens/flow/boxscore/PlayStepUI.h"
#include "ui/screens/flow/boxscore/SimDevBattleUI.h"
#include "ui/screens/flow/boxscore/SimDevUI.h"
#include "ui/screens/flow/boxscore/rows/SimDevInningListView.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/screens/events/playoff/CLBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/rows/MPBPlayoffSpiderUIGroupItem.h"
#include "ui/screens/events/playoff/MiPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/PlayoffPlayerUI.h"
#include "ui/screens/events/playoff/rows/MiPBPlayoffSpiderUIPlayerItem.h"
#include "ui/screens/career/widgets/RewardPanel.h"
#include "ui/screens/events/allstar/AllStarPlayerUI.h"
#include "ui/screens/events/allstar/AllStarUI.h"
#include "ui/screens/events/allstar/HomeRunUI.h"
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
#include "ui/screens/career/contract/ChangeClubUI.h"
#include "ui/screens/career/club/ClubRankListView.h"
#include "ui/screens/career/club/ClubRankUI.h"
#include "ui/screens/career/club/ClubUI.h"
#include "ui/screens/career/club/rows/ClubLineupItem.h"
#include "ui/screens/career/club/rows/ClubScheduleItem.h"
#include "ui/screens/career/recover/MatchCdListUI.h"
#include "ui/screens/career/recover/MatchCdListView.h"
#include "ui/screens/career/recover/MatchCdUI.h"
#include "ui/screens/career/recover/RecoverUI.h"
#include "ui/screens/career/contract/ContractListUI.h"
#include "ui/screens/career/contract/ContractSignUI.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/career/draft/DraftSignUI.h"
#include "ui/screens/career/event/RandomChooseUI.h"
#include "ui/screens/career/mail/EmailListView.h"
#include "ui/screens/career/mail/EmailOpenUI.h"
#include "ui/screens/career/mail/EmailRewardListView.h"
#include "ui/screens/career/mail/EmailUI.h"
#include "ui/screens/career/mail/rows/EmailItem.h"
#include "ui/screens/career/draft/DraftTeamSelectUI.h"
#include "ui/screens/career/draft/DraftUI.h"
#include "ui/screens/career/equip/BatUpgradeUI.h"
#include "ui/screens/career/equip/EquipEffectItem.h"
#include "ui/screens/career/equip/EquipItem.h"
#include "ui/screens/career/equip/EquipUpgradeUI.h"
#include "ui/screens/career/equip/PitchBallBigTypeItem.h"
#include "ui/screens/career/equip/PitchBallItem.h"
#include "ui/screens/career/equip/PitchBallTypeItem.h"
#include "ui/screens/career/equip/PitchBallUI.h"
#include "ui/screens/career/equip/PitchBallUpgradeUI.h"
#include "ui/screens/career/equip/UsedBatTypeItem.h"
#include "ui/screens/career/equip/rows/PitchBallTechItem.h"
#include "ui/screens/career/equip/rows/PitchBallTechListView.h"
#include "ui/screens/career/widgets/MainEquipItem.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/screens/flow/hub/NavigationUI.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/hub/rows/MainMessageItem.h"
#include "ui/screens/flow/hub/rows/MainMessageListView.h"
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
#include "ui/screens/events/season/CalendarUI.h"
#include "ui/screens/flow/hub/MoreScheduleUI.h"
#include "ui/screens/flow/hub/SettingUI.h"
#include "ui/screens/flow/hub/rows/SettingSubTitleItem.h"
#include "ui/screens/flow/hub/rows/MoreScheduleItem.h"
#include "ui/screens/flow/hub/rows/MoreScheduleListView.h"
#include "ui/screens/flow/hub/rows/SwitchItem.h"
#include "ui/shell/UIController.h"
#include "ui/screens/career/ability/AllotExpUI.h"
#include "ui/screens/career/ability/MyAbilityUI.h"
#include "ui/screens/career/ability/rows/AddAbilityExpItem.h"
#include "ui/screens/career/ability/rows/MyAbilityUIItem.h"
#include "ui/screens/career/train/TrainPersonalUI.h"
#include "ui/screens/career/train/TrainCourseDoubleUI.h"
#include "ui/screens/career/train/TrainCourseFinishUI.h"
#include "ui/screens/career/train/TrainCourseListView.h"
#include "ui/screens/career/train/TrainCourseUI.h"
#include "ui/screens/career/train/TrainUI.h"
#include "ui/screens/career/train/rows/ClubBonusItem.h"
#include "ui/screens/career/train/rows/PersonalTrainItem.h"
#include "ui/screens/career/train/rows/PersonlTrainSelectItem.h"
#include "ui/screens/career/train/rows/TalentAddPointItem.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NpcSay.h"
#include "ui/shell/widgets/RegularPolygonDraw.h"
#include "ui/screens/events/season/ClubTargetUI.h"
#include "ui/screens/events/season/ClutchBallUI.h"
#include "ui/screens/events/season/HOFUI.h"
#include "ui/screens/events/season/rows/HofPlayerItem.h"
#include "ui/screens/events/season/CoachEvalUI.h"
#include "ui/screens/events/season/HonorGetUI.h"
#include "ui/screens/events/season/HonorUI.h"
#include "ui/screens/events/season/rows/HonorItem.h"
#include "ui/screens/events/season/rows/HonorLineItem.h"
#include "ui/screens/flow/season/MvpUI.h"
#include "ui/screens/flow/season/SeasonEndPersonalUI.h"
#include "ui/screens/flow/season/SeasonEndTeamUI.h"
#include "ui/screens/flow/season/rows/MvpUIScreenItem.h"
#include "ui/screens/flow/season/rows/SeasonEndPersonalItem.h"
#include "ui/screens/flow/season/rows/SeasonEndTeamUIPlayerItem.h"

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
    // The calendar page after a round; the settings with their switch and section title.
    UIController::RegisterScreenType<CalendarUI>();
    UIController::RegisterScreenType<SettingUI>();
    Platform::ComponentRegistry::Register<SwitchItem>("SwitchItem");
    Platform::ComponentRegistry::Register<SettingSubTitleItem>("SettingSubTitleItem");
    // The schedule list of the club tab, with its row and list.
    UIController::RegisterScreenType<MoreScheduleUI>();
    Platform::ComponentRegistry::Register<MoreScheduleItem>("MoreScheduleItem");
    Platform::ComponentRegistry::Register<MoreScheduleListView>("MoreScheduleListView");
    // The playoff brackets and the playoff teams, with the bracket's slot row.
    UIController::RegisterScreenType<MiPBPlayoffSpiderUI>();
    UIController::RegisterScreenType<CLBPlayoffSpiderUI>();
    UIController::RegisterScreenType<PlayoffPlayerUI>();
    Platform::ComponentRegistry::Register<MiPBPlayoffSpiderUIPlayerItem>("MiPBPlayoffSpiderUIPlayerItem");
    // The top league's bracket, its pair and slot rows.
    UIController::RegisterScreenType<MPBPlayoffSpiderUI>();
    Platform::ComponentRegistry::Register<MPBPlayoffSpiderUIGroupItem>("MPBPlayoffSpiderUIGroupItem");
    Platform::ComponentRegistry::Register<MPBPlayoffSpiderUIPlayerItem>("MPBPlayoffSpiderUIPlayerItem");
    // The box score and the screens it opens, their cells and rows.
    UIController::RegisterScreenType<LRegular::LRegularResultUI>();
    UIController::RegisterScreenType<PlayStepUI>();
    UIController::RegisterScreenType<SimDevBattleUI>();
    UIController::RegisterScreenType<SimDevUI>();
    Platform::ComponentRegistry::Register<ExpDotsItem>("ExpDotsItem");
    Platform::ComponentRegistry::Register<LRegularResultUIScoreItem>("LRegularResultUIScoreItem");
    Platform::ComponentRegistry::Register<LRegularResultUIRHEItem>("LRegularResultUIRHEItem");
    Platform::ComponentRegistry::Register<LRegular::LRResultItem>("LRResultItem");
    Platform::ComponentRegistry::Register<LRResultListView>("LRResultListView");
    Platform::ComponentRegistry::Register<PlayStepItem>("PlayStepItem");
    Platform::ComponentRegistry::Register<PlayStepListView>("PlayStepListView");
    Platform::ComponentRegistry::Register<SimDevPlayerInGame>("SimDevPlayerInGame");
    Platform::ComponentRegistry::Register<SimDevPlayerItem>("SimDevPlayerItem");
    Platform::ComponentRegistry::Register<SimDevPlayerListView>("SimDevPlayerListView");
    Platform::ComponentRegistry::Register<SimDevLoggerItem>("SimDevLoggerItem");
    Platform::ComponentRegistry::Register<SimDevLoggerListView>("SimDevLoggerListView");
    Platform::ComponentRegistry::Register<SimDevInningItem>("SimDevInningItem");
    Platform::ComponentRegistry::Register<SimDevInningListView>("SimDevInningListView");
    Platform::ComponentRegistry::Register<SimDevTeamItem>("SimDevTeamItem");
    Platform::ComponentRegistry::Register<SimDevTeamListView>("SimDevTeamListView");
    // The hub: its bar, its main tab, the message rows and the equipment buttons.
    UIController::RegisterScreenType<NavigationUI>();
    UIController::RegisterScreenType<MainUI>();
    Platform::ComponentRegistry::Register<MainMessageItem>("MainMessageItem");
    Platform::ComponentRegistry::Register<MainMessageListView>("MainMessageListView");
    Platform::ComponentRegistry::Register<MainEquipItem>("MainEquipItem");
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

    // The contracts and the draft.
    UIController::RegisterScreenType<ContractListUI>();
    UIController::RegisterScreenType<ContractSignUI>();
    UIController::RegisterScreenType<ContractUI>();
    UIController::RegisterScreenType<ChangeClubUI>();
    ComponentRegistry::Register<ContractListListView>("ContractListListView");
    ComponentRegistry::Register<ContractListItem>("ContractListItem");
    ComponentRegistry::Register<ContractGoalItem>("ContractGoalItem");
    UIController::RegisterScreenType<DraftSignUI>();
    UIController::RegisterScreenType<RandomChooseUI>();
    UIController::RegisterScreenType<DraftTeamSelectUI>();
    UIController::RegisterScreenType<DraftUI>();
    ComponentRegistry::Register<DraftTeamSelectItem>("DraftTeamSelectItem");
    // The goods panels, their cells and the top bar; the personal tab and its goal rows.
    ComponentRegistry::Register<CostPanel>("CostPanel");
    ComponentRegistry::Register<CostPanelGoodsItem>("CostPanelGoodsItem");
    ComponentRegistry::Register<CostPanelGoodsItem2>("CostPanelGoodsItem2");
    ComponentRegistry::Register<OwnPanel>("OwnPanel");
    ComponentRegistry::Register<OwnPanelGoodsItem>("OwnPanelGoodsItem");
    ComponentRegistry::Register<RewardPanel>("RewardPanel");
    ComponentRegistry::Register<RewardPanelGoodsItem>("RewardPanelGoodsItem");
    ComponentRegistry::Register<GoodsItem>("GoodsItem");
    ComponentRegistry::Register<DateDiamondPanel>("DateDiamondPanel");
    UIController::RegisterScreenType<PersonalUI>();
    ComponentRegistry::Register<PersonGoalItem>("PersonGoalItem");
    // The pitch types, the bats and the other equipment, their tabs, rows and icons.
    UIController::RegisterScreenType<PitchBallUpgradeUI>();
    UIController::RegisterScreenType<PitchBallUI>();
    UIController::RegisterScreenType<BatUpgradeUI>();
    UIController::RegisterScreenType<EquipUpgradeUI>();
    ComponentRegistry::Register<PitchBallBigTypeItem>("PitchBallBigTypeItem");
    ComponentRegistry::Register<PitchBallItem>("PitchBallItem");
    ComponentRegistry::Register<PitchBallTypeItem>("PitchBallTypeItem");
    ComponentRegistry::Register<PitchBallTechItem>("PitchBallTechItem");
    ComponentRegistry::Register<PitchBallTechListView>("PitchBallTechListView");
    ComponentRegistry::Register<UsedBatTypeItem>("UsedBatTypeItem");
    ComponentRegistry::Register<EquipItem>("EquipItem");
    ComponentRegistry::Register<EquipEffectItem>("EquipEffectItem");
    // The All-Star screens and the home-run derby.
    UIController::RegisterScreenType<AllStarPlayerUI>();
    UIController::RegisterScreenType<HomeRunUI>();
    UIController::RegisterScreenType<AllStarUI>();
    ComponentRegistry::Register<AllStartPlayerUIItem>("AllStartPlayerUIItem");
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
    // The club tab and its standings; recovery, the season cool-down and its table.
    UIController::RegisterScreenType<ClubUI>();
    UIController::RegisterScreenType<ClubRankUI>();
    ComponentRegistry::Register<ClubRankListView>("ClubRankListView");
    ComponentRegistry::Register<ClubLineupItem>("ClubLineupItem");
    ComponentRegistry::Register<ClubScheduleItem>("ClubScheduleItem");
    UIController::RegisterScreenType<RecoverUI>();
    UIController::RegisterScreenType<MatchCdUI>();
    UIController::RegisterScreenType<MatchCdListUI>();
    ComponentRegistry::Register<MatchCdListView>("MatchCdListView");
    // The training tab, the coach choice, special training, the abilities and the allotment.
    UIController::RegisterScreenType<TrainUI>();
    UIController::RegisterScreenType<TrainPersonalUI>();
    UIController::RegisterScreenType<TrainCourseUI>();
    UIController::RegisterScreenType<TrainCourseFinishUI>();
    UIController::RegisterScreenType<TrainCourseDoubleUI>();
    UIController::RegisterScreenType<MyAbilityUI>();
    UIController::RegisterScreenType<AllotExpUI>();
    ComponentRegistry::Register<TalentAddPointItem>("TalentAddPointItem");
    ComponentRegistry::Register<ClubBonusItem>("ClubBonusItem");
    ComponentRegistry::Register<ClubBonusPointItem>("ClubBonusPointItem");
    ComponentRegistry::Register<PersonalTrainItem>("PersonalTrainItem");
    ComponentRegistry::Register<PersonlTrainSelectItem>("PersonlTrainSelectItem");
    ComponentRegistry::Register<TrainCourseItem>("TrainCourseItem");
    ComponentRegistry::Register<TrainCourseListView>("TrainCourseListView");
    ComponentRegistry::Register<MyAbilityUIItem>("MyAbilityUIItem");
    ComponentRegistry::Register<AddAbilityExpItem>("AddAbilityExpItem");
    // The season-end summaries, the season MVP, the honours, the club target and the coach.
    UIController::RegisterScreenType<SeasonEndPersonalUI>();
    UIController::RegisterScreenType<SeasonEndTeamUI>();
    UIController::RegisterScreenType<MvpUI>();
    UIController::RegisterScreenType<HonorGetUI>();
    UIController::RegisterScreenType<HonorUI>();
    UIController::RegisterScreenType<ClubTargetUI>();
    UIController::RegisterScreenType<CoachEvalUI>();
    ComponentRegistry::Register<SeasonEndPersonalItem>("SeasonEndPersonalItem");
    ComponentRegistry::Register<SeasonEndTeamUIPlayerItem>("SeasonEndTeamUIPlayerItem");
    ComponentRegistry::Register<MvpUIScreenItem>("MvpUIScreenItem");
    ComponentRegistry::Register<HonorRoomListView>("HonorRoomListView");
    ComponentRegistry::Register<HonorLineItem>("HonorLineItem");
    ComponentRegistry::Register<HonorItem>("HonorItem");
    UIController::RegisterScreenType<ClutchBallUI>();
    UIController::RegisterScreenType<HOFUI>();
    ComponentRegistry::Register<HofPlayerItem>("HofPlayerItem");
    // The shop, the sponsors and the lucky ball, the achievements and the seven-day track.
    UIController::RegisterScreenType<ShopUI>();
    ComponentRegistry::Register<ShopDailyItem>("ShopDailyItem");
    UIController::RegisterScreenType<SponsorUI>();
    UIController::RegisterScreenType<LuckyBallUI>();
    UIController::RegisterScreenType<LuckyBallWorkingUI>();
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
    ComponentRegistry::Register<EmailItem>("EmailItem");
}

}  // namespace Pellagon
