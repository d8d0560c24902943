#pragma once

#include <functional>
#include <utility>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "state/Date.h"
#include "state/GameState.h"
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
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle click_{};
};

// The cool-down screen: its video button clears the cool-down, hiding the screen with a tip when
// that worked, else showing the answer.
class MatchCdUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* videoBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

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
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickAdBtn();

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

    static void DeclareFields(Platform::FieldList& fields);

    // What the hub does with a round's outcome; the league is the role's at the press.
    void OnRoundEnd(ConfMatchEnum league, const Date& roundStart, GameState state);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnNext();

    Event<>::Handle click_{};
};

void RegisterHubStandIns();

}  // namespace Pellagon::Testing
