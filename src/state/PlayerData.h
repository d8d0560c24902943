#pragma once

#include <memory>
#include <optional>
#include <string>

#include "state/Date.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// One player's line in one game of the player's club: a pitcher's or a batter's figures (the
// other group stays 0), the rating and the marks of the game.
class PlayerData {
public:
    static constexpr int PitcherLine = 1;  // PlayerType values
    static constexpr int BatterLine = 2;

    int playerId = 0;  // a configured player id, or the role's id
    int teamCode = 0;
    int posInMatch = 0;
    int timeOnCourt = 0;
    float RateScore = 0;
    std::optional<std::string> IPpit;  // innings pitched as text; none for a batter
    int Hpit = 0;
    int Rpit = 0;
    float ERpit = 0;
    int BBpit = 0;
    int Kpit = 0;
    int Hbat = 0;
    int BBbat = 0;
    int Rbat = 0;
    int RBIbat = 0;
    int HRbat = 0;
    int Kbat = 0;
    int PlayerType = 0;  // PitcherLine, BatterLine, or 0 not filled
    bool IsMvp = false;
    bool IsStarter = false;
    bool IsPWin = false;
    Date LastMatchDate;

    // A new line of the player in the game; the primary position is not kept.
    static std::shared_ptr<PlayerData> Create(int pid, int teamCode, int playingPos, int primaryPosition, bool isMvp,
                                              bool isStarter);
    // A pitcher's figures of the game, ip as the rules write innings (GameUtil::Outs2IpFormat).
    void SetPitcher(std::string ip, int h, int r, float er, int bb, int k, float rateScore, bool isPWin,
                    const Date& matchDate);
    void SetBatter(int h, int bb, int r, int rbi, int hr, int k, float rateScore, const Date& matchDate);
    void UpdatePitcherData(std::string ip, int h, int r);

    // Shoot-out events of a clutch duel, added to the line of the game it settled.
    void AddShootoutPitcherIp();  // one more whole inning pitched; an unreadable text is logged and kept
    void AddShootoutBatterRun() { ++Rbat; }
    void AddShootoutOneHit() { ++Hbat; }
    void AddShootoutBatterHomeRun() { ++HRbat; }
    void AddShootoutOnePitcherHitted() { ++Hpit; }
    void AddShootoutPitcherRunned() { ++Rpit; }
};

// Keys 5 to 9 and 11 are reserved slots that nothing fills. They stay, written as nil, so that the
// figures after them keep their keys.
SAVE_KEYS(PlayerData,
    KEY(0, playerId),
    KEY(1, teamCode),
    KEY(2, posInMatch),
    KEY(3, timeOnCourt),
    KEY(4, RateScore),
    RETIRED(5), RETIRED(6), RETIRED(7), RETIRED(8), RETIRED(9),  // reserved
    KEY(10, IPpit),
    RETIRED(11),  // reserved
    KEY(12, Hpit),
    KEY(13, Rpit),
    KEY(14, ERpit),
    KEY(15, BBpit),
    KEY(16, Kpit),
    KEY(17, Hbat),
    KEY(18, BBbat),
    KEY(19, Rbat),
    KEY(20, RBIbat),
    KEY(21, HRbat),
    KEY(22, Kbat),
    KEY(23, PlayerType),
    KEY(24, IsMvp),
    KEY(25, IsStarter),
    KEY(26, IsPWin),
    KEY(27, LastMatchDate));

}  // namespace Pellagon
