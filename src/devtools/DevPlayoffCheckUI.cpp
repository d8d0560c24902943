/*
 * Plays a league's playoff one calendar day per press and redraws its bracket from the results.
 * OnPropertiesSet finds the playoff and sets today to its first schedule; OnClickNextBtn then
 * plays the schedule of that day, fills the next round if that schedule ended, moves today on and
 * redraws the current round. The round methods share playoffMatch and today: the first supplies
 * pairings and series wins, the second decides through GetCurrnetRound which round is current.
 */
#include "devtools/DevPlayoffCheckUI.h"

#include <fmt/format.h>

#include "competitions/BattleManager.h"
#include "devtools/DevToolsTexts.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/Clock.h"
#include "state/FastLink.h"
#include "state/MatchData.h"
#include "state/RoleData.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

constexpr int Playoff = static_cast<int>(MatchStage::PLAYOFF);
// The last CLB round. One past it, 7, is how the end of the final reaches
// UpdateWhenLastRoundEndForCLB.
constexpr int ClbFinal = 6;

std::string TeamName(ConfTeamEnum team) { return std::string(EnumToString(team)); }

}  // namespace

DevPlayoffCheckUI::DevPlayoffCheckUI() : today(Date(Date(Platform::Clock::LocalNow()).Year(), 1, 1)) {}

void DevPlayoffCheckUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // The order inside each of these lists matters: Fill puts pairing i into entries 2i and 2i +
    // 1.
    fields.Add("r1Teams", &DevPlayoffCheckUI::r1Teams)
        .Add("r2Teams", &DevPlayoffCheckUI::r2Teams)
        .Add("r3Teams", &DevPlayoffCheckUI::r3Teams)
        .Add("r4Teams", &DevPlayoffCheckUI::r4Teams)
        .Add("loser1Teams", &DevPlayoffCheckUI::loser1Teams)
        .Add("loser2Teams", &DevPlayoffCheckUI::loser2Teams)
        .Add("r6Teams", &DevPlayoffCheckUI::r6Teams)
        .Add("mipbR1Teams", &DevPlayoffCheckUI::mipbR1Teams)
        .Add("mipbR2Teams", &DevPlayoffCheckUI::mipbR2Teams)
        .Add("mipbR3Teams", &DevPlayoffCheckUI::mipbR3Teams)
        .Add("mpbR1Teams", &DevPlayoffCheckUI::mpbR1Teams)
        .Add("mpbR2Teams", &DevPlayoffCheckUI::mpbR2Teams)
        .Add("mpbR3Teams", &DevPlayoffCheckUI::mpbR3Teams)
        .Add("mpbR4Teams", &DevPlayoffCheckUI::mpbR4Teams)
        .Bind("closeBtn", &DevPlayoffCheckUI::closeBtn)
        .Bind("header/nextBtn", &DevPlayoffCheckUI::nextBtn)
        .Bind("header/leagueText", &DevPlayoffCheckUI::leagueText)
        .Bind("header/roundText", &DevPlayoffCheckUI::roundText)
        .Bind("header/roundBattleText", &DevPlayoffCheckUI::roundBattleText)
        .Bind("header/todayText", &DevPlayoffCheckUI::todayText)
        .Bind("playoffListView", &DevPlayoffCheckUI::playoffListView)
        .Bind("clbPanel", &DevPlayoffCheckUI::clbPanel)
        .Bind("clbPanel/champion", &DevPlayoffCheckUI::finalChampionTeam)
        .Bind("mipbPanel", &DevPlayoffCheckUI::mipbPanel)
        .Bind("mpbPanel", &DevPlayoffCheckUI::mpbPanel);
}

void DevPlayoffCheckUI::AddListeners() {
    next_ = nextBtn->onClick.Add([this] { OnClickNextBtn(); });
    close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); });
}

void DevPlayoffCheckUI::RemoveListeners() {
    nextBtn->onClick.Remove(next_);
    closeBtn->onClick.Remove(close_);
}

// Only the first playoff competition of the league is used. The result is null both when there is
// none and when that one is not a PlayoffMatch, so callers test a single case.
std::shared_ptr<PlayoffMatch> DevPlayoffCheckUI::FindPlayoff() const {
    const auto matches = FastLink::RoleData()->matchData().GetMatchesByMatchStage(League(), Playoff);
    return matches.empty() ? nullptr : std::dynamic_pointer_cast<PlayoffMatch>(matches.front());
}

