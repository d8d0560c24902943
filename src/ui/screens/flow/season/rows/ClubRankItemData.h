#pragma once

#include <optional>
#include <string>

#include "state/TeamRankData.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// A club of a club standings list, with the games behind and place its builder gives; or a title
// row with its label.
struct ClubRankItemData : MyListViewItemDataBase {
    static constexpr float ClubHeight = 64;
    static constexpr float TitleHeight = 50;
    static constexpr int TitleRank = 999;

    std::optional<TeamRankData> Data;
    float GB = 0;
    int Rank = TitleRank;
    std::string Title;
    float ItemHeight = TitleHeight;

    ClubRankItemData(TeamRankData club, float gb, int rank);
    explicit ClubRankItemData(std::string title) : Title(std::move(title)) {}

    bool IsMe() const;
};

}  // namespace Pellagon
