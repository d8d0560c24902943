/*
 * Writes a finished career as text: a block of lines for each season, then the totals and the
 * run's figures, and separately the fault that ended it. The helpers each turn one part of the
 * report into a piece of text, and PrintSummary and PrintFault put the pieces in order on the
 * stream. Names come from the loaded configuration, so it must be loaded first for the names to be
 * readable. Nothing here changes the report.
 */
#include "CareerSummary.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "DriverTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfTeam.h"

namespace Pellagon::CareerRun {
namespace {

// A club without a configuration row is shown by its number, so a summary can still be printed
// when the table lacks the club.
std::string ClubName(ConfTeamEnum club) {
    if (auto row = ConfigManger::Instance().GetConfTeamByID(club))
        return row->ShortName;
    return std::to_string(EnumValue(club));
}

// A national team by its own name ("Team Americas", "Japan National Team").
std::string TeamName(ConfTeamEnum team) {
    if (auto row = ConfigManger::Instance().GetConfTeamByID(team))
        return row->FullName;
    return std::to_string(EnumValue(team));
}

std::string CompetitionName(ConfMatchEnum competition) {
    if (auto row = ConfigManger::Instance().GetConfMatchById(competition))
        return row->Name();
    return EnumToString(competition);
}

std::string HonourName(ConfHonorEnum honour) {
    if (auto row = ConfigManger::Instance().GetConfHonorById(honour))
        return row->Name();
    return EnumToString(honour);
}

// Innings as baseball writes them: whole innings, then the outs of the last one.
std::string Innings(int outs) { return fmt::format("{}.{}", outs / 3, outs % 3); }

// The fixed widths keep the figures of successive seasons under each other. The duty chooses the
// figures, so a pitcher's batting is not shown.
std::string RoleLine(PlayerDuty duty, const Data::RoleStatData& s) {
    if (duty == PlayerDuty::PITCHER)
        return fmt::format("{:3} G  {:2}-{:<2}  ERA {:5.2f}  {:>6} IP  {:3} K", s.G(), s.WinCount(), s.LoseCount(),
                           s.Era(), Innings(s.Outs()), s.SO());
    return fmt::format("{:3} G  AVG {:.3f}  {:2} HR  {:3} RBI  {:2} SB", s.G(), s.AVG(), s.HR(), s.RBI(), s.SB());
}

// Lists the honours in the order of their enum values, as the map keeps them. A count above 1 is
// added to the name, so one honour won three times reads "name x3"; an empty map gives an empty
// text, which the caller uses to leave the line out.
std::string Honours(const std::map<ConfHonorEnum, int>& honours) {
    std::string text;
    for (const auto& [id, count] : honours)
        text += (text.empty() ? "" : ", ") + (count > 1 ? fmt::format("{} x{}", HonourName(id), count) : HonourName(id));
    return text;
}

// The team comes as the plain number the season line holds, and the number of NONE means that the
// role was on no team.
std::string NationalLine(ConfMatchEnum tournament, int team) {
    if (team == EnumValue(ConfTeamEnum::NONE))
        return fmt::format(fmt::runtime(DriverTexts::NationalWithoutRole), CompetitionName(tournament));
    return fmt::format(fmt::runtime(DriverTexts::NationalWithTeam), CompetitionName(tournament),
                       TeamName(static_cast<ConfTeamEnum>(team)));
}

// The switch has no default, so a compiler that warns of unhandled enum values points here when a
// new reach is added. Unknown leaves the switch and shares the last return.
std::string PlayoffText(const SeasonLine& season) {
    switch (season.playoff) {
        case PlayoffReach::NotQualified: return std::string(DriverTexts::PlayoffMissed);
        case PlayoffReach::Out: return fmt::format(fmt::runtime(DriverTexts::PlayoffOut), season.playoffRound);
        case PlayoffReach::LostFinal: return std::string(DriverTexts::PlayoffFinal);
        case PlayoffReach::Champion: return std::string(DriverTexts::PlayoffChampion);
        case PlayoffReach::Unknown: break;
    }
    return std::string(DriverTexts::PlayoffUnknown);
}

// The club's record as the account keeps it, over its league and playoff games; the games not
// decided are counted apart.
std::string ClubRecord(const SeasonLine& season) {
    // With 140 league and 5 playoff games, 80 wins and 62 losses, 3 of the 145 games are
    // undecided: "80-62 (3 undecided) in 145 games (140 league, 5 playoff)".
    const int games = season.games.clubLeague + season.games.clubPlayoffs;
    const int undecided = games - season.clubWins - season.clubLosses;
    return fmt::format(fmt::runtime(DriverTexts::ClubRecord), season.clubWins, season.clubLosses,
                       undecided > 0 ? fmt::format(fmt::runtime(DriverTexts::ClubUndecided), undecided) : "", games,
                       season.games.clubLeague, season.games.clubPlayoffs);
}

std::string RoleGames(const SeasonGames& games) {
    return fmt::format(fmt::runtime(DriverTexts::RoleGames), games.league + games.playoffs + games.national + games.allStar,
                       games.league, games.playoffs, games.national, games.allStar);
}

// The resident size against the saved files from the second season to the last; the first
// season is left out, as it holds the loading of the game. Shown only when the resident size grew
// past the files by more than the caches that fill as a career reaches new screens and tables.
void PrintMemoryGrowth(std::ostream& out, const std::vector<SeasonLine>& seasons) {
    // Two seasons or fewer leave no span from the second to the last, and the division below would
    // have no season to divide by.
    if (seasons.size() < 3)
        return;
    const SeasonLine& second = seasons[1];
    const SeasonLine& last = seasons.back();
    const long resident = last.residentKb - second.residentKb;
    const long saved = last.savedKb - second.savedKb;
    // Both figures are in KB. A resident growth of 9000 against 3000 of files leaves 6000, above
    // the 4096 allowed, and is printed; 7000 against 3000 leaves 4000 and is not.
    if (resident - saved <= DriverTexts::MemoryCacheKb)
        return;
    // Five seasons hold three steps from the second to the last, hence the 2 taken off.
    const double perSeason = static_cast<double>(seasons.size() - 2);
    fmt::print(out, "{}\n", fmt::format(fmt::runtime(DriverTexts::MemoryGrowth), resident / 1024.0 / perSeason,
                                         saved / 1024.0 / perSeason));
}

void PrintHallOfFame(std::ostream& out, const CareerReport& report) {
    if (report.hallOfFameYear <= 0) {
        fmt::print(out, "{}\n", DriverTexts::HallOfFameNot);
        return;
    }
    // An induction in the year of retirement itself counts as one while playing.
    const bool playing = !report.retired || report.hallOfFameYear <= report.retireYear;
    // The age is counted from the retirement: retired at 40 in 2050 and inducted in 2055 gives 40
    // - (2050 - 2055) = 45.
    fmt::print(out, "{}\n", fmt::format(fmt::runtime(playing ? DriverTexts::HallOfFamePlaying : DriverTexts::HallOfFame),
                                         report.hallOfFameYear, report.retireAge - (report.retireYear - report.hallOfFameYear)));
}

}  // namespace

void PrintSummary(std::ostream& out, const CareerReport& report) {
    fmt::print(out, "career of seed {}: a {} starting in {}\n", report.seed,
               report.duty == PlayerDuty::PITCHER ? "pitcher" : "batter", EnumToString(report.startLeague));
    for (const SeasonLine& season : report.seasons) {
        fmt::print(out, "{}  age {}  {:<4} {:<14} club {}, rank {}, {} | salary {} money a week\n", season.year,
                   season.age, EnumToString(season.league), ClubName(season.club), ClubRecord(season), season.rank,
                   PlayoffText(season), season.weeklySalary);
        fmt::print(out, "      {} | {}\n", RoleGames(season.games),
                   season.hasLine ? RoleLine(report.duty, season.line) : std::string(DriverTexts::NoRoleLine));
        // Honours, selection and tournament share one line, joined by "; " where something stands
        // before them. A season with none of the three prints no such line.
        std::string extras = Honours(season.honours);
        if (season.allStar)
            extras += std::string(extras.empty() ? "" : "; ") + "All-Star selection";
        if (season.national)
            extras += std::string(extras.empty() ? "" : "; ") + NationalLine(*season.national, season.nationalTeam);
        if (!extras.empty())
            fmt::print(out, "      {}\n", extras);
    }
    PrintMemoryGrowth(out, report.seasons);
    fmt::print(out, "career: {}\n", RoleLine(report.duty, report.totals));
    if (!report.honours.empty())
        fmt::print(out, "honours: {}\n", Honours(report.honours));
    if (report.retired)
        fmt::print(out, "retired at {} ({})\n", report.retireAge, report.retireYear);
    PrintHallOfFame(out, report);
    fmt::print(out, "claimed on their screens: {} achievements, {} point rewards, {} seven-day rewards\n",
               report.achievementsClaimed, report.pointRewardsClaimed, report.daysClaimed);
    // The guard keeps a career that ended before its first round from dividing by 0. Otherwise 12
    // seconds over 3000 rounds print as 4.00 ms a round.
    fmt::print(out, "{} rounds, {} games, {} reloads, {:.2f} s ({:.2f} ms a round), peak memory {} MB\n", report.rounds,
               report.games, report.reloads, report.seconds,
               report.rounds > 0 ? 1000.0 * report.seconds / report.rounds : 0.0, report.peakKb / 1024);
}

void PrintFault(std::ostream& out, const CareerReport& report) {
    if (!report.fault)
        return;
    const CareerFault& fault = *report.fault;
    fmt::print(out, "{}\n", fmt::format(fmt::runtime(DriverTexts::FaultLine), report.seed, fault.round,
                                        fault.date.ToString(), fault.invariant));
    if (!fault.detail.empty())
        fmt::print(out, "{}\n", fmt::format(fmt::runtime(DriverTexts::FaultDetail), fault.detail));
}

}  // namespace Pellagon::CareerRun
