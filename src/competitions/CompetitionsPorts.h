#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/core/Port.h"
#include "state/Date.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/AwardPlayer.h"
#include "state/MatchBase.h"
#include "state/MatchStage.h"
#include "state/MatchSchedule.h"
#include "state/NationalMatch.h"
#include "state/PlayoffMatch.h"
#include "state/TeamVs.h"
#include "state/TeamVsScore.h"

// The doors of the competitions to the layers above them: the career logic's managers and the
// messages a game leaves. The executable's wiring fills every port at start-up; tests fill them
// with the doubles of tests/fakes.
namespace Pellagon {

namespace Data {
class BattleData;
}
namespace Sim {
class GameSim;
}

// The season flow of the career logic as the match day meets it: the ends of a season and of its
// first half, and the role's competitions (the career's season manager).
class ISeasonFlow {
public:
    virtual ~ISeasonFlow() = default;
    virtual void SeasonEnd(std::shared_ptr<MatchBase> match, ConfMatchEnum matchId, MatchStage stage,
                           int matchDivision, Date date) = 0;
    virtual void SeasonHalfEnd(ConfMatchEnum matchId, int matchDivision, Date date) = 0;
    // The first of the role's competitions of that id in that division; nullptr when none.
    virtual std::shared_ptr<MatchBase> GetMatchByDivision(ConfMatchEnum matchId, ConfDivisionEnum div) = 0;
    // Before any game of the day: every running playoff whose schedules have all ended goes
    // through its season end, also one that ended away from the match day.
    virtual void EndFinishedPlayoffs(const Date& today) = 0;
};

// The main-screen messages a game leaves (the career's message manager and factory).
class IMatchMessages {
public:
    virtual ~IMatchMessages() = default;
    // A message of the kind exists that is not handled yet.
    virtual bool ExistMsgType(ConfMainMsgTypeEnum type) = 0;
    // 1 for an injury, 0 for a recovery.
    virtual void CreateInjuryMessage(int injuryOrRecover) = 0;
    virtual void CreateFatigueMessage(bool isFatigued) = 0;
    // The message of a game the role took part in, when the day's record calls for one.
    virtual void TryCreateBattleMessage(const Data::BattleData& battleData) = 0;
    // The cheer item has run out.
    virtual void CreateLuckyBallMessage(int count) = 0;
    // 0 when the role joins its national team, 100 when that team wins a tournament.
    virtual void CreateNationalMessage(int value) = 0;
    // The role's club went out of the playoff in that round (1 or more).
    virtual void CreatePlayoffEliminatedMessage(int round) = 0;
};

// The holders of a league's season titles (the award manager), shown with the playoff's champion.
class ISeasonKings {
public:
    virtual ~ISeasonKings() = default;
    virtual std::vector<AwardPlayer> MakeAllKingPlayers(int year, ConfMatchEnum league) = 0;
};

// What a game of the role leaves in its contract: the rating and the goals (the contract manager).
class IContractGoals {
public:
    virtual ~IContractGoals() = default;
    virtual void UpdateRateScore(float score) = 0;
    virtual void UpdateGoalProgress(ConfPersonalGoalTypeEnum goalType, int addCount) = 0;
};

// The account's record of the clubs' wins and losses by year (the game manager).
class ITeamWinHistory {
public:
    virtual ~ITeamWinHistory() = default;
    virtual void UpdateTeamWinDataByYear(ConfMatchEnum matchId, int year, ConfTeamEnum teamCode, bool won) = 0;
};

namespace CompetitionsPorts {

inline constexpr std::string_view Layer = "competitions";

inline Port<ISeasonFlow> SeasonMgr{Layer, "SeasonMgr"};
inline Port<IMatchMessages> Messages{Layer, "Messages"};
inline Port<IContractGoals> ContractGoals{Layer, "ContractGoals"};
inline Port<ITeamWinHistory> WinHistory{Layer, "WinHistory"};
inline Port<ISeasonKings> SeasonKings{Layer, "SeasonKings"};

}  // namespace CompetitionsPorts
}  // namespace Pellagon
