/*
 * Takes the role from draft sign-up to a choice of clubs. DraftSign checks the league and
 * MLBDraftSignUp the age, then opens a sign-up period in the role's DraftData. MakeDraftPlayerList
 * puts the role on the board while that period lasts, fills up with computer players and lets
 * MakeDraftResult give out the picks. The role's own pick goes into DraftData as well, and
 * GetMiPBTeamCandidates reads it from there, so the board must be made before the candidates are
 * asked for. A pick of -1 means not picked.
 */
#include "career/DraftManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "career/CareerTexts.h"
#include "career/GameLogic.h"
#include "career/MessageFactory.h"
#include "state/LoadedRole.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/enums/ConfMainTextMsgEnum.h"
#include "foundation/config/extensions/ConfMainTextMsgExtensions.h"
#include "foundation/config/records/ConfDraftNpc.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/rules/GameUtil.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

constexpr int MinSignUpAge = 20;
// Days the sign-up stays open past the draft day; months between the two count 31 days.
constexpr int SignUpGraceDays = 10;
constexpr int DaysPerMonth = 31;
constexpr int HalfSize = DraftManager::BoardSize / 2;
// Chance in 100 that a role in its second CLB year is picked.
constexpr int SecondYearPickChance = 80;
// The message value of a pick.
constexpr int DraftedMessage = 2;

constexpr LoadedRole Loaded{"DraftManager"};

// The draft day's month and day in the given year; a 29 February falls on the 28th in a common year.
Date DraftDayIn(int year, const ConfTimeline& draftDay) {
    return Date(year, draftDay.Month, std::min(draftDay.Day, Date::DaysInMonth(year, draftDay.Month)));
}

// The role's pick by its years in CLB; -1 for none.
int RolePick(int yearsInCLB) {
    // Range leaves out its upper end: the draw passes on 0 to 79, and the pick is then 5 to 14.
    // From the third year on a pick is certain and lies between 1 and 5.
    if (yearsInCLB == 2)
        return RandUtil::Range(0, 100) < SecondYearPickChance ? RandUtil::Range(5, 15) : -1;
    if (yearsInCLB >= 3)
        return RandUtil::Range(1, 6);
    return -1;
}

bool NumberTaken(const std::vector<Data::DraftPlayer>& board, int number) {
    return std::any_of(board.begin(), board.end(), [&](const auto& p) { return p.UserDraftOrder == number; });
}

// Draws until a number is free, so the board must hold fewer picks than BoardSize. The role and 4
// players from each half make 9 at most.
int UnusedNumber(const std::vector<Data::DraftPlayer>& board) {
    int number = 0;
    do
        number = RandUtil::Range(1, DraftManager::BoardSize + 1);
    while (NumberTaken(board, number));
    return number;
}

// Picks 3 or 4 players at drawn places of the half that starts at `first` and gives the half back
// shuffled. Only the first half's first pick is announced.
std::vector<Data::DraftPlayer> PickHalf(std::vector<Data::DraftPlayer>& board, int first, bool announce) {
    // A short pool can leave the board smaller than two halves; places drawn beyond its end are
    // then never reached.
    const int end = std::min(first + HalfSize, static_cast<int>(board.size()));
    const std::vector<int> drawn = Utility::GetRandomNumbers(first, first + HalfSize - 1, RandUtil::Range(3, 5));
    for (int i = first; i < end; ++i) {
        Data::DraftPlayer& player = board[i];
        // A drawn place that holds the user or a player with a pick already is lost, not drawn
        // again, so the half can end up with fewer than 3 new picks.
        if (player.IsUser || player.UserDraftOrder != -1)
            continue;
        if (std::find(drawn.begin(), drawn.end(), i) == drawn.end())
            continue;
        player.SetDraftOrder(UnusedNumber(board));
        if (announce && player.UserDraftOrder == 1)
            MessageFactory::CreateDraftMessage(DraftedMessage, player.Name.value_or(""), 1);
    }
    // With a board shorter than first, end lies before first; the smaller of the two makes the
    // half empty instead of a range that runs backwards.
    std::vector<Data::DraftPlayer> half(board.begin() + std::min(first, end), board.begin() + end);
    Utility::Shuffle(half);
    return half;
}

}  // namespace

DraftError DraftManager::DraftSign() {
    const Data::RoleMiniData& summary = Loaded.Summary("DraftSign");
    if (summary.leagueLevel != ConfMatchEnum::CLB) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogDraftOnlyCLB, EnumValue(summary.leagueLevel)));
        return DraftError::OnlyCLBCanAttend;
    }
    return MLBDraftSignUp();
}

