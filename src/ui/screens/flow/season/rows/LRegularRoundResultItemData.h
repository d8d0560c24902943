#pragma once

#include <optional>

#include "state/dtos/ClubScheduleItemDto.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// A game of a division's tab, or the tab's title row (no game, division 0).
struct LRegularRoundResultItemData : MyListViewItemDataBase {
    static constexpr float GameHeight = 80;
    static constexpr float TitleHeight = 50;

    std::optional<DTOs::ClubScheduleItemDto> Data;
    int MatchDiv = 0;
    float ItemHeight = TitleHeight;

    LRegularRoundResultItemData() = default;
    LRegularRoundResultItemData(int matchDiv, DTOs::ClubScheduleItemDto game)
        : Data(std::move(game)), MatchDiv(matchDiv), ItemHeight(GameHeight) {}
};

}  // namespace Pellagon
