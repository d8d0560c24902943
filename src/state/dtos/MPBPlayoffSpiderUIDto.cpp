/*
 * Fills the pairings of both bracket halves and the final from optional lists, and tells whether
 * the final has a score yet.
 */
#include "state/dtos/MPBPlayoffSpiderUIDto.h"

namespace Pellagon::DTOs {
namespace {

MPBPlayoffSpiderUIDto::Groups OrEmpty(MPBPlayoffSpiderUIDto::OptGroups groups, int count) {
    return groups ? std::move(*groups) : MPBPlayoffSpiderUIDto::FillListToCount(count);
}

}  // namespace

void MPBPlayoffSpiderUIDto::Init(std::string year, OptGroups l1s, OptGroups l2s, OptGroups l3s, OptGroups r1s,
                                 OptGroups r2s, OptGroups r3s, OptGroups m1s) {
    Year = std::move(year);
    // Each half narrows from 2 pairings over 2 to 1, and the halves meet in the single pairing of
    // m1. The counts apply only to rounds given as none.
    l1groups = OrEmpty(std::move(l1s), 2);
    l2groups = OrEmpty(std::move(l2s), 2);
    l3groups = OrEmpty(std::move(l3s), 1);
    r1groups = OrEmpty(std::move(r1s), 2);
    r2groups = OrEmpty(std::move(r2s), 2);
    r3groups = OrEmpty(std::move(r3s), 1);
    m1groups = OrEmpty(std::move(m1s), 1);
}

MPBPlayoffSpiderUIDto::Groups MPBPlayoffSpiderUIDto::FillListToCount(int count) {
    Groups groups(static_cast<std::size_t>(count));
    for (MPBPlayoffSpiderUIGroupItemDto& group : groups)
        group.SetEmpty();
    return groups;
}

bool MPBPlayoffSpiderUIDto::IsMidHasScore() const {
    // The list is empty before Init and also after an empty list was given, since only none is
    // filled up; front() must not be called on it then.
    if (m1groups.empty())
        return false;
    const MPBPlayoffSpiderUIGroupItemDto& final = m1groups.front();
    // A final at 0 to 0 gives false, one at 1 to 0 gives true.
    return final.leftData.TeamScore() > 0 || final.rightData.TeamScore() > 0;
}

}  // namespace Pellagon::DTOs
