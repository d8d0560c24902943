/*
 * Turns configured timeline rows into season dates, reading the role's league and today's date
 * through FastLink. The opening-day checks compare month and day only, so they hold in any year.
 */
#include "state/rules/SeasonUtil.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEvent.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

// An event without a timeline row makes the check false rather than an error.
bool IsDayOf(ConfEventTypeEnum eventType, const Date& today) {
    ConfRow<ConfTimeline> timeline = GameUtil::GetTimelineByEvent(eventType);
    return timeline && today.SameMonthDay(timeline->Month, timeline->Day);
}

}  // namespace

Date SeasonUtil::GetSeasonMatchStartDate(MatchStage state) {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        throw std::logic_error("SeasonUtil: no role is loaded");
    ConfigManger& config = ConfigManger::Instance();
    ConfRow<ConfEvent> event =
        config.GetEventByMatchAndType(ConfEventTypeEnum::LeagueStart, EnumValue(summary->leagueLevel), static_cast<int>(state));
    // A missing event leaves the timeline null too, so both gaps end in the one throw below.
    ConfRow<ConfTimeline> timeline = event ? config.GetTimelineByEventId(event->Id) : nullptr;
    if (!timeline)
        throw std::runtime_error(fmt::format("SeasonUtil: the timeline has no start of league {} stage {}",
                                             EnumToString(summary->leagueLevel), static_cast<int>(state)));
    // The year is always today's: asked in November for a stage that starts in March, this gives
    // the March already past.
    return Date(FastLink::Today().Year(), timeline->Month, timeline->Day);
}

bool SeasonUtil::IsOpeningDay(const Date& today) { return IsDayOf(ConfEventTypeEnum::OpeningDay, today); }

bool SeasonUtil::IsOpendingDayReward(const Date& today) { return IsDayOf(ConfEventTypeEnum::OpeningDayReward, today); }

}  // namespace Pellagon
