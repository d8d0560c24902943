#include "standins/RoundStandIns.h"

#include <fmt/format.h>

#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "standins/StandInTexts.h"
#include "ui/UIPorts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {

void MatchCdUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("videoBtn", &MatchCdUI::videoBtn);
}

void MatchCdUI::AddListeners() {
    click_ = videoBtn->onClick.Add([] {
        const std::string answer = GameLogic::MatchCdMgr().ClearMatchCd(true);
        if (!answer.empty()) {
            UIUtil::ShowTip(answer);
            return;
        }
        UIController::Instance().HidePanel<MatchCdUI>();
        UIUtil::ShowTip(StandInTexts::CoolDownCleared);
    });
}

void MatchCdUI::RemoveListeners() { videoBtn->onClick.Remove(click_); }

void RecoverUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("adBtn", &RecoverUI::adBtn).Bind("closeBtn", &RecoverUI::closeBtn);
}

void RecoverUI::AddListeners() {
    ad_ = adBtn->onClick.Add([this] { OnClickAdBtn(); });
    close_ = closeBtn->onClick.Add([this] {
        UIController::Instance().HidePanel<RecoverUI>();
        CheckNextPop();
    });
}

void RecoverUI::RemoveListeners() {
    adBtn->onClick.Remove(ad_);
    closeBtn->onClick.Remove(close_);
}

void RecoverUI::OnClickAdBtn() {
    const RecoverUIType type = properties ? properties->Type : RecoverUIType::None;
    if (type != RecoverUIType::Energy) {
        BaseDebug::LogError(fmt::format(StandInTexts::RecoverPageMissing, static_cast<int>(type)));
        return;
    }
    UIPorts::RewardAds.Get()->ShowRewardAd(VideoAdPlacement::RECOVER_ENERGY, [] {
        GameLogic::RoleMgr().AdRecoverEnergy();
        UIController::Instance().HidePanel<RecoverUI>();
    });
}

void RegisterRoundStandIns() {
    UIController::RegisterScreenType<MatchCdUI>();
    UIController::RegisterScreenType<RecoverUI>();
}

}  // namespace Pellagon::Testing
