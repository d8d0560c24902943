/*
 * Holds what the tournament's result screen shows: the points table, the game days of the group
 * stage and a final that may be absent. One SetData call on the screen object replaces all of it,
 * so nothing of an earlier year stays behind. The game days and the final are public fields, while
 * the points rows are private and can be read only through a getter that ranks them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"
#include "state/StateTexts.h"

namespace Pellagon::DTOs {

// A row of the tournament's points table.
struct CBCResultUIPointItemDto {
    // The field has the same name as its type, so the type must be written with its namespace
    // inside this struct.
    Pellagon::ConfTeamEnum ConfTeamEnum{};
    int WinNum = 0;
    int LoseNum = 0;
    int NetPointNum = 0;  // runs scored minus runs allowed
    int PointNum = 0;
    bool IsUser = false;

    void SetData(Pellagon::ConfTeamEnum confTeamEnum, int winNum, int loseNum, int netPointNum, int pointNum,
                 bool isUser) {
        ConfTeamEnum = confTeamEnum;
        WinNum = winNum;
        LoseNum = loseNum;
        NetPointNum = netPointNum;
        PointNum = pointNum;
        IsUser = isUser;
    }
};

// One game of the tournament.
struct CBCResultUIScheduleItemDto {
    bool HasScoreData = false;
    ConfTeamEnum AwayTeam{};
    int AwayNum = 0;
    bool AwayIsUser = false;
    ConfTeamEnum HomeTeam{};
    int HomeNum = 0;
    bool HomeIsUser = false;

    // Compares the two numbers only and does not look at HasScoreData. A tie, and so also the 0 to
    // 0 of a game without scores, makes both this and IsHomeWin false.
    bool IsAwayWin() const { return AwayNum > HomeNum; }
    bool IsHomeWin() const { return HomeNum > AwayNum; }

    void SetData(bool hasScoreData, ConfTeamEnum awayTeam, int awayNum, bool awayIsUser, ConfTeamEnum homeTeam,
                 int homeNum, bool homeIsUser) {
        HasScoreData = hasScoreData;
        AwayTeam = awayTeam;
        AwayNum = awayNum;
        AwayIsUser = awayIsUser;
        HomeTeam = homeTeam;
        HomeNum = homeNum;
        HomeIsUser = homeIsUser;
    }
};

// One game day of the group stage: two games.
struct CBCResultUIScheduleLineItemDto {
    Pellagon::Date Date;
    CBCResultUIScheduleItemDto CBCResultUIScheduleItemDtoLeft;
    CBCResultUIScheduleItemDto CBCResultUIScheduleItemDtoRight;

    // One game with scores is enough: a day whose left game has them and whose right game does not
    // gives true.
    bool HasScoreData() const {
        return CBCResultUIScheduleItemDtoLeft.HasScoreData || CBCResultUIScheduleItemDtoRight.HasScoreData;
    }
    void SetData(const Pellagon::Date& date, CBCResultUIScheduleItemDto left, CBCResultUIScheduleItemDto right) {
        Date = date;
        CBCResultUIScheduleItemDtoLeft = left;
        CBCResultUIScheduleItemDtoRight = right;
    }
};

// The continental tournament's result screen.
class CBCResultUIDto {
public:
    std::string Year{StateTexts::DtoDefaultYear};
    std::vector<CBCResultUIScheduleLineItemDto> CBCResultUIScheduleLineItemDtoList;
    // No value means there is no final to show, which differs from a final that is present with
    // HasScoreData false.
    std::optional<CBCResultUIScheduleItemDto> FinalMatchData;
    Pellagon::Date FinalMatchDate;

    // A new list on every read: most points first, then most net runs; equal rows keep their order.
    std::vector<CBCResultUIPointItemDto> CBCResultUIPointItemDtoList() const;

    void SetData(std::string year, std::vector<CBCResultUIPointItemDto> points,
                 std::vector<CBCResultUIScheduleLineItemDto> lines, std::optional<CBCResultUIScheduleItemDto> finalMatch,
                 const Pellagon::Date& finalMatchDate) {
        Year = std::move(year);
        _points = std::move(points);
        CBCResultUIScheduleLineItemDtoList = std::move(lines);
        FinalMatchData = finalMatch;
        FinalMatchDate = finalMatchDate;
    }

private:
    // Kept in the order given, which decides between rows equal in both points and net runs.
    std::vector<CBCResultUIPointItemDto> _points;
};

}  // namespace Pellagon::DTOs
