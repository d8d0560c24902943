#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "sim/RuleChecker.h"
#include "sim/TeamGameSim.h"

namespace Pellagon {
class BattleAbility;
}

namespace Pellagon::Sim {

enum class SaveEnum { None = 0, saveOnly = 1, saveOrHold = 2 };
enum class SubReason { RP2SP = 0, Injury = 1 };

// One side of a game: its club, its active roster, the players now in the game by id, position
// and batting order, and everyone who appeared. Built complete: nine batters, a pitcher, every
// starter entered.
class Team {
public:
    // myAbility is the role's battle ability for the role's side, nullptr for the other; the
    // ability's absence reason is set when the role does not play.
    Team(ConfTeamEnum teamCode, bool dH, bool allStarGame, bool playoffs, BattleAbility* myAbility);

    ConfTeamEnum TeamCode() const { return t.teamCode; }
    bool IsDH() const { return dh; }
    void SetDH(bool value) { dh = value; }
    TeamGameSim& Club() { return t; }
    const TeamGameSim& Club() const { return t; }
    SimStat& Stat() { return t.stat; }
    const SimStat& Stat() const { return t.stat; }
    const Depth& Roster() const { return depth; }

    std::vector<PlayerPtr> GetAllPlayersInGameHistory() const;
    const PlayersInGame& GetPlayersInGameHistory() const { return playersInGameHistory; }
    const PlayersInGame& GetPlayersInGame() const { return _playersInGameDict; }
    bool HasPlayerInGame(int pid) const { return _playersInGameDict.contains(pid); }
    const PlayerInGame* GetPlayerInGame(int pid) const { return _playersInGameDict.Find(pid); }
    const PlayerInGame* GetPlayerByPosition(Position pos) const {
        const auto& slot = _playersInGameByPos[static_cast<std::size_t>(PositionIndex(pos))];
        return slot ? &*slot : nullptr;
    }
    std::vector<Position> AllPositions() const;
    PlayerPtr GetStartingPitcher() const;

    void AdvanceToNextBatter() { atBat = (atBat + 1) % 9; }
    const PlayerInGame& GetBatter() const;
    const PlayerInGame& GetOnDeck() const;
    void MoveToPreviousBatter() { atBat = atBat <= 0 ? 8 : atBat - 1; }
    int AtBat() const { return atBat; }

    static PlayerPtr GetStartingPitcher(const std::vector<PlayerPtr>& pitchers, bool allStarGame, bool playoffs);
    std::vector<AvailablePitcher> GetAvailablePitchers(int numStartingPitchers) const;
    PlayerPtr GetBestReliefPitcher(bool closerSituation) const;
    PlayerPtr GetInjuryReplacement(Position pos) const;
    void substitution(const PlayerInGame& off, const PlayerPtr& on, SubReason reason);

    int GetRun() const;
    int GetHit() const;
    int GetError() const;
    int GetInningCount() const { return t.stat.PtsQtrsCount(); }
    int GetInningPts(int inning) const;
    std::vector<int> GetInningNineScores() const { return t.stat.PtsQtrs(); }
    int GetExtraScore() const;
    int GetExtraAttempt() const;
    float GetInGamePlayersOvr() const;
    std::vector<PlayerPtr> GetRoster() const;

    PlayerPtr SelectClutchBatterInGame() const;
    PlayerPtr SelectClutchPitcherInGame() const;

    SaveEnum saveSituation = SaveEnum::None;

    // A pitcher's pitching value: stamina at his fatigue and pitch count times his Pitcher rating.
    static double PitchingValue(const PlayerGameSim& p);

private:
    Depth InitDepth(BattleAbility* myAbility);
    void GenerateStartingPlayers(const PlayerPtr& starter, const BattleAbility* myAbility);
    void PutInGame(const PlayerPtr& player, int battingOrder, Position pos);
    void RebuildIndexes();

    std::array<std::optional<PlayerInGame>, PositionSlots> _playersInGameByPos;
    PlayersInGame _playersInGameDict;
    std::array<std::optional<PlayerInGame>, 9> playersInGameByBattingOrder;
    PlayersInGame playersInGameHistory;
    int atBat = -1;
    int subIndex = -1;
    bool playoffs = false;
    Depth depth;
    bool allStarGame = false;
    bool dh = true;
    TeamGameSim t;
};

}  // namespace Pellagon::Sim
