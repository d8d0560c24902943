#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"

namespace Pellagon::DTOs {

// The header of one team in a line-up face-off of the All-Star game screen.
struct AllStarUIScreen2TeamItemDto {
    bool IsOffense = false;  // the team bats in this face-off

    void SetData(bool isOffense) { IsOffense = isOffense; }
};

// One player cell of a face-off: its batting-order number while the team bats, its position
// while it fields.
struct AllStarUIScreen2PlayerItemDto {
    std::string Name;
    bool IsOffense = false;
    int OffenseIndex = 0;
    Sim::Position DefensePosition = Sim::Position::None;
    bool IsUser = false;
    Pellagon::ConfTeamEnum ConfTeamEnum = Pellagon::ConfTeamEnum::NONE;
    bool IsSelect = false;

    void SetData(std::string name, bool isOffense, int offenseIndex, Sim::Position defensePosition, bool isUser,
                 bool isSelect, Pellagon::ConfTeamEnum confTeamEnum) {
        SetData(std::move(name), defensePosition, isUser, confTeamEnum);
        IsOffense = isOffense;
        OffenseIndex = offenseIndex;
        IsSelect = isSelect;
    }
    void SetData(std::string name, Sim::Position defensePosition, bool isUser, Pellagon::ConfTeamEnum confTeamEnum) {
        Name = std::move(name);
        DefensePosition = defensePosition;
        IsUser = isUser;
        ConfTeamEnum = confTeamEnum;
    }
    // A new face-off for the cell: it is no longer highlighted.
    void SetData(bool isOffense, int offenseIndex) {
        IsOffense = isOffense;
        OffenseIndex = offenseIndex;
        IsSelect = false;
    }
    void Select() { IsSelect = true; }
    AllStarUIScreen2PlayerItemDto Copy() const { return *this; }
};

// One line-up face-off: each team's header and players.
class AllStarUIScreen2OneFightDto {
public:
    AllStarUIScreen2TeamItemDto Screen2TeamItemDtoAL;
    AllStarUIScreen2TeamItemDto Screen2TeamItemDtoNL;

    const std::vector<AllStarUIScreen2PlayerItemDto>& Screen2PlayerItemDtoListAL() const { return _playersAL; }
    const std::vector<AllStarUIScreen2PlayerItemDto>& Screen2PlayerItemDtoListNL() const { return _playersNL; }

    // A list given as none is kept empty.
    using PlayerList = std::vector<AllStarUIScreen2PlayerItemDto>;
    void SetData(AllStarUIScreen2TeamItemDto teamAL, std::optional<PlayerList> playersAL,
                 AllStarUIScreen2TeamItemDto teamNL, std::optional<PlayerList> playersNL) {
        Screen2TeamItemDtoAL = teamAL;
        _playersAL = std::move(playersAL).value_or(PlayerList{});
        Screen2TeamItemDtoNL = teamNL;
        _playersNL = std::move(playersNL).value_or(PlayerList{});
    }

private:
    std::vector<AllStarUIScreen2PlayerItemDto> _playersAL;
    std::vector<AllStarUIScreen2PlayerItemDto> _playersNL;
};

// A team's final score cell.
struct AllStarUIScreen3TeamItemDto {
    int Score = 0;

    void SetData(int score) { Score = score; }
};

// The MVP's fly-in.
struct AllStarUIFlyItemDto {
    ConfTeamEnum MvpTeam = ConfTeamEnum::NONE;
    std::string MvpPlayerName;
    Sim::Position MvpPlayerPosition = Sim::Position::None;
    bool IsMeMvp = false;
    bool IsWinAL = false;

    void SetData(ConfTeamEnum mvpTeam, std::string mvpPlayerName, Sim::Position mvpPlayerPosition, bool isMeMvp,
                 bool isWinAL) {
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

    const std::vector<AllStarUIScreen2OneFightDto>& Screen2OneFightDtoList() const { return _fights; }

    // A list given as none is kept empty.
    void SetDataScreen2(std::optional<std::vector<AllStarUIScreen2OneFightDto>> fights) {
        _fights = std::move(fights).value_or(std::vector<AllStarUIScreen2OneFightDto>{});
    }
    // The screen builds its face-offs itself; the player ids alone change nothing here.
    void SetDataScreen2(const std::vector<int>&, const std::vector<int>&) {}
    void SetDataScreen3(AllStarUIScreen3TeamItemDto al, AllStarUIScreen3TeamItemDto nl, AllStarUIFlyItemDto fly) {
        Screen3TeamItemDtoAL = al;
        Screen3TeamItemDtoNL = nl;
        FlyItemDto = std::move(fly);
    }

private:
    std::vector<AllStarUIScreen2OneFightDto> _fights;
};

}  // namespace Pellagon::DTOs
