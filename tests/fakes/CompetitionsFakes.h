#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "competitions/CompetitionsPorts.h"

// Doubles of the competitions' ports (the managers' are in ManagerFakes.h).
namespace Pellagon::Testing {

// The main-screen messages as the career keeps them: a kind exists once it was made.
class FakeMatchMessages : public IMatchMessages {
public:
    std::vector<ConfMainMsgTypeEnum> made;
    int battleMessages = 0;
    int luckyBallMessages = 0;
    bool ExistMsgType(ConfMainMsgTypeEnum type) override { return Count(type) > 0; }
    void CreateInjuryMessage(int) override { made.push_back(ConfMainMsgTypeEnum::MSG_INJURY); }
    void CreateFatigueMessage(bool) override { made.push_back(ConfMainMsgTypeEnum::MSG_FATIGUE); }
    void TryCreateBattleMessage(const Data::BattleData&) override { ++battleMessages; }
    void CreateLuckyBallMessage(int) override { ++luckyBallMessages; }
    void CreateNationalMessage(int value) override { nationalMessages.push_back(value); }
    std::vector<int> nationalMessages;
    void CreatePlayoffEliminatedMessage(int round) override { eliminatedRounds.push_back(round); }
    std::vector<int> eliminatedRounds;
    int Count(ConfMainMsgTypeEnum type) const { return static_cast<int>(std::count(made.begin(), made.end(), type)); }
};

// Records the rating and goals a game leaves in the contract.
class FakeContractGoals : public IContractGoals {
public:
    std::vector<float> rates;
    std::vector<std::pair<ConfPersonalGoalTypeEnum, int>> goals;
    void UpdateRateScore(float score) override { rates.push_back(score); }
    void UpdateGoalProgress(ConfPersonalGoalTypeEnum goal, int n) override { goals.emplace_back(goal, n); }
};

// Records the account's win history, club by club.
class FakeWinHistory : public ITeamWinHistory {
public:
    std::vector<std::tuple<ConfMatchEnum, int, ConfTeamEnum, bool>> updates;
    void UpdateTeamWinDataByYear(ConfMatchEnum matchId, int year, ConfTeamEnum club, bool won) override {
        updates.emplace_back(matchId, year, club, won);
    }
};

// The season titles' holders: the kings it was given, and each league and year asked for.
class FakeSeasonKings : public ISeasonKings {
public:
    std::vector<AwardPlayer> kings;
    std::vector<std::pair<int, ConfMatchEnum>> asked;
    std::vector<AwardPlayer> MakeAllKingPlayers(int year, ConfMatchEnum league) override {
        asked.emplace_back(year, league);
        return kings;
    }
};

}  // namespace Pellagon::Testing