void DevPlayoffCheckUI::OnPropertiesSet() {
    playoffMatch = FindPlayoff();
    // FirstSchedule below needs at least one schedule. On this exit the texts, rows and panels
    // keep what they showed before.
    if (!playoffMatch || playoffMatch->ScheduleCount() == 0) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::NoPlayoff, EnumToString(League())));
        return;
    }
    RebuildRows();
    // Set before ShowRound, which looks for schedules started by today and would find none with an
    // earlier date.
    today = playoffMatch->FirstSchedule()->startDate;
    ShowToday();
    ShowRoundOneNames();
    ShowRound();
    roundBattleText->SetText(UIUtil::Local(DevToolsTexts::KeyRoundBattleFixed));
    leagueText->SetText(std::string(EnumToString(League())));
    ShowLeaguePanel();
}

void DevPlayoffCheckUI::RebuildRows() {
    playoffDatas.clear();
    for (int i = 0; i < playoffMatch->ScheduleCount(); ++i) {
        const auto& schedule = playoffMatch->ScheduleAt(i);
        playoffDatas.emplace_back(schedule, schedule->state == MatchScheduleState::END);
    }
    playoffListView->SetRows(playoffDatas);
}

void DevPlayoffCheckUI::ShowToday() {
    todayText->SetText(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyToday), today.ToShortString()));
}

void DevPlayoffCheckUI::ShowRound() {
    if (const auto round = GetCurrnetRound())
        roundText->SetText(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyRound), *round));
}

void DevPlayoffCheckUI::ShowLeaguePanel() {
    clbPanel->SetActive(League() == ConfMatchEnum::CLB);
    mipbPanel->SetActive(League() == ConfMatchEnum::MiPB);
    mpbPanel->SetActive(League() == ConfMatchEnum::MPB);
    if (League() != ConfMatchEnum::CLB && League() != ConfMatchEnum::MiPB && League() != ConfMatchEnum::MPB)
        BaseDebug::LogError(fmt::format(DevToolsTexts::LeagueWithoutBracket, EnumToString(League())));
}

// The first round's names go into the CLB slots whatever the league, without scores.
void DevPlayoffCheckUI::ShowRoundOneNames() {
    if (const auto pairings = Pairings(1))
        Fill(r1Teams, 1, *pairings, false, false);
}

std::optional<int> DevPlayoffCheckUI::GetCurrnetRound() const {
    if (!playoffMatch) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::NoPlayoff, EnumToString(League())));
        return std::nullopt;
    }
    // The loop does not stop at a hit, so the last started schedule in list order wins. With
    // starts on days 1, 3 and 5 in rounds 1, 1 and 2, day 4 gives round 1 and day 5 gives round 2.
    // A schedule without configuration leaves the round found so far.
    std::optional<int> round;
    for (int i = 0; i < playoffMatch->ScheduleCount(); ++i) {
        const auto& schedule = playoffMatch->ScheduleAt(i);
        if (schedule->startDate <= today)
            if (const auto conf = schedule->CfgSchedule())
                round = conf->Round;
    }
    if (!round)
        BaseDebug::LogError(fmt::format(DevToolsTexts::NoScheduleStarted, EnumToString(League()), today.ToShortString()));
    return round;
}

void DevPlayoffCheckUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(DevToolsTexts::DevPlayoffCheckUIName, DevToolsTexts::CloseButtonName);
    UIController::Instance().HidePanel<DevPlayoffCheckUI>();
}

// Once a round has started, one press is one day, whether or not a game was played: without a
// schedule today still moves on, and the bracket is left alone.
void DevPlayoffCheckUI::OnClickNextBtn() {
    CrashLogManager::Instance().LogButtonTrig(DevToolsTexts::DevPlayoffCheckUIName, DevToolsTexts::NextButtonName);
    if (!playoffMatch) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::NoPlayoff, EnumToString(League())));
        return;
    }
    if (!GetCurrnetRound())
        return;
    const std::shared_ptr<MatchSchedule> played = DoASchedule();
    if (played && played->state == MatchScheduleState::END) {
        const auto conf = played->CfgSchedule();
        const int round = conf ? conf->Round : 0;
        UIUtil::ShowTip(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyRoundEnded), round,
                                            played->startDate.ToShortString()));
        // Called before today moves, with the round after the one that ended: the end of round 2
        // fills round 3.
        UpdateTeamWhenLastRoundEnd(round + 1);
    }
    today = today.AddDays(1);
    ShowToday();
    if (played)
        UpdateAfterRound();
}

