#pragma once

#include <optional>
#include <string>

#include "state/TeamRankData.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// A club of the standings with its place and games behind in its group or division, and its
// place at the last showing; or a title row.
struct LRegularRoundRankItemData : MyListViewItemDataBase {
    static constexpr float ClubHeight = 80;
    static constexpr float TitleHeight = 50;
    static constexpr int TitleRank = 999;

    std::optional<TeamRankData> Data;
    float GB = 0;
    int Rank = TitleRank;
    int OldRank = TitleRank;
    std::string Title;
    float ItemHeight = TitleHeight;

    LRegularRoundRankItemData(TeamRankData club, float gb, int rank, int oldRank);
    explicit LRegularRoundRankItemData(std::string title) : Title(std::move(title)) {}

    // The row is the role's club's.
    bool IsMe() const;
};

}  // namespace Pellagon