DraftError DraftManager::MLBDraftSignUp() {
    const Data::RoleMiniData& summary = Loaded.Summary("MLBDraftSignUp");
    Data::RoleData& role = Loaded.Role("MLBDraftSignUp");
    if (summary.age < MinSignUpAge)
        return DraftError::AgeTooYoung;
    auto invitation = GameUtil::GetTimelineByEvent(ConfEventTypeEnum::DraftInvite);
    auto draftDay = GameUtil::GetTimelineByEvent(ConfEventTypeEnum::AwardDraft);
    if (!invitation || !draftDay) {
        auto missing = invitation ? ConfEventTypeEnum::AwardDraft : ConfEventTypeEnum::DraftInvite;
        BaseDebug::LogError(fmt::format(CareerTexts::LogDraftEventMissing, EnumValue(missing)));
        return DraftError::NotInDraftPeriod;
    }
    const Date today = FastLink::Today();
    // The text first: a missing row then changes nothing.
    std::string text = Utility::SafeFormat(ConfMainTextMsgExtensions::Content(ConfMainTextMsgEnum::DRAFT_SIGNUP),
                                           DraftDayIn(today.Year(), *draftDay).ToShortString());
    // An invitation on 20 May and a draft on 5 June give 5 - 20 + 31 + 10 = 26 days. They are
    // counted from today, not from the invitation, so a later sign-up also ends later.
    const int days =
        draftDay->Day - invitation->Day + DaysPerMonth * (draftDay->Month - invitation->Month) + SignUpGraceDays;
    role.DraftData.SignUp(today, today.AddDays(days));
    MessageFactory::CreateTextMessage(text);
    Data::RoleDataExtensions::MarkDirty(role);
    return DraftError::Success;
}

std::vector<Data::DraftPlayer> DraftManager::MakeDraftPlayerList() {
    const Data::RoleMiniData& summary = Loaded.Summary("MakeDraftPlayerList");
    const Data::DraftData& draft = Loaded.Role("MakeDraftPlayerList").DraftData;
    std::vector<Data::DraftPlayer> board;
    // Both conditions are needed: IsSignUp alone would let in a sign-up whose period has passed.
    // The end date itself still counts.
    if (draft.IsSignUp && draft.EndDate >= FastLink::Today()) {
        Data::DraftPlayer& me = board.emplace_back();
        me.InitData(summary.name.value_or(""), summary.TeamCode(), summary.age, true, summary.position);
        GameLogic::AchvMgr().UpdateProgress(ConfAchvTriggerEnum::CLB_DRAFT, 1, true);
    }
    const int wanted = BoardSize - static_cast<int>(board.size());
    ConfRows<ConfDraftNpc> pool = ConfigManger::Instance().GetRandConfDraftNpcList(wanted);
    if (static_cast<int>(pool.size()) < wanted)
        BaseDebug::LogError(fmt::format(CareerTexts::LogDraftPoolShort, pool.size(), wanted));
    for (const auto& row : pool)
        board.emplace_back().InitData(row->Name, TeamUtil::Str2TeamEnum(row->TeamCode), row->Age, false,
                                      row->Position);
    MakeDraftResult(board);
    return board;
}

void DraftManager::MakeDraftResult(std::vector<Data::DraftPlayer>& players) {
    auto isUser = [](const Data::DraftPlayer& p) { return p.IsUser; };
    if (auto me = std::find_if(players.begin(), players.end(), isUser); me != players.end()) {
        Data::RoleData& role = Loaded.Role("MakeDraftResult");
        // The role's pick comes before all others, so UnusedNumber finds it taken and gives it to
        // nobody else.
        const int pick = RolePick(FastLink::Today().Year() - role.GetEnterLeagueYear(ConfMatchEnum::CLB));
        if (pick != -1) {
            role.DraftData.SetDraftOrder(pick);
            me->SetDraftOrder(pick);
            if (pick != 1)
                MessageFactory::CreateDraftMessage(DraftedMessage, me->Name.value_or(""), pick);
        }
    }
    Utility::Shuffle(players);
    // The halves are made one after the other from the same list, so the second sees the numbers
    // the first gave out and repeats none.
    std::vector<Data::DraftPlayer> board = PickHalf(players, 0, true);
    std::vector<Data::DraftPlayer> second = PickHalf(players, HalfSize, false);
    board.insert(board.end(), second.begin(), second.end());
    players = std::move(board);
    // The user changes places with the last picked entry of the board, whether picked or not;
    // without a user or without picks the order stays.
    auto picked = [](const Data::DraftPlayer& p) { return p.UserDraftOrder != -1; };
    auto lastPicked = std::find_if(players.rbegin(), players.rend(), picked);
    auto me = std::find_if(players.begin(), players.end(), isUser);
    if (me != players.end() && lastPicked != players.rend())
        std::iter_swap(me, lastPicked);
}

std::vector<ConfTeamEnum> DraftManager::GetMiPBTeamCandidates(int count) {
    ConfRows<ConfTeam> clubs = ConfigManger::Instance().GetMiPBTeams();
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const auto& a, const auto& b) { return a->PrestigeRatio > b->PrestigeRatio; });
    const int n = static_cast<int>(clubs.size());
    // With 12 clubs and a count of 3, pick 3 starts at 2 * 4 = 8 and offers the 9th to 11th club
    // by prestige. Without a pick the start is 0, at the strongest clubs.
    const int pick = Loaded.Role("GetMiPBTeamCandidates").DraftData.DraftOrder;
    // Limited first, because n - count below must not be negative: std::clamp needs its bounds in
    // order.
    count = std::clamp(count, 0, n);
    // Later picks than the clubs can serve start the window at the weakest clubs that still fill it.
    const int start = std::clamp(pick > 0 ? (pick - 1) * (n / pick) : 0, 0, n - count);
    std::vector<ConfTeamEnum> candidates;
    for (int i = start; i < start + count; ++i)
        candidates.push_back(static_cast<ConfTeamEnum>(clubs[i]->Id));
    return candidates;
}

}  // namespace Pellagon