std::shared_ptr<MatchSchedule> DevPlayoffCheckUI::DoASchedule() {
    std::shared_ptr<MatchSchedule> schedule;
    // The loop ends at the first schedule that starts today, so one press plays at most one.
    for (int i = 0; i < playoffMatch->ScheduleCount() && !schedule; ++i)
        if (playoffMatch->ScheduleAt(i)->startDate == today)
            schedule = playoffMatch->ScheduleAt(i);
    if (!schedule) {
        BaseDebug::LogWarning(fmt::format(DevToolsTexts::NoScheduleToday, EnumToString(League()), today.ToShortString()));
        return nullptr;
    }
    const auto result = Battle::BattleManager::Instance().DoBattle(*playoffMatch, *schedule);
    if (!result || !result->BattleData) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::PlayoffNoGameDay, EnumToString(League()), schedule->scheduleId));
        return nullptr;
    }
    battleDataDict[schedule->scheduleId].push_back(result->BattleData);
    return schedule;
}

void DevPlayoffCheckUI::UpdateAfterRound() {
    const auto round = GetCurrnetRound();
    if (!round)
        return;
    BaseDebug::Log(fmt::format(DevToolsTexts::CurrentRound, EnumToString(League()), *round, today.ToShortString()));
    // Looked up again so that the bracket is drawn from the role's present data. If the playoff is
    // gone, the methods below must not run, as they dereference playoffMatch.
    playoffMatch = FindPlayoff();
    if (!playoffMatch)
        return;
    switch (League()) {
        case ConfMatchEnum::CLB: UpdateCLBAfterRound(*round); break;
        case ConfMatchEnum::MiPB: UpdateMiPBAfterRound(*round); break;
        case ConfMatchEnum::MPB: UpdateMPBAfterRound(*round); break;
        default: BaseDebug::LogError(fmt::format(DevToolsTexts::LeagueWithoutBracket, EnumToString(League())));
    }
    ++roundBattleDict[*round];
    ShowRound();
    RebuildRows();
}

// CLB has its own method here because its next round is drawn without series wins, and its
// champion after the final; the other two leagues reuse their redraw, which also asks for the
// wins.
void DevPlayoffCheckUI::UpdateTeamWhenLastRoundEnd(int nextRound) {
    switch (League()) {
        case ConfMatchEnum::CLB: UpdateWhenLastRoundEndForCLB(nextRound); break;
        case ConfMatchEnum::MiPB: UpdateMiPBAfterRound(nextRound); break;
        case ConfMatchEnum::MPB: UpdateMPBAfterRound(nextRound); break;
        default: BaseDebug::LogError(fmt::format(DevToolsTexts::LeagueWithoutBracket, EnumToString(League())));
    }
}

// Round 5 (the second loser group) has no slots of its own; a round outside 1 to 6 is an error.
bool DevPlayoffCheckUI::ClbRoundInBracket(int round) const {
    if (round >= 1 && round <= ClbFinal)
        return true;
    BaseDebug::LogError(fmt::format(DevToolsTexts::RoundOutsideBracket, round, EnumToString(League())));
    return false;
}

// Null for round 5 lets callers skip Fill and still go on to FillLosers.
DevPlayoffCheckUI::Slots* DevPlayoffCheckUI::ClbSlots(int round) {
    switch (round) {
        case 1: return &r1Teams;
        case 2: return &r2Teams;
        case 3: return &r3Teams;
        case 4: return &r4Teams;
        case ClbFinal: return &r6Teams;
        default: return nullptr;
    }
}

std::optional<std::vector<TeamVs>> DevPlayoffCheckUI::Pairings(int round) const {
    auto pairings = playoffMatch->GetVsTeamsForRound(round, false, true);
    // Null and empty become the same nullopt, so callers need one test.
    if (!pairings || pairings->empty()) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::RoundWithoutPairings, round, EnumToString(League())));
        return std::nullopt;
    }
    return pairings;
}

void DevPlayoffCheckUI::FillSlot(DevPlayoffTeamItem& slot, ConfTeamEnum team, std::optional<int> wins, bool scores) {
    slot.SetTeam(TeamName(team));
    // With scores off the slot's score is left as it was, not cleared; with scores on, an empty
    // wins is passed on to the slot.
    if (scores)
        slot.SetScore(wins);
}

