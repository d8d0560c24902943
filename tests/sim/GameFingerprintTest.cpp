// Seeded games between the two fixture clubs must play exactly as recorded in
// fixtures/GameFingerprints.txt: line scores, hits and errors, the MVP and winning pitcher, and
// digests of the play-by-play texts and of the key steps. Any change to the rules or to the order
// of the random draws shows here. After an intended change of the rules, rewrite the file by
// running this test with PELLAGON_WRITE_FINGERPRINTS=1 and review the difference.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "SimFixtures.h"
#include "sim/GameSim.h"

namespace Pellagon::Sim {
namespace {

constexpr std::uint32_t SeedCount = 200;

// FNV-1a: stable across runs and platforms, unlike std::hash.
class Digest {
public:
    void Add(std::string_view text) {
        for (unsigned char c : text) {
            value ^= c;
            value *= 0x100000001b3ull;
        }
        Add(0xff);
    }
    void Add(std::int64_t number) {
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<std::uint64_t>(number >> (8 * i)) & 0xff;
            value *= 0x100000001b3ull;
        }
    }
    void Add(const PlayerPtr& player) { Add(player ? player->Pid : -1); }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0xcbf29ce484222325ull;
};

std::string LineScore(const Team& team) {
    return fmt::format("{} R{} H{} E{}", fmt::join(team.GetInningNineScores(), ","), team.GetRun(), team.GetHit(),
                       team.GetError());
}

std::uint64_t LogDigest(const GameSim& game) {
    Digest digest;
    for (const LogBase& record : game.GetAllLogs()) {
        digest.Add(static_cast<std::int64_t>(record.index()));
        try {
            digest.Add(LogText(record));
        } catch (const std::exception& error) {
            digest.Add(std::string_view(error.what()));
        }
    }
    return digest.Value();
}

std::uint64_t StepDigest(const GameSim& game) {
    Digest digest;
    for (const auto& [inning, steps] : game.GetKeySteps()) {
        digest.Add(inning);
        for (const KeyStepStat* step : steps) {
            for (int number : {step->index, static_cast<int>(step->stepType), static_cast<int>(step->half),
                               step->strikeCount, step->ballCount, step->outCountBeforeThisStep,
                               step->outCountAfterThisStep, step->ScoredFromBase})
                digest.Add(number);
            for (int base : step->basesBeforeThisStep)
                digest.Add(base);
            for (const PlayerPtr* player : {&step->Pitcher, &step->Batter, &step->ScoredRunner, &step->OffPitcher,
                                            &step->NewPitcher, &step->DoublePlayer1, &step->DoublePlayer2})
                digest.Add(*player);
            if (step->Stealers)
                for (const auto& [runner, base] : *step->Stealers) {
                    digest.Add(runner);
                    digest.Add(base);
                }
        }
    }
    return digest.Value();
}

// Every fourth game is played where drawn games go to a shoot-out. The seams outside the game
// are left as they are: a seeded game draws nothing from them.
std::string PlayGame(std::uint32_t seed) {
    Testing::ScopedRole role;
    role->disallowDraw = seed % 4 == 0;
    GameSim game(seed + 2);
    game.InitData(ConfMatchEnum::MPB, Testing::FixtureAwayClub, Testing::FixtureHomeClub, nullptr, std::nullopt,
                  false, true, false);
    game.Run();
    int winningSide = -1;
    PlayerPtr winner = game.GetWinningPitcher(winningSide);
    PlayerPtr mvp;
    for (const PlayerPtr& p : game.AllParticipants())
        if (p->IsMvp())
            mvp = p;
    return fmt::format("{} | {} | {} | mvp {} wp {} | log {:016x} steps {:016x}", seed,
                       LineScore(game.GetAwayTeam()), LineScore(game.GetHomeTeam()), mvp ? mvp->Pid : -1,
                       winner ? winner->Pid : -1, LogDigest(game), StepDigest(game));
}

std::string PlayFingerprint(std::uint32_t seed) {
    Testing::SeedRandom(seed);
    return PlayGame(seed);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

TEST(GameFingerprintTest, SeededGamesPlayAsRecorded) {
    Testing::ShippedPlayers();
    const std::string path = Testing::FixturePath("GameFingerprints.txt");
    if (std::getenv("PELLAGON_WRITE_FINGERPRINTS") != nullptr) {
        std::ofstream file(path);
        for (std::uint32_t seed = 1; seed <= SeedCount; ++seed)
            file << PlayFingerprint(seed) << '\n';
        Testing::SeedRandom(std::nullopt);
        GTEST_SKIP() << "wrote " << path;
    }
    const std::vector<std::string> expected = ReadLines(path);
    ASSERT_EQ(expected.size(), SeedCount) << path;
    for (std::uint32_t seed = 1; seed <= SeedCount; ++seed)
        EXPECT_EQ(PlayFingerprint(seed), expected[seed - 1]);
    Testing::SeedRandom(std::nullopt);
}

// The helpers' and the rules' generators of another thread or process are seeded from the clock:
// a seeded game must not draw from them.
TEST(GameFingerprintTest, ASeededGameReplaysOnAnotherThreadAndInAnotherProcess) {
    Testing::ShippedPlayers();
    const std::vector<std::uint32_t> seeds = {7, 8, 31};
    std::vector<std::string> here;
    for (std::uint32_t seed : seeds)
        here.push_back(PlayGame(seed));

    std::vector<std::string> there;
    std::thread([&] {
        for (std::uint32_t seed : seeds)
            there.push_back(PlayGame(seed));
    }).join();
    EXPECT_EQ(there, here) << "another thread";

    // The death test's body runs in a child process, which first reseeds every seam from the
    // clock as a new process would, then tells its games on stderr.
    std::string expected;
    for (const std::string& game : here)
        expected += game + '\n';
    EXPECT_EXIT(
        {
            Testing::SeedRandom(std::nullopt);
            for (std::uint32_t seed : seeds)
                std::cerr << PlayGame(seed) << '\n';
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::HasSubstr(expected))
        << "another process";
}

}  // namespace
}  // namespace Pellagon::Sim
