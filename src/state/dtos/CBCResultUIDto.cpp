/*
 * Gives the points table in ranking order by sorting a copy, so the stored rows keep the order
 * they were handed over in.
 */
#include "state/dtos/CBCResultUIDto.h"

#include <algorithm>

namespace Pellagon::DTOs {

std::vector<CBCResultUIPointItemDto> CBCResultUIDto::CBCResultUIPointItemDtoList() const {
    std::vector<CBCResultUIPointItemDto> rows = _points;
    std::stable_sort(rows.begin(), rows.end(), [](const CBCResultUIPointItemDto& a, const CBCResultUIPointItemDto& b) {
        // Rows with points and net runs (4, 1), (6, -2), (4, 3) come out as (6, -2), (4, 3), (4,
        // 1).
        if (a.PointNum != b.PointNum)
            return a.PointNum > b.PointNum;
        return a.NetPointNum > b.NetPointNum;
    });
    return rows;
}

}  // namespace Pellagon::DTOs
