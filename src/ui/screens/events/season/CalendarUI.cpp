/*
 * Shows a calendar page that counts from a start date to an end date, then runs a callback and
 * hides the panel. Setting the properties starts two sequences, one for the delayed sound and one
 * for the page. The page sequence enters, counts, holds, leaves and finishes in End. Both are
 * killed when the panel hides, as the page's steps use this object's widgets.
 */
#include "ui/screens/events/season/CalendarUI.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/events/season/CalendarTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

using Platform::TweenShortcuts;

std::vector<std::string> MonthNames() {
    std::vector<std::string> names;
    const std::string list = UIUtil::Local(CalendarTexts::KeyMonthNames);
    std::size_t from = 0;
    // The comparison includes the size, so text after the last separator is kept even when empty,
    // and an empty list gives one empty name. For "Jan|Feb" from goes 0, 4, 8 and the loop ends
    // with two names.
    while (from <= list.size()) {
        const std::size_t to = std::min(list.find(CalendarTexts::MonthSeparator, from), list.size());
        names.push_back(list.substr(from, to - from));
        from = to + 1;
    }
    return names;
}

}  // namespace

void CalendarUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // The same node is bound twice, as the transform that is scaled and as the image that is
    // faded.
    fields.Bind("calendarRT", &CalendarUI::calendarRT)
        .Bind("calendarRT", &CalendarUI::calendarImage)
        .Bind("calendarRT/monthText", &CalendarUI::monthText)
        .Bind("calendarRT/dayText", &CalendarUI::dayText);
}

std::string CalendarUI::MonthLabel(int month) {
    const std::vector<std::string> names = MonthNames();
    // Months count from 1 and the list from 0. An empty name is treated like a missing one.
    if (month >= 1 && static_cast<std::size_t>(month) <= names.size() && !names[month - 1].empty())
        return names[month - 1];
    return Utility::SafeFormat(UIUtil::Local(CalendarTexts::KeyMonthFallback), month);
}

// Counted from the start, so that a span over more than one month end still lands on the right
// month and day.
Date CalendarUI::ShownDate(const Date& startDate, float value) {
    // From 30 June, a value of 31.5 is 1.5 past the start, rounds up to 2 and gives 2 July. The
    // exact start value gives the start date itself.
    return startDate.AddDays(static_cast<int>(std::ceil(value - static_cast<float>(startDate.Day()))));
}

void CalendarUI::OnPropertiesSet() {
    soundSeq_.Kill();
    soundSeq_ = Platform::TweenEngine::Current().NewSequence();
    soundSeq_.AppendInterval(SoundDelay).AppendCallback(
        [] { AudioManager::Instance().PlayEffect(CalendarTexts::PageSound, 1); });
    PlayCalendarAnim(properties->startDate, properties->endDate, properties->callback);
}

void CalendarUI::WhileHiding() {
    soundSeq_.Kill();
    pageSeq_.Kill();
}

void CalendarUI::ShowDate(const Date& date) {
    monthText->SetText(MonthLabel(date.Month()));
    dayText->SetText(std::to_string(date.Day()));
}

void CalendarUI::PlayCalendarAnim(const Date& startDate, const Date& endDate, std::function<void()> callback) {
    pageSeq_.Kill();
    // The cast drops part days, so an end less than a day before the start counts as 0 and logs no
    // warning.
    int days = static_cast<int>(std::chrono::duration_cast<std::chrono::days>(endDate - startDate).count());
    if (days < 0) {
        BaseDebug::LogWarning(fmt::format(CalendarTexts::EndBeforeStart, endDate.ToShortString(), startDate.ToShortString()));
        days = 0;
    }
    const float startDay = static_cast<float>(startDate.Day());
    std::vector<Platform::UI::Text*> texts = calendarRT->Object().GetComponentsInChildren<Platform::UI::Text>(true);

    pageSeq_ = Platform::TweenEngine::Current().NewSequence();
    // The previous run ends with the page enlarged or shrunk to LeaveScale and everything faded
    // out, so the starting state is set again here. The texts are at full alpha at once; only the
    // image fades in.
    pageSeq_.AppendCallback([this, startDate, texts] {
        calendarRT->Object().SetActive(true);
        calendarRT->SetLocalScale({EnterScale, EnterScale, 1});
        calendarImage->color.a = 0;
        ShowDate(startDate);
        for (Platform::UI::Text* text : texts)
            text->color.a = 1;
    });
    pageSeq_.Append(TweenShortcuts::Scale(*calendarRT, {1, 1, 1}, EnterSeconds).SetEase(Platform::Ease::OutElastic));
    pageSeq_.Insert(0, TweenShortcuts::Fade(*calendarImage, 1, EnterSeconds));
    // Shared by the getter and the setter, and kept alive by them after this method returns.
    auto count = std::make_shared<float>(startDay);
    pageSeq_.Append(Platform::TweenEngine::Current()
                        .To<float>([count] { return *count; },
                                   [this, count, startDate](float v) {
                                       *count = v;
                                       ShowDate(ShownDate(startDate, v));
                                   },
                                   startDay + static_cast<float>(days), CountSeconds)
                        .SetEase(Platform::Ease::Linear));
    pageSeq_.AppendInterval(HoldSeconds);
    // Insert takes a time from the start of the sequence, so this sum must match the steps
    // appended so far. If one is added or its length changes, the fades no longer start with the
    // leaving scale.
    const float leaveAt = EnterSeconds + CountSeconds + HoldSeconds;
    pageSeq_.Append(TweenShortcuts::Scale(*calendarRT, {LeaveScale, LeaveScale, 1}, LeaveSeconds));
    pageSeq_.Insert(leaveAt, TweenShortcuts::Fade(*calendarImage, 0, LeaveSeconds).SetEase(Platform::Ease::InOutQuint));
    for (Platform::UI::Text* text : texts)
        pageSeq_.Insert(leaveAt, TweenShortcuts::Fade(*text, 0, LeaveSeconds).SetEase(Platform::Ease::InOutQuint));
    pageSeq_.AppendCallback([this, callback = std::move(callback)] { End(callback); });
}

void CalendarUI::End(const std::function<void()>& callback) {
    calendarRT->Object().SetActive(false);
    // The callback may be empty. It runs before the panel is hidden.
    if (callback)
        callback();
    UIController::Instance().HidePanel<CalendarUI>();
}

}  // namespace Pellagon
