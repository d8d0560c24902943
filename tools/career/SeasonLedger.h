#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"
#include "state/EventResult.h"

namespace Pellagon::Data {
class BattleData;
}

namespace Pellagon::CareerRun {

// The games of a season: those the role played in, by competition, and the club's league games.
struct SeasonGames {
    int league = 0, playoffs = 0, national = 0, allStar = 0;  // the role played in them
    int clubLeague = 0, clubPlayoffs = 0;  // the club's league games, decided or not
    int roleLeagueWins = 0;  // the role's wins as the pitcher of record in its league games
};

// The landmarks of a season that a round's results show.
enum class Milestone {
    LeagueStart,
    HalfEnd,
    RegularEnd,
    PlayoffStart,
    SeasonSummary,
    PersonSummary,
    MvpBallot,
    DraftInvite,
    DraftDay,
    MPBInvite,
    AllStar,
    HallOfFame,
    NationalStart,
};

std::string_view MilestoneName(Milestone milestone);

// What one season of the career reached, from 1 March to the end of February: the season is
// named by the year it starts in and judged by the league the role played in when it started.
class SeasonLedger {
public:
    SeasonLedger(int year, ConfMatchEnum league, int age, int leagueEntryYear);

    int Year() const { return year_; }
    ConfMatchEnum League() const { return league_; }
    int Age() const { return age_; }
    const std::set<Milestone>& Reached() const { return reached_; }
    // The national tournament the season held, and the team the role played it for: NONE when
    // the role was no member of a team when it started.
    std::optional<ConfMatchEnum> National() const { return national_; }
    ConfTeamEnum NationalTeam() const { return nationalTeam_; }

    void Note(const EventResult& result);
    void NoteGame(const Data::BattleData& game);
    const SeasonGames& Games() const { return games_; }
    // The landmarks the season's league holds that it did not reach, in the enum's order.
    std::vector<Milestone> Missing() const;

    // The season a date belongs to: its year from March on, the year before in January and February.
    static int SeasonYearOf(const Date& date) { return date.Month() >= 3 ? date.Year() : date.Year() - 1; }

private:
    int year_;
    ConfMatchEnum league_;
    int age_;
    int leagueEntryYear_;
    std::set<Milestone> reached_;
    std::optional<ConfMatchEnum> national_;
    ConfTeamEnum nationalTeam_ = ConfTeamEnum::NONE;
    SeasonGames games_;
};

}  // namespace Pellagon::CareerRun