void DevPlayoffCheckUI::Fill(Slots& slots, int round, const std::vector<TeamVs>& pairings, bool scores, bool seeds) {
    // Two slots per pairing: five pairings need 10 slots, so with 8 this logs the error and the
    // loop still draws the first four, as 2 * 3 + 1 = 7 is inside and 2 * 4 + 1 = 9 is not.
    if (pairings.size() * 2 > slots.size())
        BaseDebug::LogError(fmt::format(DevToolsTexts::TooManyPairings, round, EnumToString(League()), pairings.size(),
                                        slots.size()));
    for (std::size_t i = 0; i < pairings.size() && 2 * i + 1 < slots.size(); ++i) {
        const TeamVs& vs = pairings[i];
        // A skipped pairing still uses up its index: if pairing 1 is a loser one, slots 2 and 3
        // stay as they were and pairing 2 goes to slots 4 and 5.
        if (vs.IsLoserGroup)
            continue;
        if (seeds)
            BaseDebug::Log(fmt::format(DevToolsTexts::MpbPairing, round, i, EnumToString(vs.AwayTeam),
                                       EnumToString(vs.HomeTeam)));
        // A side that is still NONE has no wins to ask for; it gets an empty score.
        const auto wins = [&](ConfTeamEnum team) {
            return scores && team != ConfTeamEnum::NONE ? playoffMatch->GetBigScore(EnumValue(team), round) : std::nullopt;
        };
        FillSlot(*slots[2 * i], vs.AwayTeam, wins(vs.AwayTeam), scores);
        FillSlot(*slots[2 * i + 1], vs.HomeTeam, wins(vs.HomeTeam), scores);
        if (seeds) {
            slots[2 * i]->SetSeedRank(vs.AwaySeed);
            slots[2 * i + 1]->SetSeedRank(vs.HomeSeed);
        }
    }
}

void DevPlayoffCheckUI::FillLosers(int round) {
    int phase = -1;
    std::optional<int> awayWins, homeWins;
    // GetLosers reports the phase and both win counts through its arguments. phase starts at -1,
    // so if it is left unset nothing is drawn; 1 chooses the first loser group and 2 the second.
    const auto losers = playoffMatch->GetLosers(round, phase, awayWins, homeWins);
    if (!losers || (phase != 1 && phase != 2))
        return;
    Slots& slots = phase == 1 ? loser1Teams : loser2Teams;
    if (slots.size() < 2)
        return;
    FillSlot(*slots[0], losers->AwayTeam, awayWins, true);
    FillSlot(*slots[1], losers->HomeTeam, homeWins, true);
}

void DevPlayoffCheckUI::UpdateCLBAfterRound(int round) {
    if (!ClbRoundInBracket(round))
        return;
    const auto pairings = Pairings(round);
    if (!pairings)
        return;
    if (Slots* slots = ClbSlots(round))
        Fill(*slots, round, *pairings, true, false);
    FillLosers(round);
}

void DevPlayoffCheckUI::UpdateWhenLastRoundEndForCLB(int nextRound) {
    // 7 is no round but the sign that the final is over, so it is handled before the range check,
    // which would reject it.
    if (nextRound == ClbFinal + 1) {
        if (const auto champion = playoffMatch->GetFinalChampion())
            finalChampionTeam->SetTeam(TeamName(champion->TeamCode()));
        // Hidden even when no champion was found; the name then stays as it was.
        finalChampionTeam->HideScore();
        return;
    }
    if (!ClbRoundInBracket(nextRound))
        return;
    const auto pairings = Pairings(nextRound);
    if (!pairings)
        return;
    if (Slots* slots = ClbSlots(nextRound))
        Fill(*slots, nextRound, *pairings, false, false);
    FillLosers(nextRound);
}

void DevPlayoffCheckUI::UpdateMiPBAfterRound(int round) {
    Slots* rounds[] = {&mipbR1Teams, &mipbR2Teams, &mipbR3Teams};
    // Must come before rounds[round - 1]: only 1 to 3 map to the indexes 0 to 2.
    if (round < 1 || round > 3) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::RoundOutsideBracket, round, EnumToString(League())));
        return;
    }
    // Asked directly, not through Pairings, so a round whose pairings are not known yet is passed
    // over without an error.
    const auto pairings = playoffMatch->GetVsTeamsForRound(round, false, true);
    if (pairings && !pairings->empty())
        Fill(*rounds[round - 1], round, *pairings, true, false);
}

// The same path as MiPB with a fourth round and with seeds on, so each pairing drawn is also
// logged.
void DevPlayoffCheckUI::UpdateMPBAfterRound(int round) {
    Slots* rounds[] = {&mpbR1Teams, &mpbR2Teams, &mpbR3Teams, &mpbR4Teams};
    if (round < 1 || round > 4) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::RoundOutsideBracket, round, EnumToString(League())));
        return;
    }
    const auto pairings = playoffMatch->GetVsTeamsForRound(round, false, true);
    if (pairings && !pairings->empty())
        Fill(*rounds[round - 1], round, *pairings, true, true);
}

}  // namespace Pellagon
