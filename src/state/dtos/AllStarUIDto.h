#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"

namespace Pellagon::DTOs {

// The header of one team in a line-up face-off.
struct AllStarUIScreen2TeamItemDto {
    bool IsOffense = false;  // the team bats in this face-off

    void SetData(bool isOffense) { IsOffense = isOffense; }
};

// One player of a line-up face-off. Copies are independent cells.
struct AllStarUIScreen2PlayerItemDto {
    std::string Name;
    bool IsOffense = false;
    int OffenseIndex = 0;  // batting-order number, shown while the team bats
    Sim::Position DefensePosition{};
    bool IsUser = false;
    Pellagon::ConfTeamEnum ConfTeamEnum{};
    bool IsSelect = false;

    void SetData(std::string name, bool isOffense, int offenseIndex, Sim::Position defensePosition, bool isUser,
                 bool isSelect, Pellagon::ConfTeamEnum confTeamEnum) {
        Name = std::move(name);
        IsOffense = isOffense;
        OffenseIndex = offenseIndex;
        DefensePosition = defensePosition;
        IsUser = isUser;
        IsSelect = isSelect;
        ConfTeamEnum = confTeamEnum;
    }
    void SetData(std::string name, Sim::Position defensePosition, bool isUser, Pellagon::ConfTeamEnum confTeamEnum) {
        Name = std::move(name);
        DefensePosition = defensePosition;
        IsUser = isUser;
        ConfTeamEnum = confTeamEnum;
    }
    // A new face-off starts without a highlighted cell.
    void SetData(bool isOffense, int offenseIndex) {
        IsOffense = isOffense;
        OffenseIndex = offenseIndex;
        IsSelect = false;
    }
    void Select() { IsSelect = true; }
    AllStarUIScreen2PlayerItemDto Copy() const { return *this; }
};

// One line-up face-off: each team's header and players.
struct AllStarUIScreen2OneFightDto {
    AllStarUIScreen2TeamItemDto Screen2TeamItemDtoAL;
    std::vector<AllStarUIScreen2PlayerItemDto> Screen2PlayerItemDtoListAL;
    AllStarUIScreen2TeamItemDto Screen2TeamItemDtoNL;
    std::vector<AllStarUIScreen2PlayerItemDto> Screen2PlayerItemDtoListNL;

    void SetData(AllStarUIScreen2TeamItemDto teamAL, std::vector<AllStarUIScreen2PlayerItemDto> playersAL,
                 AllStarUIScreen2TeamItemDto teamNL, std::vector<AllStarUIScreen2PlayerItemDto> playersNL) {
        Screen2TeamItemDtoAL = teamAL;
        Screen2PlayerItemDtoListAL = std::move(playersAL);
        Screen2TeamItemDtoNL = teamNL;
        Screen2PlayerItemDtoListNL = std::move(playersNL);
    }
};

// One team's final score.
struct AllStarUIScreen3TeamItemDto {
    int Score = 0;

    void SetData(int score) { Score = score; }
};

// The game's MVP flying in.
struct AllStarUIFlyItemDto {
    Pellagon::ConfTeamEnum MvpTeam{};
    std::string MvpPlayerName;
    Sim::Position MvpPlayerPosition{};
    bool IsMeMvp = false;
    bool IsWinAL = false;

    void SetData(Pellagon::ConfTeamEnum mvpTeam, std::string mvpPlayerName, Sim::Position mvpPlayerPosition,
                 bool isMeMvp, bool isWinAL) {
        MvpTeam = mvpTeam;
        MvpPlayerName = std::move(mvpPlayerName);
        MvpPlayerPosition = mvpPlayerPosition;
        IsMeMvp = isMeMvp;
        IsWinAL = isWinAL;
    }
};

// The All-Star game screen: the face-offs of its second page, the final cells and the MVP of its third.
class AllStarUIDto {
public:
    std::optional<AllStarUIScreen3TeamItemDto> Screen3TeamItemDtoAL;
    std::optional<AllStarUIScreen3TeamItemDto> Screen3TeamItemDtoNL;
    std::optional<AllStarUIFlyItemDto> FlyItemDto;

    const std::vector<AllStarUIScreen2OneFightDto>& Screen2OneFightDtoList() const { return screen2OneFightDtoList_; }

    void SetDataScreen2(std::vector<AllStarUIScreen2OneFightDto> fights) { screen2OneFightDtoList_ = std::move(fights); }
    void SetDataScreen3(AllStarUIScreen3TeamItemDto al, AllStarUIScreen3TeamItemDto nl, AllStarUIFlyItemDto fly) {
        Screen3TeamItemDtoAL = al;
        Screen3TeamItemDtoNL = nl;
        FlyItemDto = std::move(fly);
    }

private:
    std::vector<AllStarUIScreen2OneFightDto> screen2OneFightDtoList_;
};

}  // namespace Pellagon::DTOs
