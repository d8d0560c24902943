/*
 * Carries the box score of one game: the teams and kind of match, the player lines of both sides,
 * the scores by inning and the totals. The constructor takes the match and its teams, and the
 * setters fill in the rest in any order, each returning the same object. The values are stored as
 * given, and nothing here adds up or compares them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"

namespace Pellagon::DTOs {

// One line-score cell, or the away and home values of a total; a negative value shows a placeholder.
struct AwayHomeValue {
    int Inning = 0;
    int Away = 0;
    int Home = 0;

    // Leaves Inning at 0, which suits a total that belongs to no single inning.
    AwayHomeValue(int away, int home) : Away(away), Home(home) {}
    // The inning comes first: (3, 1, 0) is inning 3 with 1 for the away side and 0 for the home
    // side. Leaving it out silently selects the constructor for totals.
    AwayHomeValue(int inning, int away, int home) : Inning(inning), Away(away), Home(home) {}
};

struct PitcherScoreDTO {
    std::string IP;  // innings pitched as shown
    int H = 0;
    int R = 0;
    float ER = 0;
    int BB = 0;
    int K = 0;
    bool IsPW = false;

    PitcherScoreDTO(std::string ip, int h, int r, float er, int bb, int k, bool isPW)
        : IP(std::move(ip)), H(h), R(r), ER(er), BB(bb), K(k), IsPW(isPW) {}
};

struct BatterScoreDTO {
    int H = 0;
    int BB = 0;
    int R = 0;
    int RBI = 0;
    int HR = 0;
    int K = 0;

    BatterScoreDTO(int h, int bb, int r, int rbi, int hr, int k) : H(h), BB(bb), R(r), RBI(rbi), HR(hr), K(k) {}
};

// A player line of a box score.
struct MatchPlayerDTO {
    int PlayerId = 0;
    std::string PlayerName;
    Sim::Position Pos{};
    bool IsStarter = false;
    int Ovrall = 0;
    float RateScore = 0;
    bool IsMvp = false;
    // No value means the player has no batting line, which differs from a line of zeros. The
    // pitching line below works the same way, and nothing stops a player from having both.
    std::optional<BatterScoreDTO> BatterScore;
    std::optional<PitcherScoreDTO> PitcherScore;
};

// A complete box score, filled through chained setters.
class MatchInfoDTO {
public:
    ConfTeamEnum AwayTeamId{};
    ConfTeamEnum HomeTeamId{};
    ConfMatchEnum MatchEnum{};
    std::vector<MatchPlayerDTO> HomePlayers;
    std::vector<MatchPlayerDTO> AwayPlayers;
    int HomeScore = 0;
    int AwayScore = 0;
    std::vector<AwayHomeValue> InningsScoreList;
    // The type has no default constructor, so the totals need start values. They begin at 0, which
    // is shown as a number and not as the placeholder of a negative value.
    AwayHomeValue R{0, 0};
    AwayHomeValue H{0, 0};
    AwayHomeValue E{0, 0};

    MatchInfoDTO(ConfMatchEnum matchEnum, ConfTeamEnum awayTeamId, ConfTeamEnum homeTeamId)
        : AwayTeamId(awayTeamId), HomeTeamId(homeTeamId), MatchEnum(matchEnum) {}

    MatchInfoDTO& SetHomePlayers(std::vector<MatchPlayerDTO> players) {
        HomePlayers = std::move(players);
        // This is a reference to the object itself, so a chain that starts on a temporary has to
        // be copied or moved into a variable; a reference bound to its result would dangle.
        return *this;
    }
    MatchInfoDTO& SetAwayPlayers(std::vector<MatchPlayerDTO> players) {
        AwayPlayers = std::move(players);
        return *this;
    }
    // Sets only the two final scores. The inning list and the totals have their own setters, so
    // the caller has to pass values that agree.
    MatchInfoDTO& SetTeamScores(int awayScore, int homeScore) {
        AwayScore = awayScore;
        HomeScore = homeScore;
        return *this;
    }
    // Keeps a copy: the caller's list may go on changing.
    MatchInfoDTO& SetInningsScore(const std::vector<AwayHomeValue>& innings) {
        InningsScoreList = innings;
        return *this;
    }
    MatchInfoDTO& SetR(int away, int home) {
        R = AwayHomeValue(away, home);
        return *this;
    }
    MatchInfoDTO& SetH(int away, int home) {
        H = AwayHomeValue(away, home);
        return *this;
    }
    MatchInfoDTO& SetE(int away, int home) {
        E = AwayHomeValue(away, home);
        return *this;
    }
};

}  // namespace Pellagon::DTOs
