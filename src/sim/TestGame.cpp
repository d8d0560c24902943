/*
 * Plays one game between two clubs given by code and writes it as text. PlayTestGame resolves both
 * codes first, and builds and runs the game only when they name two different clubs with players;
 * otherwise it writes one error and the list of codes it would accept. GameText then turns the
 * finished game into a line score and an inning-by-inning log, so Run must come before it.
 */
#include "sim/TestGame.h"

#include <string>

#include <fmt/format.h>

#include "sim/GameSim.h"
#include "sim/SimConfig.h"

namespace Pellagon::Sim {
namespace {

// A code that parses is still refused when its club has no configured players, because TeamGameSim
// throws for such a club.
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

void AppendLineScoreRow(std::string& text, const Team& team, int innings) {
    text += fmt::format("{:<10}", EnumToString(team.TeamCode()));
    // A side with fewer innings than the game gets an x three characters wide, which keeps the
    // columns aligned: with 8 innings against 9, its ninth column shows x.
    for (int inning = 1; inning <= innings; ++inning)
        text += inning <= team.GetInningCount() ? fmt::format("{:>3}", team.GetInningPts(inning)) : "  x";
    text += fmt::format(" |{:>3}{:>3}{:>3}\n", team.GetRun(), team.GetHit(), team.GetError());
}

// The line score and the play-by-play, whole: what rendering logs comes before any of it is shown.
std::string GameText(const GameSim& game) {
    const int innings = std::max(game.GetAwayTeam().GetInningCount(), game.GetHomeTeam().GetInningCount());
    std::string text = fmt::format("{:<10}", "");
    for (int inning = 1; inning <= innings; ++inning)
        text += fmt::format("{:>3}", inning);
    text += " |  R  H  E\n";
    AppendLineScoreRow(text, game.GetAwayTeam(), innings);
    AppendLineScoreRow(text, game.GetHomeTeam(), innings);

    for (int inning = 1; inning <= innings; ++inning) {
        text += fmt::format("\nInning {}\n", inning);
        for (const LogBase& record : game.GetLogs(inning))
            if (std::string line = LogText(record); !line.empty())
                text += fmt::format("  {}\n", line);
    }
    return text;
}

}  // namespace

bool PlayTestGame(std::string_view awayCode, std::string_view homeCode, std::ostream& out) {
    auto away = FindClub(awayCode);
    auto home = FindClub(homeCode);
    if (!away || !home || *away == *home) {
        // Reports just one fault: when both codes are bad, the away code is the one named.
        out << "No test game: " << (!away ? awayCode : !home ? homeCode : awayCode)
            << (away && home ? " cannot play itself" : " is no club with players") << ".\n";
        PrintValidCodes(out);
        out.flush();
        return false;
    }
    std::shared_ptr<GameSim> game = NewTestGame(*away, *home);
    game->Run();
    out << GameText(*game) << std::flush;
    return true;
}

std::shared_ptr<GameSim> NewTestGame(ConfTeamEnum awayTeam, ConfTeamEnum homeTeam) {
    auto game = std::make_shared<GameSim>();
    game->InitData(ConfMatchEnum::MPB, awayTeam, homeTeam, nullptr, std::nullopt, false, true, false);
    return game;
}

}  // namespace Pellagon::Sim
