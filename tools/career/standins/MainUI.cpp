/*
 * Plays the hub's part of a round without the real screens. A press of MainUI's next button checks
 * the energy, locks the button and starts RoundPress::Run as a routine, which reports its outcome
 * to OnRoundEnd. There HubRules::Route chooses between the calendar, the next round, the cool-down
 * screen, retirement and an error. The button has to be unlocked again on each of these paths, and
 * on the calendar path that waits for the calendar's own button.
 */
#include "standins/MainUI.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "career/GameLogic.h"
#include "career/HubRules.h"
#include "career/RoundPress.h"
#include "career/popups/RoundController.h"
#include "foundation/core/BaseDebug.h"
#include "standins/StandInTexts.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/UIPorts.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {

void CalendarUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("nextBtn", &CalendarUI::nextBtn);
}

void CalendarUI::AddListeners() {
    click_ = nextBtn->onClick.Add([this] {
        // Copied before the panel is hidden, so the call below does not depend on the panel's
        // properties. Hiding comes first so that the callback can open the next screens with the
        // calendar already gone.
        auto callback = properties->callback;
        UIController::Instance().HidePanel<CalendarUI>();
        if (callback)
            callback();
    });
}

void CalendarUI::RemoveListeners() { nextBtn->onClick.Remove(click_); }

void MatchCdUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("videoBtn", &MatchCdUI::videoBtn);
}

void MatchCdUI::AddListeners() {
    click_ = videoBtn->onClick.Add([] {
        // An empty answer means the cool-down was cleared. Any other text is shown as the tip, and
        // the screen stays open for another try.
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
    // A screen shown without properties counts as None, so it ends in the error below just as
    // Status, Injury and Fatigue do: Status, for example, is logged as page 2.
    const RecoverUIType type = properties ? properties->Type : RecoverUIType::None;
    if (type != RecoverUIType::Energy) {
        BaseDebug::LogError(fmt::format(StandInTexts::RecoverPageMissing, static_cast<int>(type)));
        return;
    }
    // Energy is added and the screen hidden only in the advertisement's callback. Unlike the close
    // button, this path does not step the pop-up chain.
    UIPorts::RewardAds.Get()->ShowRewardAd(VideoAdPlacement::RECOVER_ENERGY, [] {
        GameLogic::RoleMgr().AdRecoverEnergy();
        UIController::Instance().HidePanel<RecoverUI>();
    });
}

void MainUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("nextBtn", &MainUI::nextBtn);
}

void MainUI::OnRoundEnd(ConfMatchEnum league, const Date& roundStart, GameState state) {
    ++roundsEnded;
    lastOutcome = state;
    // Read after the round, so it can be later than roundStart; Route gets both dates to tell how
    // much time the round took.
    const Date today = FastLink::Today();
    switch (HubRules::Route(state, roundStart, today)) {
        case HubRules::AfterRound::CalendarThenNextRound:
            // The next round waits for the calendar's button. Returning here skips the unlock at
            // the end of the method, so the callback has to unlock the next button itself.
            UIController::Instance().ShowPanel<CalendarUI>(
                std::make_shared<CalendarUIProperties>(roundStart, today, [this, league] {
                    RoundController::Instance().GotoNextRound(league);
                    nextBtn->interactable = true;
                }));
            return;
        case HubRules::AfterRound::NextRound: RoundController::Instance().GotoNextRound(league); break;
        case HubRules::AfterRound::CoolDown: UIController::Instance().ShowPanel<MatchCdUI>(); break;
        case HubRules::AfterRound::Retire: UIController::Instance().ShowPanel<RetireUI>(); break;
        // The outcome is only logged, and the button is still unlocked below, so the hub does not
        // get stuck.
        case HubRules::AfterRound::Unexpected:
            BaseDebug::LogError(fmt::format(StandInTexts::UnexpectedRoundEnd, EnumToString(state)));
            break;
    }
    nextBtn->interactable = true;
}

void MainUI::AddListeners() { click_ = nextBtn->onClick.Add([this] { OnNext(); }); }

void MainUI::RemoveListeners() { nextBtn->onClick.Remove(click_); }

void MainUI::OnNext() {
    const ConfMatchEnum league = FastLink::RoleMiniData()->leagueLevel;
    int lefttime = 0;
    GameLogic::RoundMgr().CheckSeasonCD(lefttime);  // the round answers for the cool-down itself
    // This check comes before the button is locked, so returning here leaves it usable once the
    // energy is restored.
    if (const HubRules::EnergyCheck energy = HubRules::CheckEnergy(); !energy.Enough()) {
        UIUtil::ShowTip(fmt::format(StandInTexts::EnergyShort, energy.energy, energy.cost));
        UIController::Instance().ShowPanel<RecoverUI>(std::make_shared<RecoverUIProperties>(RecoverUIType::Energy));
        return;
    }
    // Taken before the routine starts, since the round can move the current date on.
    const Date roundStart = FastLink::Today();
    nextBtn->interactable = false;
    // League and date are captured by value because the routine can go on after this method has
    // returned.
    StartRoutine(RoundPress::Run(league, [this, league, roundStart](GameState state) {
        OnRoundEnd(league, roundStart, state);
    }));
}

void RegisterHubStandIns() {
    UIController::RegisterScreenType<MainUI>();
    UIController::RegisterScreenType<CalendarUI>();
    UIController::RegisterScreenType<MatchCdUI>();
    UIController::RegisterScreenType<RecoverUI>();
}

}  // namespace Pellagon::Testing
