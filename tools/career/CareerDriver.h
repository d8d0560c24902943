#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SeasonLedger.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "state/Date.h"
#include "state/GameState.h"
#include "state/RoleStatData.h"

namespace Pellagon::Platform {
class FixedClock;
}

namespace Pellagon::CareerRun {

struct DriverSettings {
    std::uint32_t seed = 1;
    PlayerDuty duty = PlayerDuty::PITCHER;
    ConfMatchEnum league = ConfMatchEnum::CLB;  // MiPB and MPB: the new role is promoted at once
    std::filesystem::path dataDir;             // the career's own folder
    bool reloads = true;                       // save, drop and reload at seeded points
    int reloadEveryMin = 15, reloadEveryMax = 90;  // rounds between two reloads, drawn
    bool checkFiles = true;                    // decode the three files after every round
    int maxRounds = 4000;
    int seasons = 0;                           // the career ends after this many seasons; 0: at retirement
    std::chrono::seconds maxWallTime{600};
    std::chrono::seconds maxRoundTime{60};
    bool adsOff = false;  // every video fails: the role waits a cool-down out, buys energy back
    // Before each round, with the hub shown: what a player does there besides the next button
    // (tests). Its errors count as the round's.
    std::function<void()> beforeRound;
};

// The first invariant a career broke.
struct CareerFault {
    int round = 0;
    Date date;
    std::string invariant;
    std::string detail;
};

// How far the season's club went in its league's playoff.
enum class PlayoffReach { Unknown, NotQualified, Out, LostFinal, Champion };

// One season as the summary shows it: the league and club it was played in.
struct SeasonLine {
    int year = 0;
    int age = 0;
    ConfMatchEnum league{};
    ConfTeamEnum club = ConfTeamEnum::NONE;
    int clubWins = 0, clubLosses = 0;
    int rank = 0;  // the club's last league rank; 0 when none was set
    PlayoffReach playoff = PlayoffReach::Unknown;
    int playoffRound = 0;  // the round the club went out in, for Out
    SeasonGames games;
    Data::RoleStatData line;  // the calendar year's statistics, every competition's games
    Data::RoleStatData lineAtPlayoffEnd;  // the same when the league's playoff ended, as its honours read them
    bool hasLine = false;     // the role's statistics of the year could be read
    std::map<ConfHonorEnum, int> honours;  // gained this season
    bool allStar = false;
    std::optional<ConfMatchEnum> national;
    int nationalTeam = 0;  // the team the role played the tournament for; 0 when it took no part
    std::int64_t weeklySalary = 0;
    long residentKb = 0;
    long savedKb = 0;  // the career's data folder
    std::vector<Milestone> reached;
};

struct CareerReport {
    std::uint32_t seed = 0;
    PlayerDuty duty{};
    ConfMatchEnum startLeague{};
    std::vector<SeasonLine> seasons;
    std::map<ConfHonorEnum, int> honours;
    Data::RoleStatData totals;
    int rounds = 0, games = 0, reloads = 0;
    int videosRefused = 0;  // with ads off: cool-downs waited out and energy bought back
    int achievementsClaimed = 0, pointRewardsClaimed = 0, daysClaimed = 0;  // on their screens
    bool retired = false;
    int retireAge = 0;
    int retireYear = 0;
    int hallOfFameYear = 0;
    std::optional<CareerFault> fault;
    double seconds = 0;
    long peakKb = 0;
};

// Plays one career headless as a player would: creates the role, presses the main screen's next
// button until the career ends, answers the screens after each round by their buttons, and
// between rounds makes the development choices no screen here makes. Every round is checked
// against the invariants; the first one broken ends the career with a fault. Seeded: the role, the choices, the reload points and the game's generators.
class CareerDriver {
public:
    explicit CareerDriver(DriverSettings settings);
    ~CareerDriver();

    CareerReport Play();

    // Loads the configuration and the localisation once per process and fills the ports.
    static void PrepareGame();

private:
    void StartRun();
    void CreateRole();
    GameState PlayRound();
    bool CheckRound(GameState outcome, const Date& before);
    // Whether a cool-down, or a lack of energy, that no video cleared was dealt with otherwise
    // (ads off only).
    void NoteRefusedVideo();
    void ResetErrorCheck();
    std::uint64_t NewErrors() const;
    bool RefillEnergyWithoutAds();
    void NoteResults(const Date& roundStart);
    void CloseSeasonIfOver();
    void OpenSeason();
    void CloseSeason();
    void DevelopRole();
    void AnswerOffers();
    void ClaimRewards();
    int WantedEnergyCoach() const;
    void Reload();
    bool CheckFilesDecode();
    void Fail(std::string_view invariant, std::string detail = {});
    bool Failed() const { return report_.fault.has_value(); }
    bool SeasonsPlayed() const;
    int Pick(int count);
    // One entry of a list that is not empty, drawn as Pick draws.
    template <class List>
    const auto& PickFrom(const List& list) {
        return list[static_cast<std::size_t>(Pick(static_cast<int>(std::size(list))))];
    }

    DriverSettings settings_;
    CareerReport report_;
    std::mt19937 choices_;
    std::shared_ptr<Platform::FixedClock> clock_;
    int roleId_ = 0;
    int round_ = 0;
    int nextReload_ = 0;
    std::uint64_t errorsBefore_ = 0;
    std::optional<SeasonLedger> ledger_;
    std::map<ConfHonorEnum, int> honoursAtOpen_;
    ConfTeamEnum seasonClub_ = ConfTeamEnum::NONE;
    // Read when the league's playoff ends: a promotion drops the old league's playoff.
    std::optional<std::pair<PlayoffReach, int>> seasonPlayoff_;
    Data::RoleStatData lineAtPlayoffEnd_;
};

}  // namespace Pellagon::CareerRun
