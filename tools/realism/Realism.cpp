// Plays many top-league games and prints the league averages a fan would check, so the shipped
// ratings can be tuned until the game reads like a real professional season.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Wiring.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/core/BaseDebug.h"
#include "sim/GameSim.h"

using namespace Pellagon;
using namespace Pellagon::Sim;

namespace {

struct Totals {
    long games = 0, levelAfterNine = 0;
    long runs = 0, hits = 0, homeRuns = 0, walks = 0, hitByPitch = 0, strikeOuts = 0, atBats = 0, doubles = 0,
         triples = 0, sacrificeFlies = 0, errors = 0, steals = 0, caught = 0;

    void Add(const Team& team) {
        for (const PlayerPtr& p : team.GetAllPlayersInGameHistory()) {
            const SimStat& s = p->stat;
            homeRuns += s.Item(TeamStatEnum::hrHit);
            walks += s.Item(TeamStatEnum::bb);
            hitByPitch += s.Item(TeamStatEnum::hbp);
            strikeOuts += s.Item(TeamStatEnum::so);
            doubles += s.Item(TeamStatEnum::_2bHit);
            triples += s.Item(TeamStatEnum::_3bHit);
            sacrificeFlies += s.Item(TeamStatEnum::sf);
            steals += s.Item(TeamStatEnum::sb);
            caught += s.Item(TeamStatEnum::cs);
            // An official at-bat leaves out walks, hit batters and sacrifice flies.
            atBats += s.Item(TeamStatEnum::pa) - s.Item(TeamStatEnum::bb) - s.Item(TeamStatEnum::hbp) -
                      s.Item(TeamStatEnum::sf);
        }
        runs += team.Stat().Item(TeamStatEnum::pts);
        hits += team.GetHit();
        errors += team.GetError();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
    BaseDebug::Enable = false;
    Wiring::FillPorts();
    ConfigManger::Instance().LoadTable<ConfPlayer>("ConfPlayer");
    std::vector<ConfTeamEnum> clubs;
    for (int id = 301; id <= 330; ++id)
        clubs.push_back(static_cast<ConfTeamEnum>(id));

    Totals t;
    for (int i = 0; i < games; ++i) {
        ConfTeamEnum away = clubs[static_cast<std::size_t>(i) % clubs.size()];
        ConfTeamEnum home = clubs[static_cast<std::size_t>(i * 7 + 3) % clubs.size()];
        if (home == away)
            home = clubs[(static_cast<std::size_t>(i) + 1) % clubs.size()];
        GameSim game;
        game.InitData(ConfMatchEnum::MPB, away, home, nullptr, std::nullopt, false, true, false);
        game.Run();
        t.Add(game.GetHomeTeam());
        t.Add(game.GetAwayTeam());
        t.games += 1;
        t.levelAfterNine += game.IsDraw() ? 1 : 0;
    }
    const double teamGames = 2.0 * static_cast<double>(t.games);
    const double ab = static_cast<double>(t.atBats);
    const double singles = static_cast<double>(t.hits - t.doubles - t.triples - t.homeRuns);
    const double totalBases = singles + 2.0 * t.doubles + 3.0 * t.triples + 4.0 * t.homeRuns;
    const double obpDenominator = ab + t.walks + t.hitByPitch + t.sacrificeFlies;
    std::printf("games simulated          %ld (top league, designated hitter)\n", t.games);
    std::printf("per team and game:\n");
    std::printf("  runs                   %.2f   (about 4.5)\n", t.runs / teamGames);
    std::printf("  hits                   %.2f   (about 8.5)\n", t.hits / teamGames);
    std::printf("  home runs              %.2f   (about 1.1)\n", t.homeRuns / teamGames);
    std::printf("  walks                  %.2f   (about 3.2)\n", t.walks / teamGames);
    std::printf("  strike-outs            %.2f   (about 8.5)\n", t.strikeOuts / teamGames);
    std::printf("  doubles / triples      %.2f / %.2f\n", t.doubles / teamGames, t.triples / teamGames);
    std::printf("  errors                 %.2f\n", t.errors / teamGames);
    std::printf("  stolen bases / caught  %.2f / %.2f\n", t.steals / teamGames, t.caught / teamGames);
    std::printf("batting average          %.3f  (about .245)\n", t.hits / ab);
    std::printf("on-base percentage       %.3f\n", (t.hits + t.walks + t.hitByPitch) / obpDenominator);
    std::printf("slugging percentage      %.3f\n", totalBases / ab);
    std::printf("level after nine innings %.1f %%\n", 100.0 * t.levelAfterNine / static_cast<double>(t.games));
    return 0;
}
