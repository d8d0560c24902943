/*
 * Draws the All-Star rosters, plays the All-Star game and runs the home-run derby.
 * MakeAllStarMemberList fills both sides in a fixed order (role, pitchers, fielders) and stores
 * one joined candidate list in the career record. MatchAllStar reads that list back, splits it by
 * division again and draws score and MVP. MakeHomeRun does not use the stored candidates: it draws
 * its own field from the configured All-Star players and halves it round by round. The random
 * choice of configured players comes from the shuffle in ShuffledAllStarPlayers, so the later
 * steps simply take the first that fit.
 */
#include "career/AllStarManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

#include "career/CareerTexts.h"
#include "career/GameLogic.h"
#include "state/LoadedRole.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/DevData.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"
#include "sim/SimHelper.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/TeamWinData.h"

namespace Pellagon {
namespace {

using Sim::Position;

// Compared with the length of the whole list, which works because AddPitchers runs before any
// fielder is added.
constexpr int MaxPitchersPerSide = 6;
// Also the order in which the fielders appear in each side's list.
constexpr Position FieldingOrder[] = {Position::_1B, Position::_2B, Position::_3B, Position::SS,
                                      Position::LF,  Position::CF,  Position::RF,  Position::C};
constexpr std::size_t DerbyField = 8;
constexpr double DerbyWinShare = 0.65;
constexpr double AllStarWinShare = 0.5;
// Round 1's pairings by seed; each later round pairs the winners of consecutive pairings.
constexpr int FirstRoundSeeds[] = {1, 8, 4, 5, 2, 7, 3, 6};
// Has to match the eight seeds above: each round halves the slots, 8 to 4 to 2 to 1.
constexpr int DerbyRounds = 3;
// The MVP comes from AL on a roll 1..99 below this when AL won, and from this on when NL won.
constexpr int MvpSideRoll = 70;

constexpr LoadedRole Loaded{"AllStarManager"};

ConfDivisionEnum DivisionOfClub(int clubId) {
    auto club = ConfigManger::Instance().GetConfTeamByID(clubId);
    return club ? static_cast<ConfDivisionEnum>(club->Division) : ConfDivisionEnum::None;
}

// The player's team code is parsed to a team value, whose number serves as the club id. A code
// that does not parse gives None, and SideOf then puts the player on neither side.
ConfDivisionEnum DivisionOfPlayer(const ConfPlayer& player) {
    auto club = EnumTryParse<ConfTeamEnum>(player.TeamCode);
    return club ? DivisionOfClub(EnumValue(*club)) : ConfDivisionEnum::None;
}

// The list of the division: AL's, NL's, or none.
std::vector<int>* SideOf(ConfDivisionEnum division, std::vector<int>& alList, std::vector<int>& nlList) {
    if (division == ConfDivisionEnum::AL)
        return &alList;
    return division == ConfDivisionEnum::NL ? &nlList : nullptr;
}

// The role's club's wins and losses in MPB this year; zero without a record.
std::pair<int, int> ClubRecordThisYear(const Data::RoleMiniData& summary, int year) {
    auto account = FastLink::GameData();
    const Data::TeamWinData* record =
        account ? account->FindTeamWinData(ConfMatchEnum::MPB, year, summary.TeamCode()) : nullptr;
    return record ? std::pair{record->Wins, record->Losses} : std::pair{0, 0};
}

// A club without games has a share of 0, which avoids a division by zero; 13 wins and 7 losses
// give 0.65.
double WinShare(std::pair<int, int> record) {
    const int games = record.first + record.second;
    return games == 0 ? 0.0 : static_cast<double>(record.first) / games;
}

// Played in more than half of its club's games this year.
bool PlayedMostGames(const Data::RoleMiniData& summary, int year, std::pair<int, int> record) {
    // The halving is in whole numbers and the comparison strict: after 81 club games 41
    // appearances are enough, after 80 it also takes 41.
    return summary.GetGamePlayed(year) > (record.first + record.second) / 2;
}

bool CalledUp(const Data::RoleData& role, const Data::RoleMiniData& summary, int year) {
    // The development switch skips every condition below, the roll included.
    if (DevData::isAllStarIn)
        return true;
    const std::pair<int, int> record = ClubRecordThisYear(summary, year);
    const int yearsInMPB = year - role.GetEnterLeagueYear(ConfMatchEnum::MPB);
    // The chance in 100 is ten per year since entering MPB, less twelve per year of age over 35.
    // Five years at age 37 give 50 - 24 = 26, so rolls 0 to 25 succeed. Ten years at 35 or younger
    // are certain once the other conditions hold; five years at 40 give -10 and never succeed.
    return WinShare(record) >= AllStarWinShare && yearsInMPB > 2 && PlayedMostGames(summary, year, record) &&
           RandUtil::Range(0, 100) < yearsInMPB * 10 - std::max(0, summary.age - 35) * 12;
}

// The configured All-Star player of an award row, with its position (SP and RP count as P).
struct AllStarPlayer {
    ConfRow<ConfPlayer> player;
    Position position = Position::None;
};

std::vector<AllStarPlayer> ShuffledAllStarPlayers(std::string_view operation) {
    ConfRows<ConfAwardNpc> rows = ConfigManger::Instance().GetAllConfAwardNpc(AwardTypeEnum::ALLSTAR);
    // This order is the draw itself: AddPitchers, AddFielders and DerbyEntrants all take players
    // from the front.
    Utility::Shuffle(rows);
    std::vector<AllStarPlayer> players;
    for (const auto& row : rows) {
        auto player = ConfigManger::Instance().GetConfPlayerById(row->PlayerId);
        if (!player) {
            BaseDebug::LogError(fmt::format(CareerTexts::LogAllStarPlayerMissing, operation, row->Id, row->PlayerId));
            continue;
        }
        Position position = Position::None;
        // Str2Pos throws on a position text it does not know. Catching it here costs the draw one
        // player instead of ending it.
        try {
            position = Sim::SimHelper::Str2Pos(player->Pos);
        } catch (const std::invalid_argument&) {
            BaseDebug::LogError(
                fmt::format(CareerTexts::LogAllStarPositionUnknown, operation, player->Id, player->Pos));
            continue;
        }
        // Folding both pitcher roles into P lets the callers test for a single value.
        if (position == Position::SP || position == Position::RP)
            position = Position::P;
        players.push_back({player, position});
    }
    return players;
}

// Must run before AddPitchers: the role then stands first on its side and uses up one of the six
// places, whatever its own position, leaving five for configured pitchers.
void CallUpRole(Data::RoleData& role, const Data::RoleMiniData& summary, int year, std::vector<int>& alList,
                std::vector<int>& nlList) {
    if (summary.leagueLevel != ConfMatchEnum::MPB || !CalledUp(role, summary, year))
        return;
    GameLogic::AchvMgr().UpdateProgress(ConfAchvTriggerEnum::ALLSTAR_TIMES, 1, true);
    GameLogic::ContractMgr().UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_ALLSTAR, 1);
    role.SetAllStar(year);
    if (std::vector<int>* side = SideOf(DivisionOfClub(summary.clubId), alList, nlList))
        side->push_back(summary.roleId);
}

void AddPitchers(const std::vector<AllStarPlayer>& players, std::vector<int>& alList, std::vector<int>& nlList) {
    // The role may already be on a list, so a missing pitcher shows as an unchanged size, not as
    // an empty list.
    const std::size_t alBefore = alList.size(), nlBefore = nlList.size();
    for (const AllStarPlayer& entry : players) {
        if (entry.position != Position::P)
            continue;
        std::vector<int>* side = SideOf(DivisionOfPlayer(*entry.player), alList, nlList);
        if (side && side->size() < MaxPitchersPerSide)
            side->push_back(entry.player->Id);
    }
    if (alList.size() == alBefore)
        BaseDebug::LogError(fmt::format(CareerTexts::LogAllStarNoPitcher, EnumToString(ConfDivisionEnum::AL)));
    if (nlList.size() == nlBefore)
        BaseDebug::LogError(fmt::format(CareerTexts::LogAllStarNoPitcher, EnumToString(ConfDivisionEnum::NL)));
}

// Takes the first shuffled player per position and side. A position nobody fills is left out
// without a message. The role's own position is not considered, so a side can list it twice; with
// six pitcher places and eight positions a side has at most 14 names.
void AddFielders(const std::vector<AllStarPlayer>& players, std::vector<int>& alList, std::vector<int>& nlList) {
    for (Position position : FieldingOrder) {
        bool alFilled = false, nlFilled = false;
        for (const AllStarPlayer& entry : players) {
            if (entry.position != position)
                continue;
            const ConfDivisionEnum division = DivisionOfPlayer(*entry.player);
            if (division == ConfDivisionEnum::AL && !alFilled) {
                alList.push_back(entry.player->Id);
                alFilled = true;
            } else if (division == ConfDivisionEnum::NL && !nlFilled) {
                nlList.push_back(entry.player->Id);
                nlFilled = true;
            }
        }
    }
}

std::vector<int> DerbyEntrants(const Data::RoleMiniData& summary, int year) {
    std::vector<int> entrants;
    const std::pair<int, int> record = ClubRecordThisYear(summary, year);
    // The role goes in before the others and so becomes seed 1; the rest are seeded in shuffled
    // order.
    if (summary.duty == EnumValue(PlayerDuty::BATTER) && WinShare(record) >= DerbyWinShare &&
        PlayedMostGames(summary, year, record))
        entrants.push_back(summary.roleId);
    for (const AllStarPlayer& entry : ShuffledAllStarPlayers("MakeHomeRun")) {
        if (entrants.size() == DerbyField)
            break;
        if (entry.position != Position::P)
            entrants.push_back(entry.player->Id);
    }
    if (entrants.size() != DerbyField)
        BaseDebug::LogError(fmt::format(CareerTexts::LogDerbyFieldShort, entrants.size(), DerbyField));
    return entrants;
}

// Plays the round over the slots, two by two; a slot with one player left passes it on unplayed.
std::vector<std::shared_ptr<HomeRunPlayer>> PlayRound(int round,
                                                      const std::vector<std::shared_ptr<HomeRunPlayer>>& slots,
                                                      std::vector<HomeRunVs>& pairings) {
    std::vector<std::shared_ptr<HomeRunPlayer>> next;
    for (std::size_t i = 0; i + 1 < slots.size(); i += 2) {
        // A slot is pushed for every pair, even when both players are missing, so that the bracket
        // keeps its shape for the next round. With five entrants seeds 1, 2 and 3 pass on, only 4
        // against 5 is played, and the later rounds are full.
        if (slots[i] && slots[i + 1])
            next.push_back(pairings.emplace_back(round, slots[i], slots[i + 1]).GetWinner());
        else
            next.push_back(slots[i] ? slots[i] : slots[i + 1]);
    }
    return next;
}

}  // namespace

