#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>

#include "career/RoundPress.h"
#include "career/popups/RoundController.h"
#include "fakes/screens/StandInTexts.h"
#include "foundation/core/BaseDebug.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "state/Date.h"
#include "state/FastLink.h"
#include "state/GameState.h"
#include "state/RoleMiniData.h"
#include "ui/shell/UIController.h"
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

// The cool-down and retirement screens the hub opens after a round, closed from their button.
class MatchCdUI : public UIFramework::APanelController<> {};
class RetireUI : public UIFramework::APanelController<> {};

// The hub's next button: plays a round and, after a common one, starts the chain of its screens,
// at once or from the calendar page once a week or more has passed.
class MainUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* nextBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields) {
        APanelController::DeclareFields(fields);
        fields.Bind("nextBtn", &MainUI::nextBtn);
    }

    // What the hub does with a round's outcome; the league is the role's at the press.
    void OnRoundEnd(ConfMatchEnum league, const Date& roundStart, GameState state) {
        const Date today = FastLink::Today();
        switch (state) {
            case GameState::COMMON:
                if (!(roundStart.AddDays(7) > today)) {
                    UIController::Instance().ShowPanel<CalendarUI>(
                        std::make_shared<CalendarUIProperties>(roundStart, today, [this, league] {
                            RoundController::Instance().GotoNextRound(league);
                            nextBtn->interactable = true;
                        }));
                    return;
                }
                RoundController::Instance().GotoNextRound(league);
                break;
            case GameState::CD_DIAMOND:
            case GameState::CD_COMMON: UIController::Instance().ShowPanel<MatchCdUI>(); break;
            case GameState::END: UIController::Instance().ShowPanel<RetireUI>(); break;
            default: BaseDebug::LogError(fmt::format(StandInTexts::UnexpectedRoundEnd, EnumToString(state))); break;
        }
        nextBtn->interactable = true;
    }

protected:
    void AddListeners() override { click_ = nextBtn->onClick.Add([this] { OnNext(); }); }
    void RemoveListeners() override { nextBtn->onClick.Remove(click_); }

private:
    void OnNext() {
        const ConfMatchEnum league = FastLink::RoleMiniData()->leagueLevel;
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
    UIController::RegisterScreenType<RetireUI>();
}

}  // namespace Pellagon::Testing
