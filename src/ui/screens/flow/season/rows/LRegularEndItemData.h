#pragma once

#include <optional>
#include <string>

#include "state/TeamRankData.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// What the rows of the regular season's end share: a club, or none in a title row.
struct LRegularEndItemDataBase : MyListViewItemDataBase {
    static constexpr float ClubHeight = 80;
    static constexpr float TitleHeight = 50;

    std::optional<TeamRankData> Data;
    float ItemHeight = TitleHeight;

    bool IsTitle() const { return !Data.has_value(); }
    bool IsMe() const;

protected:
    LRegularEndItemDataBase() = default;
    explicit LRegularEndItemDataBase(TeamRankData club) : Data(club), ItemHeight(ClubHeight) {}
};

// A division's title row (its id and name) or one of its first clubs with its games behind.
struct LRegularEndCLBItemData : LRegularEndItemDataBase {
    float GB = 0;
    std::string Title;
    int ConfDivisionEnum = -1;

    LRegularEndCLBItemData(TeamRankData club, float gb);
    LRegularEndCLBItemData(int division, std::string name) : Title(std::move(name)), ConfDivisionEnum(division) {}
};

// A division's title row or one of its first four clubs with its seed.
struct LRegularEndMPBItemData : LRegularEndItemDataBase {
    int Seed = 0;
    std::string Title;
    int ConfDivisionEnum = -1;

    LRegularEndMPBItemData(TeamRankData club, int seed);
    LRegularEndMPBItemData(int division, std::string name) : Title(std::move(name)), ConfDivisionEnum(division) {}
};

// The division's title row, or a club with its games behind and whether it qualified in a half.
struct LRegularEndMiPBItemData : LRegularEndItemDataBase {
    float GB = 0;
    bool IsPQ = false;

    LRegularEndMiPBItemData() = default;
    LRegularEndMiPBItemData(TeamRankData club, float gb, bool isPQ)
        : LRegularEndItemDataBase(club), GB(gb), IsPQ(isPQ) {}
};

}  // namespace Pellagon
