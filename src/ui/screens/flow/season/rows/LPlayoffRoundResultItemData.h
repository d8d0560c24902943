#pragma once

#include <optional>

#include "state/dtos/ClubScheduleItemDto.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// A pair of the playoff round, sized by how many pairs the round shows; or the title row.
struct LPlayoffRoundResultItemData : MyListViewItemDataBase {
    static constexpr int CompactFrom = 8;
    static constexpr float TallHeight = 220;
    static constexpr float CompactHeight = 110;
    static constexpr float TitleHeight = 50;

    std::optional<DTOs::ClubScheduleItemDto> Data;
    int DataTotalCount = 0;
    float ItemHeight = TitleHeight;

    LPlayoffRoundResultItemData() = default;
    LPlayoffRoundResultItemData(DTOs::ClubScheduleItemDto pair, int totalCount)
        : Data(std::move(pair)), DataTotalCount(totalCount),
          ItemHeight(totalCount < CompactFrom ? TallHeight : CompactHeight) {}

    bool IsCompact() const { return DataTotalCount >= CompactFrom; }
};

}  // namespace Pellagon
