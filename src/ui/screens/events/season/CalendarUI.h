#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Date.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The page between a round's start and its end; the callback runs as the page leaves.
class CalendarUIProperties : public UIFramework::PanelProperties {
public:
    Date startDate;
    Date endDate;
    std::function<void()> callback;

    CalendarUIProperties() = default;
    CalendarUIProperties(Date startDate, Date endDate, std::function<void()> callback)
        : startDate(startDate), endDate(endDate), callback(std::move(callback)) {}
};

// A tear-off sheet that counts the days from the start to the end, grows, fades and closes
// itself, then runs what it was given. It takes no input.
class CalendarUI : public UIFramework::APanelController<CalendarUIProperties> {
public:
    static constexpr float SoundDelay = 0.25f;
    static constexpr float EnterSeconds = 0.66f;
    static constexpr float CountSeconds = 0.4f;
    static constexpr float HoldSeconds = 0.4f;
    static constexpr float LeaveSeconds = 0.5f;
    static constexpr float EnterScale = 0.5f;
    static constexpr float LeaveScale = 2.0f;
    // When the page has left and its callback runs.
    static constexpr float EndsAt = EnterSeconds + CountSeconds + HoldSeconds + LeaveSeconds;

    Platform::UI::RectTransform* calendarRT = nullptr;
    Platform::UI::Image* calendarImage = nullptr;
    Platform::UI::Text* monthText = nullptr;
    Platform::UI::Text* dayText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void PlayCalendarAnim(const Date& startDate, const Date& endDate, std::function<void()> callback);
    // The label of month m (1 to 12): its localised name, else the fallback format with m.
    static std::string MonthLabel(int month);
    // The date the sheet shows at count value v: the start plus the days counted so far.
    static Date ShownDate(const Date& startDate, float value);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override {}
    void RemoveListeners() override {}
    void WhileHiding() override;

private:
    void ShowDate(const Date& date);
    void End(const std::function<void()>& callback);

    Platform::Sequence soundSeq_;
    Platform::Sequence pageSeq_;
};

}  // namespace Pellagon
