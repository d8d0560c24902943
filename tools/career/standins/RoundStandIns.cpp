/*
 * Provides the calendar page that follows a round: its button hides the page, then continues with
 * the callback it was given.
 */
#include "standins/RoundStandIns.h"

#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

void CalendarUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("nextBtn", &CalendarUI::nextBtn);
}

void CalendarUI::AddListeners() {
    click_ = nextBtn->onClick.Add([this] {
        // Copied first, so hiding the page cannot affect the call; an empty callback is skipped.
        auto callback = properties->callback;
        UIController::Instance().HidePanel<CalendarUI>();
        if (callback)
            callback();
    });
}

void CalendarUI::RemoveListeners() { nextBtn->onClick.Remove(click_); }

void RegisterRoundStandIns() {
    UIController::RegisterScreenType<CalendarUI>();
}

}  // namespace Pellagon::Testing
