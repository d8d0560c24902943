/*
 * Stores the log of a game in two levels: a map from inning to a list of small entries, and one
 * vector with the full records of all innings. A statistic sits inside its entry, while any other
 * record is reached by the index its entry carries. The typed creators build a record and pass it
 * to Add, which files it under its inning and returns the stored copy for the caller to complete.
 * Reading walks the entries in order and rebuilds log records as copies.
 */
#include "sim/PlayByPlayLogger.h"

namespace Pellagon::Sim {

namespace {

// An inning adds a few hundred entries and a game several hundred records besides its
// statistics; growing from those sizes avoids most reallocations.
constexpr std::size_t TypicalInningEntries = 256;
constexpr std::size_t TypicalGameRecords = 512;

}  // namespace

// Called by Events when the wanted inning is not the remembered one. It creates the inning's list
// if there is none and makes it the remembered list.
std::vector<PlayByPlayLogger::Entry>& PlayByPlayLogger::SwitchInning(int inning) {
    last.events = &_eventsDict[inning];  // map nodes stay put, so the pointer stays valid
    last.inning = inning;
    // Zero capacity marks a list that has no storage yet, so going back to an earlier inning does
    // not reserve again.
    if (last.events->capacity() == 0)
        last.events->reserve(TypicalInningEntries);
    if (records.capacity() == 0)
        records.reserve(TypicalGameRecords);
    return *last.events;
}

// The record's type is known only at run time here, so statistics are picked out and stored
// inline, as LogStat does. Anything else is moved into the shared vector.
void PlayByPlayLogger::AddEvent(int inning, LogBase record) {
    if (const auto* stat = std::get_if<EventStat>(&record)) {
        Events(inning).push_back(Entry{Entry::IsStat, *stat});
        return;
    }
    // The index is taken before the record is appended: with 7 records stored the entry gets 7,
    // the place the record is about to take. An index also survives the vector's reallocation,
    // which a pointer would not.
    Events(inning).push_back(Entry{static_cast<std::uint32_t>(records.size()), {}});
    records.push_back(std::move(record));
}

// Meant for records other than statistics, since it always uses the shared vector. The template is
// defined here, so only code in this source file can instantiate it.
template <typename T>
T& PlayByPlayLogger::Add(int inning, T record) {
    Events(inning).push_back(Entry{static_cast<std::uint32_t>(records.size()), {}});
    records.emplace_back(std::move(record));
    // The element just added holds a T, so this get cannot fail.
    return std::get<T>(records.back());
}

// Returns a copy, so changes made later through a creator's reference show up in later reads but
// not in records already handed out.
LogBase PlayByPlayLogger::Record(const Entry& entry) const {
    return entry.record == Entry::IsStat ? LogBase{entry.stat} : records[entry.record];
}

void PlayByPlayLogger::AppendEvents(const std::vector<Entry>& entries, std::vector<LogBase>& out) const {
    for (const Entry& entry : entries)
        out.push_back(Record(entry));
}

std::vector<LogBase> PlayByPlayLogger::GetEvents(int inning) const {
    std::vector<LogBase> events;
    if (auto it = _eventsDict.find(inning); it != _eventsDict.end()) {
        events.reserve(it->second.size());
        AppendEvents(it->second, events);
    }
    return events;
}

std::vector<LogBase> PlayByPlayLogger::AllLogEvents() const {
    std::vector<LogBase> all;
    // AppendEvents does not reserve, so each caller makes room first.
    all.reserve(Count());
    for (const auto& [inning, entries] : _eventsDict)
        AppendEvents(entries, all);
    return all;
}

// Counts entries, not full records: three statistics and two other records give 5, although the
// shared vector holds 2.
std::size_t PlayByPlayLogger::Count() const {
    std::size_t count = 0;
    for (const auto& [inning, entries] : _eventsDict)
        count += entries.size();
    return count;
}

SideLog& PlayByPlayLogger::CreateSideLog(SideLogType type, int inning, std::optional<int> team,
                                         std::optional<int> pitcherId) {
    return Add(inning, SideLog{type, inning, team, pitcherId});
}

SubLog& PlayByPlayLogger::CreateSubLog(int inning, SubLogReason reason, int team, int pidOff, int pidOn) {
    // The values follow the member order of SubLog, not the parameter order. The ids and the team
    // are plain ints, so a swap would compile unnoticed.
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
                                                   std::optional<int> pidIfNotHit, FieldingChain posDefense,
                                                   Runners runners, int team, int numBases,
                                                   std::optional<bool> outAtNextBase, int outs,
                                                   const BaseOccupants& bases) {
    // The ball type and distance that the text of a caught ball reads are not set here. A caller
    // that needs them fills them in through the returned reference before adding another record.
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
                                     HittedBallSpeedType speed, std::string_view distance,
                                     std::optional<Position> fielder) {
    std::optional<int> fielderValue;
    if (fielder)
        fielderValue = static_cast<int>(*fielder);
    // Direction and speed are stored as enum names, and a value without a name becomes empty text,
    // which the direction helpers treat as unknown.
    return Add(inning, PALog{type, playerId, EnumTryName(direction).value_or(""), EnumTryName(speed).value_or(""),
                             distance, fielderValue});
}

// Leaves the ball's details empty, which suits PlateAppearance, whose text needs just the name. A
// batted-ball type created this way would get the fallback direction and a logged error.
PALog& PlayByPlayLogger::CreatePALog(int inning, PALogType type, int batterPid) {
    return Add(inning, PALog{type, batterPid, {}, {}, {}, {}});
}

OnBaseLog& PlayByPlayLogger::CreateOnBaseLog(int inning, OnBaseLogType type, int batterId,
                                             Runners runners, int team, int outs,
                                             const BaseOccupants& bases, bool intentional) {
    return Add(inning, OnBaseLog{type, batterId, std::move(runners), team, intentional, outs, bases});
}

PitcherErrorLog& PlayByPlayLogger::CreatePitcherErrorLog(int inning, PitcherErrorLogType type, int pitcherId,
                                                         Runners runners, int team, int outs,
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
    // The optional arguments are stored as given, and absent ones get their defaults only when the
    // text is made.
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
    // Only the type and the number of rounds are set, which is what the text of ShootoutStart
    // reads.
    ShootoutLog record;
    record.type = type;
    record.rounds = rounds;
    return Add(inning, record);
}

ShootoutLog& PlayByPlayLogger::CreateShootoutLog(int inning, ShootoutLogType type) {
    // For types whose text uses no details, such as ShootoutTie.
    return Add(inning, ShootoutLog{type, {}, {}, {}, {}, {}, {}, {}});
}

ShootoutLog& PlayByPlayLogger::CreateShootoutLog(int inning, ShootoutLogType type, int team, int hitterId,
                                                 int pitcherId) {
    return Add(inning, ShootoutLog{type, team, hitterId, pitcherId, {}, {}, {}, {}});
}

ShootoutLog& PlayByPlayLogger::CreateShootoutLog(int inning, ShootoutLogType type, int team, int hitterId,
                                                 int pitcherId, int att, bool made, int flavor) {
    // made comes before att in the record but after it in the parameters. The flavor has to be
    // present for a ShootoutShot, because its text throws without one.
    return Add(inning, ShootoutLog{type, team, hitterId, pitcherId, {}, made, att, flavor});
}

}  // namespace Pellagon::Sim
