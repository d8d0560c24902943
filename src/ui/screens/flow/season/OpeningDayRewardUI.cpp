/*
 * Shows the opening-day reward cells beside a sliding picture and hands the rewards over when the
 * next button is tapped. OnRecord fills ItemDataList before anything else, because SetData draws
 * the cells from it and OnClickNext later grants that same list, so the items shown are the items
 * given. A configuration that can't be read leaves the list empty, and the screen still opens and
 * can still be left.
 */
#include "ui/screens/flow/season/OpeningDayRewardUI.h"

#include "career/GameLogic.h"
#include "foundation/config/enums/ConfMiscRewardEnum.h"
#include "foundation/config/extensions/ConfMiscRewardEnumExtensions.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/ItemChangeReason.h"
#include "ui/screens/career/widgets/RewardItemExtensions.h"
#include "ui/screens/flow/season/OpeningDayYear.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <stdexcept>

namespace Pellagon {

namespace {
constexpr std::string_view ScreenName = "OpeningDayRewardUI";
}  // namespace

void OpeningDayRewardUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("logoPanel/iconYearPanelMBP", &OpeningDayRewardUI::iconYearPanelMBP)
        .Bind("logoPanel/iconYearPanelMBP/yearText1", &OpeningDayRewardUI::yearText1)
        .Bind("logoPanel/iconYearPanelCLB", &OpeningDayRewardUI::iconYearPanelCLB)
        .Bind("logoPanel/iconYearPanelCLB/yearText2", &OpeningDayRewardUI::yearText2)
        .Bind("rewardPanel", &OpeningDayRewardUI::rewardPanel)
        .Bind("girlImage", &OpeningDayRewardUI::girlImage)
        .Bind("fullScreenNextBtn", &OpeningDayRewardUI::fullScreenNextBtn);
}

void OpeningDayRewardUI::Awake() {
    // Children without a RewardItem are skipped, so the list can be shorter than the child count.
    for (int i = 0; i < rewardPanel->ChildCount(); ++i)
        if (auto* cell = rewardPanel->Child(i).GetComponent<RewardItem>())
            rewardItem.push_back(cell);
}

std::optional<std::vector<ItemData>> OpeningDayRewardUI::ConfiguredRewards() {
    const ConfMiscRewardEnum key = ConfMiscRewardEnum::OPENDING_DAY;
    try {
        const std::string text = ConfMiscRewardEnumExtensions::Rewards(key);
        std::vector<ItemData> items = ItemDataExtensions::ToItemDataList(text);
        // An empty list is thrown to the handler below, so it is logged and answered with nullopt
        // just like text that fails to parse, with the text itself as the message.
        if (items.empty())
            throw std::invalid_argument(text);
        return items;
    } catch (const std::exception& e) {
        BaseDebug::LogError(fmt::format(FlowTexts::RewardTextUnreadable, EnumToString(key), e.what()));
        return std::nullopt;
    }
}

void OpeningDayRewardUI::OnRecord(const OpeningDayRewardUIProperties&) {
    ItemDataList = ConfiguredRewards().value_or(std::vector<ItemData>{});
    SetData();
    PlayAnim();
    AudioManager::Instance().PlayEffect(FlowTexts::RewardSound, 1);
}

void OpeningDayRewardUI::SetData() {
    OpeningDayYear::Show(*yearText1, *yearText2, *iconYearPanelMBP, *iconYearPanelCLB);
    RewardItemExtensions::SetRewardItemListData(rewardItem, ItemDataList);
}

void OpeningDayRewardUI::PlayAnim() {
    // A run left from an earlier showing would keep moving the same picture, so it is killed
    // before the start pose is set.
    seq.Kill();
    Extensions::SetAlpha(*girlImage, 0);
    girlImage->SetLocalPosition({-200, 0, 0});
    seq = Platform::TweenEngine::Current().NewSequence();
    // The slide from x -200 to 0 takes 0.8 s and overshoots before settling, while the fade is
    // over after 0.1 s.
    seq.Insert(0, Platform::TweenShortcuts::LocalMoveX(*girlImage, 0, 0.8f).SetEase(Platform::Ease::OutBack))
        .Insert(0, AnimationExtensions::DOFade(*girlImage, 1, 0.1f));
}

void OpeningDayRewardUI::AddListeners() { nextClick_ = fullScreenNextBtn->onClick.Add([this] { OnClickNext(); }); }

void OpeningDayRewardUI::RemoveListeners() { fullScreenNextBtn->onClick.Remove(nextClick_); }

void OpeningDayRewardUI::OnClickNext() {
    // A refused tap returns before the grant, which is what keeps a second tap from adding the
    // items again.
    if (!TakeTap())
        return;
    CrashLogManager::Instance().LogButtonTrig(ScreenName, FlowTexts::NextBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // With no items, the grant and the reward window are both skipped and the tap just moves on.
    if (!ItemDataList.empty()) {
        GameLogic::ItemMgr().AddItem(ItemDataList, ItemChangeReason::OpeningDayReward, true);
        UIUtil::ShowRewards(ItemDataList);
    }
    Leave();
}

}  // namespace Pellagon
