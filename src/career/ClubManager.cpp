/*
 * Gives a club a target for a competition stage, judges that target later, and swaps the role's
 * coach. NewSeasonTarget picks a configured row by the club's current rank and stores only its id
 * in the club record. CheckComplete turns that id back into a row and compares it with the
 * standing at that moment, so it has nothing to judge until a target was stored. Standings are
 * read from the loaded account, while changes go to the loaded role. A method that changes the
 * role finishes its checks first and calls MarkDirty last.
 */
#include "career/ClubManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

// A club missing from the standings ranks below every club in them.
constexpr int UnrankedClub = std::numeric_limits<int>::max();
constexpr float CoachChangeRaise = 0.1f;

constexpr LoadedRole Loaded{"ClubManager"};

// A row without a rank range counts as not met, so such a target can be completed by wins alone.
bool Contains(const ConfClubTarget& target, int rank) { return target.Rank && target.Rank->IsInRange(rank); }

// The candidates run from the easiest to the hardest; the club aims one step above the hardest
// target its rank already meets.
ConfRow<ConfClubTarget> ChooseTarget(ConfRows<ConfClubTarget> candidates, int rank) {
    // The sort is stable, so rows of equal difficulty keep their configured order and the later
    // one counts as the harder.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Difficulty < b->Difficulty; });
    // Searches from the hardest down. With difficulties 1, 2 and 3 where the rank meets 1 and 2,
    // the search stops at 2 and std::prev on the reverse iterator gives 3. If 3 itself is met, it
    // is returned, as nothing lies above it.
    for (auto met = candidates.rbegin(); met != candidates.rend(); ++met)
        if (Contains(**met, rank))
            return met == candidates.rbegin() ? *met : *std::prev(met);
    // No range holds the rank, so the easiest row is the aim. This needs a non-empty list, which
    // NewSeasonTarget checks before calling.
    return candidates.front();
}

}  // namespace

void GameLogic::ClubManager::NewSeasonTarget(int clubid, int matchId, MatchStage stage) {
    Data::RoleData& role = Loaded.Role("NewSeasonTarget");
    ConfRows<ConfClubTarget> candidates =
        ConfigManger::Instance().GetAllConfClubTargetByMatch(matchId, static_cast<int>(stage));
    if (candidates.empty()) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogClubTargetsMissing, matchId, static_cast<int>(stage)));
        return;
    }
    Data::ClubData* club = role.GetClubData(clubid);
    if (club == nullptr) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogClubRecordMissing, clubid));
        return;
    }
    // A missing standing is no error here: the club is rated as UnrankedClub, which ends at the
    // easiest target unless a range reaches the largest int.
    const Data::ClubRankData* standing =
        Loaded.Account("NewSeasonTarget").GetClubRank(static_cast<ConfMatchEnum>(matchId), clubid);
    club->NewTarget(ChooseTarget(std::move(candidates), standing ? standing->Rank : UnrankedClub)->Id);
    Data::RoleDataExtensions::MarkDirty(role);
}

void GameLogic::ClubManager::UpdateMyRegularLeagueRank(int rank) {
    Data::RoleData& role = Loaded.Role("UpdateMyRegularLeagueRank");
    role.UpdateMyRegularLeagueRank(rank);
    Data::RoleDataExtensions::MarkDirty(role);
}

int GameLogic::ClubManager::GetMyRegularLeagueRank() { return Loaded.Role("GetMyRegularLeagueRank").GetClubLastRoundLeagueRank(); }

void GameLogic::ClubManager::CheckComplete() {
    Data::RoleData& role = Loaded.Role("CheckComplete");
    const Data::RoleMiniData& summary = Loaded.Summary("CheckComplete");
    const Data::ClubRankData* standing = Loaded.Account("CheckComplete").GetClubRank(summary.matchId, summary.clubId);
    if (standing == nullptr) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogClubRankMissing, EnumValue(summary.matchId), summary.clubId));
        return;
    }
    Data::ClubData* club = role.GetClubData(summary.clubId);
    // A completed target is not judged twice, and a target id of 0 means that none was set. Both
    // cases end silently, as does a missing club record.
    if (club == nullptr || club->TargetCompleted || club->TargetId == 0)
        return;
    ConfRow<ConfClubTarget> target = ConfigManger::Instance().GetConfClubTargetById(club->TargetId);
    if (!target) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogClubTargetRowMissing, club->TargetId, summary.clubId));
        return;
    }
    if (target->MatchStage != static_cast<int>(MatchStage::REGULAR) &&
        target->MatchStage != static_cast<int>(MatchStage::PLAYOFF))
        return;
    // Enough wins or a fitting rank completes the target; either will do. A WinCount of 0 switches
    // the win route off, since otherwise 0 >= 0 would complete the target for a club without a
    // win.
    bool winsMet = target->WinCount != 0 && standing->WinCount >= target->WinCount;
    if (!winsMet && !Contains(*target, standing->Rank))
        return;
    club->CompleteTarget();
    Data::RoleDataExtensions::MarkDirty(role);
}

std::vector<Data::ClubRankData> GameLogic::ClubManager::GetLeagueRankList() {
    ConfMatchEnum league = Loaded.Summary("GetLeagueRankList").matchId;
    std::vector<Data::ClubRankData> ranks = Loaded.Account("GetLeagueRankList").GetClubRanks(league, 0);
    if (ranks.empty())
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogLeagueRanksEmpty, EnumValue(league)));
    return ranks;
}

bool GameLogic::ClubManager::ChangeCoach(int& oldCoachId, int& newCoachId) {
    // Both ids are cleared first, so a caller that gets false reads 0 for each.
    oldCoachId = 0;
    newCoachId = 0;
    Data::RoleData& role = Loaded.Role("ChangeCoach");
    ConfRow<ConfTeamCoach> current = GameUtil::GetMyCoach();
    if (!current)
        return false;
    std::shared_ptr<Data::ContractData> contract = role.CurrentContract;
    if (!contract || contract->State != Data::ContractState::RUNNING) {
        BaseDebug::LogError(CareerTexts::LogCoachWithoutContract);
        return false;
    }
    ConfRow<ConfTeamCoach> next = ConfigManger::Instance().ChangeClubCoach(current->Id);
    if (!next)
        return false;
    // The role and its contract are written only from here on, once the coach, the running
    // contract and the successor are all known.
    oldCoachId = current->Id;
    role.SetNewCoachId(next->Id);
    contract->AddSalaryPercent(CoachChangeRaise);
    Data::RoleDataExtensions::MarkDirty(role);
    newCoachId = next->Id;
    return true;
}

float GameLogic::ClubManager::GetClubPrestigeRatio(int clubId) {
    ConfRow<ConfTeam> club = ConfigManger::Instance().GetConfTeamByID(clubId);
    if (!club)
        throw std::runtime_error(fmt::format(CareerTexts::ClubPrestigeClubMissing, clubId));
    return club->PrestigeRatio;
}

}  // namespace Pellagon
