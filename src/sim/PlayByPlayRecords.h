#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sim/Runner.h"
#include "sim/TeamStatEnum.h"

namespace Pellagon::Sim {

// The records of the play-by-play log. Each renders itself as one display line (LogText); only
// the developer views read them. Direction, speed and distance are the simulation's fixed texts.

enum class SideLogType { SideStart = 0, SideOver = 1 };
struct SideLog {
    SideLogType type{};
    int inning = 0;
    std::optional<int> t;  // batting side: 0 home, 1 away
    std::optional<int> pitcherId;
    std::string LogText() const;
};

enum class SubLogReason { Injury = 0, ReliefPitcher = 1 };
struct SubLog {
    SubLogReason reason{};
    std::optional<int> pidOff, pidOn, t;
    std::string LogText() const;
};

enum class PitchResultLogType { FoulBall = 0, Ball = 1, Strike = 2 };
struct PitchResultLog {
    PitchResultLogType type{};
    std::optional<int> balls, strikes;
    std::optional<bool> swinging;
    std::string LogText() const;
};

struct StrikeOutLog {
    BaseOccupants bases{};
    std::optional<bool> swinging;
    std::optional<int> outs;
    std::string LogText() const;
};

PELLAGON_NAMED_ENUM(PALogType, (PlateAppearance, 0), (Bunt), (Ground), (Line), (Fly))

struct HitResultLog {
    enum class Result { Unknown = 0, FlyOut = 1, ThrowOut = 2, FieldersChoice = 3, DoublePlay = 4, Hit = 5, Error = 6 };
    std::optional<int> hitterId, pidError;
    Result result{};
    FieldingChain posDefense;  // position values, in the order the fielders handled the ball
    Runners runners;
    std::optional<int> t, numBases;
    std::optional<bool> outAtNextBase;
    std::optional<int> outs;
    BaseOccupants bases{};
    // The ball that made the play, which its out phrase follows (PlateAppearance: not known).
    PALogType ball = PALogType::PlateAppearance;
    std::string_view distance;
    std::string LogText() const;
};

struct PALog {
    PALogType type{};
    std::optional<int> playerId;
    std::string_view direction, speed, distance;
    std::optional<int> fielder;  // position value of the fielder who took a ball in play
    std::string LogText() const;
};

enum class OnBaseLogType { Walk = 0, HitByPitch = 1 };
struct OnBaseLog {
    OnBaseLogType type{};
    std::optional<int> batterId;
    Runners runners;
    std::optional<int> t;
    std::optional<bool> intentional;
    std::optional<int> outs;
    BaseOccupants bases{};
    std::string LogText() const;
};

enum class PitcherErrorLogType { Balk = 0, WildPitch = 1, PassedBall = 2 };
struct PitcherErrorLog {
    PitcherErrorLogType type{};
    std::optional<int> pitcherId;
    std::optional<bool> isThrow, outAtNextBase;
    std::optional<int> outs;
    BaseOccupants bases{};
    Runners runners;
    std::optional<int> t;
    std::string LogText() const;
};

enum class StealLogType { StealStart = 0, StealEnd = 1, StealStartAll = 2 };
struct StealLog {
    StealLogType type{};
    std::optional<int> playerId;
    std::vector<int> runners;
    std::optional<int> t;
    BaseOccupants bases{};
    std::optional<int> to;
    std::optional<bool> outAtNextBase;
    std::optional<int> outs;
    std::optional<bool> isThrow, isOut;
    std::string LogText() const;
};

enum class ShootoutLogType { ShootoutStart = 0, ShootoutTeam = 1, ShootoutShot = 2, ShootoutTie = 3 };
struct ShootoutLog {
    ShootoutLogType type{};
    std::optional<int> t, hitterId, pitcherId, rounds;
    std::optional<bool> made;
    std::optional<int> att, flavor;
    std::string LogText() const;
};

// One recorded statistic.
struct EventStat {
    int t = 0;
    int pid = 0;  // 0 for the side
    TeamStatEnum s{};
    int amt = 0;
    std::string LogText() const;
};

// Any record of the log.
using LogBase = std::variant<SideLog, SubLog, PitchResultLog, StrikeOutLog, HitResultLog, PALog, OnBaseLog,
                             PitcherErrorLog, StealLog, ShootoutLog, EventStat>;

std::string LogText(const LogBase& record);

}  // namespace Pellagon::Sim
