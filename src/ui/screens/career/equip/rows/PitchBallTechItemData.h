#pragma once

#include <string>

#include "foundation/config/records/ConfPitchBall.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// A row of the pitch-type list: one pitch type at a level.
struct PitchBallTechItemData : MyListViewItemDataBase {
    std::string Name;
    std::string Desc;
    int Level = 0;
    std::string Code;
    int Id = 0;

    PitchBallTechItemData(const ConfPitchBall& pitch, int level)
        : Name(pitch.Name()), Desc(pitch.Desc()), Level(level), Code(pitch.Code), Id(pitch.Id) {}
};

}  // namespace Pellagon
