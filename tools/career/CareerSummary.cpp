#include "CareerSummary.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "DriverTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfTeam.h"

namespace Pellagon::CareerRun {
namespace {

std::string ClubName(ConfTeamEnum club) {
    if (auto row = ConfigManger::Instance().GetConfTeamByID(club))
        return row->ShortName;
    return std::to_string(EnumValue(club));
}

std::string HonourName(ConfHonorEnum honour) {
    if (auto row = ConfigManger::Instance().GetConfHonorById(honour))
        return row->Name();
    return EnumToString(honour);
}

// Innings as baseball writes them: whole innings, then the outs of the last one.
std::string Innings(int outs) { return fmt::format("{}.{}", outs / 3, outs % 3); }

std::string RoleLine(PlayerDuty duty, const Data::RoleStatData& s) {
    if (duty == PlayerDuty::PITCHER)
        return fmt::format("{:3} G  {:2}-{:<2}  ERA {:5.2f}  {:>6} IP  {:3} K", s.G(), s.WinCount(), s.LoseCount(),
                           s.Era(), Innings(s.Outs()), s.SO());
    return fmt::format("{:3} G  AVG {:.3f}  {:2} HR  {:3} RBI  {:2} SB", s.G(), s.AVG(), s.HR(), s.RBI(), s.SB());
}

std::string Honours(const std::map<ConfHonorEnum, int>& honours) {
    std::string text;
    for (const auto& [id, count] : honours)
        text += (text.empty() ? "" : ", ") + (count > 1 ? fmt::format("{} x{}", HonourName(id), count) : HonourName(id));
    return text;
}

std::string NationalLine(ConfMatchEnum tournament, int team) {
    if (team == EnumValue(ConfTeamEnum::NONE))
        return fmt::format(fmt::runtime(DriverTexts::NationalWithoutRole), EnumToString(tournament));
    return fmt::format(fmt::runtime(DriverTexts::NationalWithTeam), EnumToString(tournament),
                       ClubName(static_cast<ConfTeamEnum>(team)));
}

// The resident size against the saved files from the second season to the last; the first
// season is left out, as it holds the loading of the game.
void PrintMemoryGrowth(std::ostream& out, const std::vector<SeasonLine>& seasons) {
    if (seasons.size() < 2)
        return;
    const SeasonLine& second = seasons[1];
    const SeasonLine& last = seasons.back();
    const long resident = last.residentKb - second.residentKb;
    const long saved = last.savedKb - second.savedKb;
    fmt::print(out, "{}{}\n", fmt::format(fmt::runtime(DriverTexts::MemoryGrowth), resident / 1024.0, saved / 1024.0),
               resident > saved ? DriverTexts::MemoryGrewMore : "");
}

}  // namespace

void PrintSummary(std::ostream& out, const CareerReport& report) {
    fmt::print(out, "career of seed {}: a {} starting in {}\n", report.seed,
               report.duty == PlayerDuty::PITCHER ? "pitcher" : "batter", EnumToString(report.startLeague));
    for (const SeasonLine& season : report.seasons) {
        fmt::print(out, "{}  age {}  {:<4} {:<14} {:3}-{:<3} rank {:>2}  {:<9} | {} | salary {}/week | {} MB\n",
                   season.year, season.age, EnumToString(season.league), ClubName(season.club), season.clubWins,
                   season.clubLosses, season.rank, season.playoffs ? "playoffs" : "no playoffs",
                   RoleLine(report.duty, season.line), season.weeklySalary, season.residentKb / 1024);
        std::string extras = Honours(season.honours);
        if (season.allStar)
            extras += std::string(extras.empty() ? "" : "; ") + "All-Star";
        if (season.national)
            extras += std::string(extras.empty() ? "" : "; ") + NationalLine(*season.national, season.nationalTeam);
        if (!extras.empty())
            fmt::print(out, "      {}\n", extras);
    }
    PrintMemoryGrowth(out, report.seasons);
    fmt::print(out, "career: {}\n", RoleLine(report.duty, report.totals));
    if (!report.honours.empty())
        fmt::print(out, "honours: {}\n", Honours(report.honours));
    if (report.hallOfFameYear > 0)
        fmt::print(out, "Hall of Fame: inducted in {}\n", report.hallOfFameYear);
    else
        fmt::print(out, "Hall of Fame: not inducted\n");
    if (report.retired)
        fmt::print(out, "retired at {}\n", report.retireAge);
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
