#include "sim/TestGame.h"

#include <fmt/format.h>

#include "sim/GameSim.h"
#include "sim/SimConfig.h"

namespace Pellagon::Sim {
namespace {

std::optional<ConfTeamEnum> FindClub(std::string_view code) {
    auto club = EnumTryParse<ConfTeamEnum>(code);
    if (!club || SimConfig::GetConfPlayerListByTeam(*club).empty())
        return std::nullopt;
    return club;
}

void PrintValidCodes(std::ostream& out) {
    out << "Valid club codes:";
    for (const auto& entry : EnumEntries<ConfTeamEnum>())
        if (!SimConfig::GetConfPlayerListByTeam(entry.value).empty())
            out << ' ' << entry.name;
    out << '\n';
}

void PrintLineScoreRow(std::ostream& out, const Team& team, int innings) {
    out << fmt::format("{:<10}", EnumToString(team.TeamCode()));
    for (int inning = 1; inning <= innings; ++inning)
        out << (inning <= team.GetInningCount() ? fmt::format("{:>3}", team.GetInningPts(inning)) : "  x");
    out << fmt::format(" |{:>3}{:>3}{:>3}\n", team.GetRun(), team.GetHit(), team.GetError());
}

}  // namespace

bool PlayTestGame(std::string_view awayCode, std::string_view homeCode, std::ostream& out) {
    auto away = FindClub(awayCode);
    auto home = FindClub(homeCode);
    if (!away || !home || *away == *home) {
        out << "No test game: " << (!away ? awayCode : !home ? homeCode : awayCode)
            << (away && home ? " cannot play itself" : " is no club with players") << ".\n";
        PrintValidCodes(out);
        return false;
    }
    GameSim game;
    game.InitData(ConfMatchEnum::MPB, *away, *home, nullptr, std::nullopt, false, true, false);
    game.Run();

    const int innings = std::max(game.GetAwayTeam().GetInningCount(), game.GetHomeTeam().GetInningCount());
    out << fmt::format("{:<10}", "");
    for (int inning = 1; inning <= innings; ++inning)
        out << fmt::format("{:>3}", inning);
    out << " |  R  H  E\n";
    PrintLineScoreRow(out, game.GetAwayTeam(), innings);
    PrintLineScoreRow(out, game.GetHomeTeam(), innings);

    for (int inning = 1; inning <= innings; ++inning) {
        out << "\nInning " << inning << '\n';
        for (const LogBase& record : game.GetLogs(inning)) {
            std::string line = LogText(record);
            if (!line.empty())
                out << "  " << line << '\n';
        }
    }
    return true;
}

}  // namespace Pellagon::Sim
