#include "sim/PlayByPlayLogger.h"

namespace Pellagon::Sim {

namespace {

// An inning adds a few hundred records; growing from that size avoids most reallocations.
constexpr std::size_t TypicalInningRecords = 256;

}  // namespace

std::vector<LogBase>& PlayByPlayLogger::Events(int inning) {
    if (last.events == nullptr || inning != last.inning) {
        last.events = &_eventsDict[inning];  // map nodes stay put, so the pointer stays valid
        last.inning = inning;
        if (last.events->capacity() == 0)
            last.events->reserve(TypicalInningRecords);
    }
    return *last.events;
}

void PlayByPlayLogger::AddEvent(int inning, LogBase record) { Events(inning).push_back(std::move(record)); }

template <typename T>
T& PlayByPlayLogger::Add(int inning, T record) {
    auto& list = Events(inning);
    list.emplace_back(std::move(record));
    return std::get<T>(list.back());
}

const std::vector<LogBase>& PlayByPlayLogger::GetEvents(int inning) const {
    static const std::vector<LogBase> empty;
    auto it = _eventsDict.find(inning);
    return it == _eventsDict.end() ? empty : it->second;
}

std::vector<LogBase> PlayByPlayLogger::AllLogEvents() const {
    std::vector<LogBase> all;
    all.reserve(Count());
    for (const auto& [inning, records] : _eventsDict)
        all.insert(all.end(), records.begin(), records.end());
    return all;
}

std::size_t PlayByPlayLogger::Count() const {
    std::size_t count = 0;
    for (const auto& [inning, records] : _eventsDict)
        count += records.size();
    return count;
}

void PlayByPlayLogger::LogStat(int inning, int t, int pid, TeamStatEnum s, int amt) {
    Add(inning, EventStat{t, pid, s, amt});
}

SideLog& PlayByPlayLogger::CreateSideLog(SideLogType type, int inning, std::optional<int> team,
                                         std::optional<int> pitcherId) {
    return Add(inning, SideLog{type, inning, team, pitcherId});
}

SubLog& PlayByPlayLogger::CreateSubLog(int inning, SubLogReason reason, int team, int pidOff, int pidOn) {
    return Add(inning, SubLog{reason, pidOff, pidOn, team});
}

PitchResultLog& PlayByPlayLogger::CreatePitchResultLog(int inning, PitchResultLogType type, int balls, int strikes,
                                                       std::optional<bool> swinging) {
    return Add(inning, PitchResultLog{type, balls, strikes, swinging});
}

StrikeOutLog& PlayByPlayLogger::CreateStrikeOutLog(int inning, bool swinging, int outs, const BaseOccupants& bases) {
    return Add(inning, StrikeOutLog{bases, swinging, outs});
}

HitResultLog& PlayByPlayLogger::CreateHitResultLog(int inning, HitResultLog::Result result, int hitterId,
                                                   std::optional<int> pidIfNotHit, std::vector<int> posDefense,
                                                   std::vector<Runner> runners, int team, int numBases,
                                                   std::optional<bool> outAtNextBase, int outs,
                                                   const BaseOccupants& bases) {
    HitResultLog record;
    record.hitterId = hitterId;
    record.pidError = pidIfNotHit;
    record.result = result;
    record.posDefense = std::move(posDefense);
    record.runners = std::move(runners);
    record.t = team;
    record.numBases = numBases;
    record.outAtNextBase = outAtNextBase;
    record.outs = outs;
    record.bases = bases;
    return Add(inning, std::move(record));
}

PALog& PlayByPlayLogger::CreatePALog(int inning, PALogType type, int playerId, HittedBallDirect direction,
                                     HittedBallSpeedType speed, std::string_view distance) {
    return Add(inning, PALog{type, playerId, EnumTryName(direction).value_or(""), EnumTryName(speed).value_or(""),
                             distance});
}

PALog& PlayByPlayLogger::CreatePALog(int inning, PALogType type, int batterPid) {
    return Add(inning, PALog{type, batterPid, {}, {}, {}});
}

OnBaseLog& PlayByPlayLogger::CreateOnBaseLog(int inning, OnBaseLogType type, int batterId,
                                             std::vector<Runner> runners, int team, int outs,
                                             const BaseOccupants& bases, bool intentional) {
    return Add(inning, OnBaseLog{type, batterId, std::move(runners), team, intentional, outs, bases});
}

PitcherErrorLog& PlayByPlayLogger::CreatePitcherErrorLog(int inning, PitcherErrorLogType type, int pitcherId,
                                                         std::vector<Runner> runners, int team, int outs,
                                                         const BaseOccupants& bases) {
    PitcherErrorLog record;
    record.type = type;
    record.pitcherId = pitcherId;
    record.runners = std::move(runners);
    record.t = team;
    record.outs = outs;
    record.bases = bases;
    return Add(inning, std::move(record));
}

StealLog& PlayByPlayLogger::CreateStealLog(int inning, StealLogType type, std::optional<int> playerId,
                                           std::optional<int> to, std::optional<bool> isOut,
                                           std::optional<bool> isThrow, std::optional<bool> outAtNextBase,
                                           std::optional<int> outs, const BaseOccupants& bases) {
    StealLog record;
    record.type = type;
    record.playerId = playerId;
    record.to = to;
    record.isOut = isOut;
    record.isThrow = isThrow;
    record.outAtNextBase = outAtNextBase;
    record.outs = outs;
    record.bases = bases;
    return Add(inning, std::move(record));
}

ShootoutLog& PlayByPlayLogger::CreateShootoutLog(int inning, ShootoutLogType type, int rounds) {
    ShootoutLog record;
    record.type = type;
    record.rounds = rounds;
    return Add(inning, record);
}

ShootoutLog& PlayByPlayLogger::CreateShootoutLog(int inning, ShootoutLogType type) {
    return Add(inning, ShootoutLog{type, {}, {}, {}, {}, {}, {}, {}});
}

ShootoutLog& PlayByPlayLogger::CreateShootoutLog(int inning, ShootoutLogType type, int team, int hitterId,
                                                 int pitcherId) {
    return Add(inning, ShootoutLog{type, team, hitterId, pitcherId, {}, {}, {}, {}});
}

ShootoutLog& PlayByPlayLogger::CreateShootoutLog(int inning, ShootoutLogType type, int team, int hitterId,
                                                 int pitcherId, int att, bool made, int flavor) {
    return Add(inning, ShootoutLog{type, team, hitterId, pitcherId, {}, made, att, flavor});
}

}  // namespace Pellagon::Sim
