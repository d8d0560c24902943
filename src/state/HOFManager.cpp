/*
 * Builds the Hall-of-Fame list for the current game year while updating the career record it is
 * drawn from. MakeHOF first reads the stored history, or founds one if the record has none, then
 * adds the role if it is already a member, then draws newcomers and may elect the role. The
 * helpers share the list and the record, and each new inductee goes into both. The order matters,
 * because the later steps test what the earlier ones recorded.
 */
#include "state/HOFManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"
#include "foundation/config/records/ConfHofNpc.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "state/StateTexts.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

constexpr int FoundingYears = 3;
constexpr int HistoryShown = 15;
constexpr std::size_t NewcomerWindow = 20;
constexpr int ElectionAge = 30;

// 3: the upper bound of the draw is excluded.
int InducteesPerYear() { return RandUtil::Range(3, 4); }

HOFPlayer NpcRow(const ConfHofNpc& npc, int year) {
    // The values are matched to HOFPlayer's fields by position, here and in UserRow, so reordering
    // that struct means reordering both lists. The two flags are IsUser and IsInducted.
    return HOFPlayer{npc.Name,  TeamUtil::Str2TeamEnum(npc.TeamCode), npc.Age,    false,
                     true,      year,                                npc.Position, npc.Icon,
                     npc.Number, Utility::ToColor(npc.NumberColor),  Utility::ToColor(npc.BorderColor), npc.Country};
}

// The year comes from the caller, but club, age and jersey number come from the summary as it is
// now, so a member's row changes with the career while its year stays.
HOFPlayer UserRow(const Data::RoleMiniData& summary, int year) {
    return HOFPlayer{summary.name.value_or(std::string()),
                     summary.TeamCode(),
                     summary.age,
                     true,
                     true,
                     year,
                     summary.position,
                     std::string(StateTexts::TrueFlagText),
                     summary.JerseyNumber(),
                     Utility::ToColor(HOFManager::UserNumberColor),
                     Utility::ToColor(HOFManager::UserBorderColor),
                     EnumValue(summary.country)};
}

// Three years of inductees before this one, drawn from the shuffled figures. Too few figures
// fail before anything is recorded.
void FoundHistory(Data::RoleData& role, int thisYear, std::vector<HOFPlayer>& list) {
    std::array<int, FoundingYears> counts{};
    std::size_t needed = 0;
    for (int& count : counts)
        needed += static_cast<std::size_t>(count = InducteesPerYear());
    auto figures = ConfigManger::Instance().ShuffleRows<ConfHofNpc>();
    if (figures.size() < needed)
        throw std::runtime_error(fmt::format("HOFManager: ConfHofNpc has {} rows, founding the Hall of Fame needs {}",
                                             figures.size(), needed));
    // Runs on across the years instead of restarting, so no shuffled row is used for two of them.
    std::size_t next = 0;
    for (int i = 0; i < FoundingYears; ++i) {
        // Counts back from last year: when thisYear is 2030, the founded years are 2029, 2028 and
        // 2027. This year is left to InductNewcomers.
        int year = thisYear - 1 - i;
        for (int n = 0; n < counts[static_cast<std::size_t>(i)]; ++n, ++next) {
            list.push_back(NpcRow(*figures[next], year));
            role.AddNpcInHof(figures[next]->Id, year);
        }
    }
}

void ReadHistory(const Data::RoleData& role, std::vector<HOFPlayer>& list) {
    for (const auto& [id, year] : role.GetHofNpcYearList(HistoryShown)) {
        ConfRow<ConfHofNpc> npc = ConfigManger::Instance().GetConfHofNpcById(id);
        if (!npc) {
            BaseDebug::LogError(fmt::format("HOFManager: inducted figure {} of {} has no ConfHofNpc row", id, year));
            // A figure without a row is dropped from this list only; its entry in the career
            // record is untouched.
            continue;
        }
        list.push_back(NpcRow(*npc, year));
    }
}

void InductNewcomers(Data::RoleData& role, int thisYear, std::vector<HOFPlayer>& list) {
    auto figures = ConfigManger::Instance().ShuffleRows<ConfHofNpc>();
    int wanted = InducteesPerYear();
    int added = 0;
    // Looks at no more than the first 20 shuffled figures. Those already inducted use up places in
    // that window, so a year can bring fewer newcomers than wanted, or none, and a short table is
    // no error here.
    for (std::size_t i = 0; i < std::min(NewcomerWindow, figures.size()) && added < wanted; ++i) {
        if (role.IsNpcInHof(figures[i]->Id))
            continue;
        list.push_back(NpcRow(*figures[i], thisYear));
        role.AddNpcInHof(figures[i]->Id, thisYear);
        ++added;
    }
}

float ClubWinShare(const Data::RoleMiniData& summary, int year) {
    auto account = FastLink::GameData();
    // The pointer leads into the account's own data, so account must stay in scope while wins is
    // read.
    const Data::TeamWinData* wins = account ? account->FindTeamWinData(ConfMatchEnum::MPB, year, summary.TeamCode()) : nullptr;
    // A club without a recorded game gives 0, which also keeps the division below from a zero
    // divisor.
    if (!wins || wins->GamePlayed() == 0)
        return 0;
    return static_cast<float>(wins->Wins) / static_cast<float>(wins->GamePlayed());
}

void ElectRole(Data::RoleData& role, const Data::RoleMiniData& summary, int thisYear, std::vector<HOFPlayer>& list) {
    if (role.IsHofMember() || summary.age < ElectionAge || summary.leagueLevel != ConfMatchEnum::MPB)
        return;
    int roll = RandUtil::Range(0, 100);
    // The score is the chance in percent, as the roll runs from 0 to 99. At age 36 with a win
    // share of 0.6, one G_MVP and one G_CHAMPION it is 18 + 40 + 5 + 10 = 73, so rolls 0 to 72
    // elect. The age part is 10 at 30 and grows by 5 a year.
    float score = 30 * ClubWinShare(summary, thisYear) + static_cast<float>(5 * (summary.age - 34) + 30) +
                  5 * static_cast<float>(summary.GetAllStatCount(ConfRoleStatEnum::G_MVP)) +
                  10 * static_cast<float>(summary.GetAllStatCount(ConfRoleStatEnum::G_CHAMPION));
    if (score <= static_cast<float>(roll))
        return;
    list.push_back(UserRow(summary, thisYear));
    // Makes the role a member, so later calls stop at the first test above and MakeHOF lists it
    // from HOFYear instead.
    role.SetHofYear(thisYear);
    StatePorts::AchvMgr.Get()->UpdateProgress(ConfAchvTriggerEnum::HOF_ENTER, 1, true);
}

}  // namespace

std::vector<HOFPlayer> HOFManager::MakeHOF() {
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    if (!role || !summary)
        throw std::logic_error("HOFManager: no role is loaded");
    int thisYear = role->today.Year();
    std::vector<HOFPlayer> list;
    if (role->HasAnyHofNpc())
        ReadHistory(*role, list);
    else
        FoundHistory(*role, thisYear, list);
    // Must come before ElectRole: a role elected in this call would otherwise be listed twice,
    // once here and once by the election.
    if (role->IsHofMember())
        list.push_back(UserRow(*summary, role->HOFYear));
    InductNewcomers(*role, thisYear, list);
    ElectRole(*role, *summary, thisYear, list);
    // One mark after all the steps covers the founded history, the newcomers and the election.
    Data::RoleDataExtensions::MarkDirty(*role);
    return list;
}

}  // namespace Pellagon
