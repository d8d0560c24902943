#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>

#include "career/GameLogic.h"
#include "career/HubRules.h"
#include "career/RoundPress.h"
#include "career/popups/RoundController.h"
#include "standins/StandInTexts.h"
#include "foundation/core/BaseDebug.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "state/Date.h"
#include "state/FastLink.h"
#include "state/GameState.h"
#include "state/RoleMiniData.h"
#include "ui/UIPorts.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon::Testing {

// The calendar page shown after a round of a week or more: its button runs the callback.
class CalendarUIProperties : public UIFramework::PanelProperties {
public:
    Date startDate;
    Date endDate;
    std::function<void()> callback;

    CalendarUIProperties() = default;
    CalendarUIProperties(Date startDate, Date endDate, std::function<void()> callback)
        : startDate(startDate), endDate(endDate), callback(std::move(callback)) {}
};

class CalendarUI : public UIFramework::APanelController<CalendarUIProperties> {
public:
    Platform::UI::Button* nextBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields) {
        APanelController::DeclareFields(fields);
        fields.Bind("nextBtn", &CalendarUI::nextBtn);
    }

protected:
    void AddListeners() override {
        click_ = nextBtn->onClick.Add([this] {
            auto callback = properties->callback;
            UIController::Instance().HidePanel<CalendarUI>();
            if (callback)
                callback();
        });
    }
    void RemoveListeners() override { nextBtn->onClick.Remove(click_); }

private:
    Event<>::Handle click_{};
};

// The cool-down screen: its video button clears the cool-down, hiding the screen with a tip when
// that worked, else showing the answer.
class MatchCdUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* videoBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields) {
        APanelController::DeclareFields(fields);
        fields.Bind("videoBtn", &MatchCdUI::videoBtn);
    }

protected:
    void AddListeners() override {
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
    void RemoveListeners() override { videoBtn->onClick.Remove(click_); }

private:
    Event<>::Handle click_{};
};

enum class RecoverUIType : int { None = 0, Energy = 1, Status = 2, Injury = 3, Fatigue = 4 };

class RecoverUIProperties : public UIFramework::PanelProperties {
public:
    RecoverUIType Type = RecoverUIType::None;

    RecoverUIProperties() = default;
    explicit RecoverUIProperties(RecoverUIType type) : Type(type) {}
};

// The recovery screen's energy page: its video button tops the role's energy up through the
// rewarded video and hides the screen; its close button hides it and steps the chain.
class RecoverUI : public UIFramework::APanelController<RecoverUIProperties>, public IPopUI {
public:
    Platform::UI::Button* adBtn = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields) {
        APanelController::DeclareFields(fields);
        fields.Bind("adBtn", &RecoverUI::adBtn).Bind("closeBtn", &RecoverUI::closeBtn);
    }

protected:
    void AddListeners() override {
        ad_ = adBtn->onClick.Add([this] { OnClickAdBtn(); });
        close_ = closeBtn->onClick.Add([this] {
            UIController::Instance().HidePanel<RecoverUI>();
            CheckNextPop();
        });
    }
    void RemoveListeners() override {
        adBtn->onClick.Remove(ad_);
        closeBtn->onClick.Remove(close_);
    }

private:
    void OnClickAdBtn() {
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

    Event<>::Handle ad_{};
    Event<>::Handle close_{};
};

// The hub's next button: plays a round and, after a common one, starts the chain of its screens,
// at once or from the calendar page once a week or more has passed.
class MainUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* nextBtn = nullptr;
    // The rounds played from this screen and the last one's outcome, for a player that reads them.
    int roundsEnded = 0;
    GameState lastOutcome = GameState::None;

    static void DeclareFields(Platform::FieldList& fields) {
        APanelController::DeclareFields(fields);
        fields.Bind("nextBtn", &MainUI::nextBtn);
    }

    // What the hub does with a round's outcome; the league is the role's at the press.
    void OnRoundEnd(ConfMatchEnum league, const Date& roundStart, GameState state) {
        ++roundsEnded;
        lastOutcome = state;
        const Date today = FastLink::Today();
        switch (HubRules::Route(state, roundStart, today)) {
            case HubRules::AfterRound::CalendarThenNextRound:
                UIController::Instance().ShowPanel<CalendarUI>(
                    std::make_shared<CalendarUIProperties>(roundStart, today, [this, league] {
                        RoundController::Instance().GotoNextRound(league);
                        nextBtn->interactable = true;
                    }));
                return;
            case HubRules::AfterRound::NextRound: RoundController::Instance().GotoNextRound(league); break;
            case HubRules::AfterRound::CoolDown: UIController::Instance().ShowPanel<MatchCdUI>(); break;
            case HubRules::AfterRound::Retire: UIController::Instance().ShowPanel<RetireUI>(); break;
            case HubRules::AfterRound::Unexpected:
                BaseDebug::LogError(fmt::format(StandInTexts::UnexpectedRoundEnd, EnumToString(state)));
                break;
        }
        nextBtn->interactable = true;
    }

protected:
    void AddListeners() override { click_ = nextBtn->onClick.Add([this] { OnNext(); }); }
    void RemoveListeners() override { nextBtn->onClick.Remove(click_); }

private:
    void OnNext() {
        const ConfMatchEnum league = FastLink::RoleMiniData()->leagueLevel;
        int lefttime = 0;
        GameLogic::RoundMgr().CheckSeasonCD(lefttime);  // the round answers for the cool-down itself
        if (const HubRules::EnergyCheck energy = HubRules::CheckEnergy(); !energy.Enough()) {
            UIUtil::ShowTip(fmt::format(StandInTexts::EnergyShort, energy.energy, energy.cost));
            UIController::Instance().ShowPanel<RecoverUI>(std::make_shared<RecoverUIProperties>(RecoverUIType::Energy));
            return;
        }
        const Date roundStart = FastLink::Today();
        nextBtn->interactable = false;
        StartRoutine(RoundPress::Run(league, [this, league, roundStart](GameState state) {
            OnRoundEnd(league, roundStart, state);
        }));
    }

    Event<>::Handle click_{};
};

inline void RegisterHubStandIns() {
    UIController::RegisterScreenType<MainUI>();
    UIController::RegisterScreenType<CalendarUI>();
    UIController::RegisterScreenType<MatchCdUI>();
    UIController::RegisterScreenType<RecoverUI>();
}

}  // namespace Pellagon::Testing
