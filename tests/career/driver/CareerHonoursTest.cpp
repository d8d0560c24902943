#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "DriverFixture.h"
#include "support/UnderSanitizer.h"

namespace Pellagon::CareerRun {
namespace {

using Pellagon::Testing::UnderSanitizer;

using H = ConfHonorEnum;

// The honours of one game come as often as the games; every other honour names a season.
bool OneGameHonour(H honour) { return honour == H::MATCH_MVP || honour == H::ALLSTAR_MVP; }

const std::set<H> BatterOnly{H::CLB_DHT,       H::MPB_QUARRIN, H::MATCH_BATTER, H::MATCH_STEALER,
                             H::MATCH_GOLDGLOVE, H::MATCH_RUN,  H::MATCH_SELVANE};
const std::set<H> PitcherOnly{H::MPB_VARDEL, H::SEASON_WINS};

std::optional<ConfMatchEnum> TournamentOf(H honour) {
    switch (honour) {
        case H::CBC_PLAYER_PITCHER:
        case H::CBC_PLAYER_BATTER:
        case H::CBC_CHAMPION: return ConfMatchEnum::CBC;
        case H::WBC_PLAYER_PITCHER:
        case H::WBC_PLAYER_BATTER:
        case H::WBC_CHAMPION: return ConfMatchEnum::WBC;
        default: return std::nullopt;
    }
}

// What the season's figures must show for the honour; empty when they show it. The titles'
// flat rolls (a batting title at any average, a steal title at one steal) are the game's rules.
std::string MissingFigure(PlayerDuty duty, const SeasonLine& season, H honour, int count) {
    const Data::RoleStatData& s = season.line;
    if (count > 1 && !OneGameHonour(honour))
        return fmt::format("won {} times", count);
    if (BatterOnly.contains(honour) && duty != PlayerDuty::BATTER)
        return "a batter's honour to a pitcher";
    if (PitcherOnly.contains(honour) && duty != PlayerDuty::PITCHER)
        return "a pitcher's honour to a batter";
    const Data::RoleStatData& atClose = season.lineAtPlayoffEnd;
    if (honour == H::SEASON_WINS && atClose.WinCount() <= atClose.LoseCount())
        return fmt::format("wins leader at {}-{} when the playoff ended", atClose.WinCount(), atClose.LoseCount());
    if (honour == H::MATCH_BATTER && s.BH() == 0)
        return "batting title without a hit";
    if (honour == H::MATCH_STEALER && s.SB() == 0)
        return "steal title without a steal";
    if (honour == H::MATCH_RUN && atClose.Runs() <= 60)
        return fmt::format("run title at {} runs when the playoff ended", atClose.Runs());
    if (auto tournament = TournamentOf(honour))
        if (season.national != tournament || season.nationalTeam == EnumValue(ConfTeamEnum::NONE))
            return "a tournament's honour without a place on the team that played it";
    return {};
}

void ExpectEveryHonourEarned(const CareerReport& report) {
    for (const SeasonLine& season : report.seasons)
        for (const auto& [honour, count] : season.honours) {
            const std::string missing = MissingFigure(report.duty, season, honour, count);
            EXPECT_TRUE(missing.empty()) << "seed " << report.seed << ", " << season.year << ", "
                                         << EnumToString(honour) << ": " << missing;
        }
}

// No club line shows fewer games than the role's league line, nor more decided games than it
// played, nor a pitcher more league wins than his club.
void ExpectCountsAddUp(const CareerReport& report) {
    for (const SeasonLine& season : report.seasons) {
        const std::string where = fmt::format("seed {}, {} {}", report.seed, season.year, EnumToString(season.league));
        EXPECT_LE(season.games.league, season.games.clubLeague) << where;
        EXPECT_LE(season.games.playoffs, season.games.clubPlayoffs) << where;
        EXPECT_LE(season.clubWins + season.clubLosses, season.games.clubLeague + season.games.clubPlayoffs) << where;
        EXPECT_LE(season.games.roleLeagueWins, season.clubWins) << where;
    }
}

using Variant = std::tuple<PlayerDuty, ConfMatchEnum, int>;

// Twenty seeds of each duty and starting league; two careers under the sanitizers.
std::vector<Variant> Careers() {
    std::vector<Variant> careers;
    const int seeds = UnderSanitizer ? 1 : 20;
    for (PlayerDuty duty : {PlayerDuty::PITCHER, PlayerDuty::BATTER})
        for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB})
            for (int k = 0; k < seeds; ++k)
                if (!UnderSanitizer || league == ConfMatchEnum::MPB)
                    careers.emplace_back(duty, league, k);
    return careers;
}

class CareerHonoursTest : public Testing::DriverTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(CareerHonoursTest, EveryHonourHasTheSeasonBehindItAndTheCountsAddUp) {
    auto [duty, league, k] = GetParam();
    DriverSettings settings = Settings(5000 + static_cast<std::uint32_t>(k) * 104729u, duty, league);
    settings.reloads = k % 4 == 0;
    CareerReport report = CareerDriver(settings).Play();
    ASSERT_FALSE(report.fault.has_value()) << FaultText(report);
    ExpectEveryHonourEarned(report);
    ExpectCountsAddUp(report);
}

INSTANTIATE_TEST_SUITE_P(Careers, CareerHonoursTest, ::testing::ValuesIn(Careers()), [](const auto& info) {
    return EnumToString(std::get<0>(info.param)) + "_" + EnumToString(std::get<1>(info.param)) + "_" +
           std::to_string(std::get<2>(info.param));
});

}  // namespace
}  // namespace Pellagon::CareerRun
