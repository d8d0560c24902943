#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/HittedBall.h"
#include "sim/PlayByPlayRecords.h"

namespace Pellagon::Sim {

// The play-by-play log of one game: its records grouped by inning, each inning's in the order
// they were added. Creators return the record they added; it stays valid until the next add.
// Statistic records, most of a game's log, are kept compact and become log records when read.
class PlayByPlayLogger {
public:
    void AddEvent(int inning, LogBase record);
    // The inning's records, or an empty list (not stored) for an inning without records.
    std::vector<LogBase> GetEvents(int inning) const;
    // Every record, innings in ascending order.
    std::vector<LogBase> AllLogEvents() const;
    std::size_t Count() const;

    void LogStat(int inning, int t, int pid, TeamStatEnum s, int amt) {
        Events(inning).push_back(Entry{Entry::IsStat, EventStat{t, pid, s, amt}});
    }

    SideLog& CreateSideLog(SideLogType type, int inning, std::optional<int> team, std::optional<int> pitcherId);
    SubLog& CreateSubLog(int inning, SubLogReason reason, int team, int pidOff, int pidOn);
    PitchResultLog& CreatePitchResultLog(int inning, PitchResultLogType type, int balls, int strikes,
                                         std::optional<bool> swinging);
    StrikeOutLog& CreateStrikeOutLog(int inning, bool swinging, int outs, const BaseOccupants& bases);
    HitResultLog& CreateHitResultLog(int inning, HitResultLog::Result result, int hitterId,
                                     std::optional<int> pidIfNotHit, FieldingChain posDefense,
                                     Runners runners, int team, int numBases,
                                     std::optional<bool> outAtNextBase, int outs, const BaseOccupants& bases);
    PALog& CreatePALog(int inning, PALogType type, int playerId, HittedBallDirect direction,
                       HittedBallSpeedType speed, std::string_view distance,
                       std::optional<Position> fielder = std::nullopt);
    PALog& CreatePALog(int inning, PALogType type, int batterPid);
    OnBaseLog& CreateOnBaseLog(int inning, OnBaseLogType type, int batterId, Runners runners,
                               int team, int outs, const BaseOccupants& bases, bool intentional);
    PitcherErrorLog& CreatePitcherErrorLog(int inning, PitcherErrorLogType type, int pitcherId,
                                           Runners runners, int team, int outs,
                                           const BaseOccupants& bases);
    StealLog& CreateStealLog(int inning, StealLogType type, std::optional<int> playerId, std::optional<int> to,
                             std::optional<bool> isOut, std::optional<bool> isThrow,
                             std::optional<bool> outAtNextBase, std::optional<int> outs, const BaseOccupants& bases);
    ShootoutLog& CreateShootoutLog(int inning, ShootoutLogType type, int rounds);
    ShootoutLog& CreateShootoutLog(int inning, ShootoutLogType type);
    ShootoutLog& CreateShootoutLog(int inning, ShootoutLogType type, int team, int hitterId, int pitcherId);
    ShootoutLog& CreateShootoutLog(int inning, ShootoutLogType type, int team, int hitterId, int pitcherId, int att,
                                   bool made, int flavor);

private:
    // One entry of an inning: a statistic, or the place of a record in `records`.
    struct Entry {
        static constexpr std::uint32_t IsStat = UINT32_MAX;
        std::uint32_t record = IsStat;
        EventStat stat{};
    };

    template <typename T>
    T& Add(int inning, T record);
    // Nearly every record goes to the inning being played, so that list is kept at hand.
    std::vector<Entry>& Events(int inning) {
        return last.events != nullptr && inning == last.inning ? *last.events : SwitchInning(inning);
    }
    std::vector<Entry>& SwitchInning(int inning);
    LogBase Record(const Entry& entry) const;
    void AppendEvents(const std::vector<Entry>& entries, std::vector<LogBase>& out) const;

    // The list records were last added to; a copied or moved logger starts without one, as it
    // points into the other's map.
    struct LastList {
        int inning = 0;
        std::vector<Entry>* events = nullptr;
        LastList() = default;
        LastList(const LastList&) {}
        LastList& operator=(const LastList&) {
            events = nullptr;
            return *this;
        }
    };

    std::map<int, std::vector<Entry>> _eventsDict;
    std::vector<LogBase> records;
    LastList last;
};

}  // namespace Pellagon::Sim
