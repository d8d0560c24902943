#pragma once

#include <optional>
#include <utility>

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfSchedule.h"
#include "state/Date.h"
#include "state/dtos/ClubScheduleItemDto.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// A game of the schedule list, or the title row of its game day (no game).
struct MoreScheduleItemData : MyListViewItemDataBase {
    static constexpr float GameHeight = 64;
    static constexpr float TitleHeight = 50;

    std::optional<DTOs::ClubScheduleItemDto> Data;
    Pellagon::Date Date;
    int DateScheduleId = 0;
    float ItemHeight = TitleHeight;

    MoreScheduleItemData() = default;
    explicit MoreScheduleItemData(DTOs::ClubScheduleItemDto game)
        : Data(std::move(game)), Date(Data->Date), DateScheduleId(Data->ScheduleId), ItemHeight(GameHeight) {}
    static MoreScheduleItemData Title(const Pellagon::Date& date, int scheduleId) {
        MoreScheduleItemData title;
        title.Date = date;
        title.DateScheduleId = scheduleId;
        return title;
    }

    bool IsTitle() const { return !Data.has_value(); }
    // The day's schedule row; none for id 0.
    ConfRow<ConfSchedule> DateConfSchedule() const;
};

}  // namespace Pellagon