bool AllStarManager::MakeAllStarMemberList(std::vector<int>& alList, std::vector<int>& nlList) {
    Data::RoleData& role = Loaded.Role("MakeAllStarMemberList");
    const Data::RoleMiniData& summary = Loaded.Summary("MakeAllStarMemberList");
    alList.clear();
    nlList.clear();
    const std::vector<AllStarPlayer> players = ShuffledAllStarPlayers("MakeAllStarMemberList");
    CallUpRole(role, summary, FastLink::Today().Year(), alList, nlList);
    AddPitchers(players, alList, nlList);
    AddFielders(players, alList, nlList);
    // The joined list does not record who is on which side; MatchAllStar works that out again from
    // the clubs.
    std::vector<int> candidates = alList;
    candidates.insert(candidates.end(), nlList.begin(), nlList.end());
    role.SetAllStarCandidates(candidates);
    Data::RoleDataExtensions::MarkDirty(role);
    BaseDebug::Log(fmt::format(CareerTexts::LogAllStarRosterSize, alList.size()));
    return true;
}

void AllStarManager::MatchAllStar(std::vector<int>& alList, std::vector<int>& nlList, std::pair<int, int>& vsScore,
                                  int& mvpPlayerId) {
    const Data::RoleData& role = Loaded.Role("MatchAllStar");
    const Data::RoleMiniData& summary = Loaded.Summary("MatchAllStar");
    // The new candidates are written to the same role record, so the loop below sees them through
    // this reference.
    if (role.GetAllStarCandidates().empty())
        MakeAllStarMemberList(alList, nlList);
    alList.clear();
    nlList.clear();
    for (int id : role.GetAllStarCandidates()) {
        ConfDivisionEnum division = ConfDivisionEnum::None;
        // The role is recognised by its id first and takes its division from its current club;
        // other ids are looked up among the configured players.
        if (id == summary.roleId) {
            division = DivisionOfClub(summary.clubId);
        } else if (auto player = ConfigManger::Instance().GetConfPlayerById(id)) {
            division = DivisionOfPlayer(*player);
        } else {
            BaseDebug::LogError(fmt::format(CareerTexts::LogAllStarCandidateMissing, id));
            continue;
        }
        if (std::vector<int>* side = SideOf(division, alList, nlList))
            side->push_back(id);
    }
    int alRuns = 0, nlRuns = 0;
    // Each side gets 1 to 6 runs, and both are drawn again while they are level.
    do {
        nlRuns = RandUtil::Range(1, 7);
        alRuns = RandUtil::Range(1, 7);
    } while (alRuns == nlRuns);
    vsScore = {alRuns, nlRuns};
    const int roll = RandUtil::Range(1, 100);
    // The winning side supplies the MVP on rolls 1 to 69 of 99, the losing side on 70 to 99. After
    // an NL win, a roll of 69 picks NL and a roll of 70 picks AL.
    const bool fromAL = alRuns > nlRuns ? roll < MvpSideRoll : roll >= MvpSideRoll;
    const std::vector<int>& side = fromAL ? alList : nlList;
    // Returns before the draw below, which would index into an empty list.
    if (side.empty()) {
        const ConfDivisionEnum division = fromAL ? ConfDivisionEnum::AL : ConfDivisionEnum::NL;
        BaseDebug::LogError(fmt::format(CareerTexts::LogAllStarMvpSideEmpty, EnumToString(division)));
        mvpPlayerId = 0;
        return;
    }
    mvpPlayerId = side[RandUtil::Range(0, static_cast<int>(side.size()))];
}

void AllStarManager::MakeHomeRun(std::vector<std::vector<HomeRunVs>>& vsList) {
    const Data::RoleMiniData& summary = Loaded.Summary("MakeHomeRun");
    const std::vector<int> entrants = DerbyEntrants(summary, FastLink::Today().Year());
    std::vector<std::shared_ptr<HomeRunPlayer>> slots;
    // Seeds count from 1, so seed 8 reads entrants[7]. A seed beyond the field becomes a null
    // slot, which PlayRound treats as a missing opponent.
    for (int seed : FirstRoundSeeds)
        slots.push_back(seed <= static_cast<int>(entrants.size())
                            ? std::make_shared<HomeRunPlayer>(entrants[seed - 1], seed)
                            : nullptr);
    // There are three rounds in the result even for a short field; one without a played pairing
    // stays an empty list.
    vsList.assign(DerbyRounds, {});
    for (int round = 1; round <= DerbyRounds; ++round)
        slots = PlayRound(round, slots, vsList[round - 1]);
}

}  // namespace Pellagon
