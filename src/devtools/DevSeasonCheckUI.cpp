/*
 * Starts a league's season for the loaded role and plays its match days from a list of schedule
 * rows. ShowLeague prepares a league: it puts the role into a club there, builds the rows and
 * starts the regular season. A press on next or next2Playoff then picks a row, plays it through
 * DoASchedule and rebuilds the list. myDivisionScheduleDict links the two halves: DoASchedule
 * stores the game day of the role's division there, and MakeRow reads it to mark a row finished.
 * devToday is the panel's own date, moved to that of each row tried.
 */
#include "devtools/DevSeasonCheckUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "career/GameLogic.h"
#include "competitions/BattleManager.h"
#include "devtools/DevPlayoffCheckUI.h"
#include "devtools/DevToolsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/Clock.h"
#include "state/FastLink.h"
#include "career/IAbilityManager.h"
#include "career/ISeasonManager.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

constexpr int Regular = static_cast<int>(MatchStage::REGULAR);
constexpr int Playoff = static_cast<int>(MatchStage::PLAYOFF);

// CLB is the fallback here and in LeagueClubs, so any other league value is shown with CLB's name
// and clubs.
std::string_view LeagueKey(ConfMatchEnum league) {
    switch (league) {
        case ConfMatchEnum::MiPB: return DevToolsTexts::KeyLeagueMipb;
        case ConfMatchEnum::MPB: return DevToolsTexts::KeyLeagueMpb;
        default: return DevToolsTexts::KeyLeagueClb;
    }
}

ConfRows<ConfTeam> LeagueClubs(ConfMatchEnum league) {
    ConfigManger& config = ConfigManger::Instance();
    switch (league) {
        case ConfMatchEnum::MiPB: return config.GetMiPBTeams();
        case ConfMatchEnum::MPB: return config.GetMPBTeams();
        default: return config.GetCLBTeams();
    }
}

// Whatever way a press ends, the button works again.
class Reenable {
public:
    // The button must outlive this object. Copying is deleted because a copy's destructor would
    // enable the button while the press is still running.
    explicit Reenable(Platform::UI::Button& button) : button_(button) { button_.interactable = false; }
    ~Reenable() { button_.interactable = true; }
    Reenable(const Reenable&) = delete;
    Reenable& operator=(const Reenable&) = delete;

private:
    Platform::UI::Button& button_;
};

}  // namespace

DevSeasonCheckUI::DevSeasonCheckUI() : devToday(Date(Date(Platform::Clock::LocalNow()).Year(), 1, 1)) {}

void DevSeasonCheckUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("leagues/clbBtn", &DevSeasonCheckUI::clbBtn)
        .Bind("leagues/mipbBtn", &DevSeasonCheckUI::mipbBtn)
        .Bind("leagues/mpbBtn", &DevSeasonCheckUI::mpbBtn)
        .Bind("closeBtn", &DevSeasonCheckUI::closeBtn)
        .Bind("actions/addExpBtn", &DevSeasonCheckUI::addExpBtn)
        .Bind("actions/nextBtn", &DevSeasonCheckUI::nextBtn)
        .Bind("actions/next2PlayoffBtn", &DevSeasonCheckUI::next2PlayoffBtn)
        .Bind("matchNameText", &DevSeasonCheckUI::matchNameText)
        .Bind("info/todayText", &DevSeasonCheckUI::todayText)
        .Bind("info/totalLevelText", &DevSeasonCheckUI::totalLevelText)
        .Bind("info/myBonusText", &DevSeasonCheckUI::myBonusText)
        .Bind("leagues/clbBtn/regular", &DevSeasonCheckUI::clbRegularInitImg)
        .Bind("leagues/clbBtn/playoff", &DevSeasonCheckUI::clbPlayoffInitImg)
        .Bind("leagues/mipbBtn/regular", &DevSeasonCheckUI::mipbRegularInitImg)
        .Bind("leagues/mipbBtn/playoff", &DevSeasonCheckUI::mipbPlayoffInitImg)
        .Bind("leagues/mpbBtn/regular", &DevSeasonCheckUI::mpbRegularInitImg)
        .Bind("leagues/mpbBtn/playoff", &DevSeasonCheckUI::mpbPlayoffInitImg)
        .Bind("devScheduleListView", &DevSeasonCheckUI::devScheduleListView);
}

void DevSeasonCheckUI::OnPropertiesSet() {
    // Comes first because ShowLeague may start a season, and InitMatch starts it on devToday.
    SetDevToday(FastLink::Today());
    ShowLeague(ConfMatchEnum::CLB);
    totalLevelText->SetText(
        Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyTotalLevel), GameLogic::AbilityMgr().GetTotalLevel()));
    myBonusText->SetText(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyBonus), 0));
}

void DevSeasonCheckUI::AddListeners() {
    // The button is stored with its handle, so that RemoveListeners can pair them again. name is
    // captured as a view, so the text behind it must live as long as the listener. Buttons that
    // OnButton serves by name pass no handler.
    const auto bind = [this](Platform::UI::Button* button, std::string_view name, void (DevSeasonCheckUI::*handler)()) {
        clicks_.emplace_back(button, button->onClick.Add([this, name, handler] { OnButton(name, handler); }));
    };
    bind(clbBtn, DevToolsTexts::ClbButtonName, nullptr);
    bind(mipbBtn, DevToolsTexts::MipbButtonName, nullptr);
    bind(mpbBtn, DevToolsTexts::MpbButtonName, nullptr);
    bind(nextBtn, DevToolsTexts::NextButtonName, &DevSeasonCheckUI::OnClickNextBtn);
    bind(next2PlayoffBtn, DevToolsTexts::Next2PlayoffButtonName, &DevSeasonCheckUI::OnClickNext2PlayoffBtn);
    bind(addExpBtn, DevToolsTexts::AddExpButtonName, nullptr);
    bind(closeBtn, DevToolsTexts::CloseButtonName, nullptr);
}

void DevSeasonCheckUI::RemoveListeners() {
    for (auto& [button, handle] : clicks_)
        button->onClick.Remove(handle);
    // Without this the next AddListeners would append to stale handles, and they would be removed
    // a second time.
    clicks_.clear();
}

// Every press leaves a breadcrumb first; the league buttons and close need no handler of their own.
void DevSeasonCheckUI::OnButton(std::string_view name, void (DevSeasonCheckUI::*handler)()) {
    CrashLogManager::Instance().LogButtonTrig(DevToolsTexts::DevSeasonCheckUIName, name);
    if (name == DevToolsTexts::ClbButtonName)
        ShowLeague(ConfMatchEnum::CLB);
    else if (name == DevToolsTexts::MipbButtonName)
        ShowLeague(ConfMatchEnum::MiPB);
    else if (name == DevToolsTexts::MpbButtonName)
        ShowLeague(ConfMatchEnum::MPB);
    else if (name == DevToolsTexts::CloseButtonName)
        UIController::Instance().HidePanel<DevSeasonCheckUI>();
    else if (handler != nullptr)
        (this->*handler)();
}

// The role joins the league before its rows are built, so that they show its club's games there.
void DevSeasonCheckUI::ShowLeague(ConfMatchEnum league) {
    const bool joined = JoinLeague(league);
    UpdateSeasonSchedule(league);
    matchNameText->SetText(UIUtil::Local(LeagueKey(league)));
    currentMatchEnum = league;
    // Without clubs the rows are still shown, but no season is started for a role that could not
    // join.
    if (joined)
        InitMatch(league, MatchStage::REGULAR);
    // Needed although InitMatch refreshes too: it returns early when the season already runs, and
    // is not called at all when joining failed.
    RefreshStartMarkers();
}

bool DevSeasonCheckUI::JoinLeague(ConfMatchEnum league) const {
    const ConfRows<ConfTeam> clubs = LeagueClubs(league);
    if (clubs.empty()) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::LeagueWithoutClubs, EnumToString(league)));
        return false;
    }
    Data::RoleMiniData& summary = *FastLink::RoleMiniData();
    const bool member = std::any_of(clubs.begin(), clubs.end(), [&](const auto& club) { return club->Id == summary.clubId; });
    // Writes to the loaded role itself: a role from another league is moved to the first club
    // listed, while one already in this league keeps its club.
    if (!member)
        summary.SetClubId(clubs.front()->Id, FastLink::Today());
    return true;
}

bool DevSeasonCheckUI::HasInitMatch(ConfMatchEnum league, MatchStage stage) {
    const auto matches = FastLink::RoleData()->matchData().GetMatchList(league);
    return std::any_of(matches.begin(), matches.end(),
                       [stage](const auto& match) { return match->Stage == static_cast<int>(stage); });
}

void DevSeasonCheckUI::InitMatch(ConfMatchEnum league, MatchStage stage) {
    // Guards against a second season of the same kind: showing a league again ends here with a
    // warning.
    if (HasInitMatch(league, stage)) {
        BaseDebug::LogWarning(fmt::format(DevToolsTexts::RegularRunning, EnumToString(league), static_cast<int>(stage)));
        return;
    }
    GameLogic::SeasonMgr().SeasonStart(devToday, league, stage);
    RefreshStartMarkers();
}

void DevSeasonCheckUI::RefreshStartMarkers() {
    const std::pair<Platform::GameObject*, std::pair<ConfMatchEnum, MatchStage>> markers[] = {
        {clbRegularInitImg, {ConfMatchEnum::CLB, MatchStage::REGULAR}},
        {clbPlayoffInitImg, {ConfMatchEnum::CLB, MatchStage::PLAYOFF}},
        {mipbRegularInitImg, {ConfMatchEnum::MiPB, MatchStage::REGULAR}},
        {mipbPlayoffInitImg, {ConfMatchEnum::MiPB, MatchStage::PLAYOFF}},
        {mpbRegularInitImg, {ConfMatchEnum::MPB, MatchStage::REGULAR}},
        {mpbPlayoffInitImg, {ConfMatchEnum::MPB, MatchStage::PLAYOFF}}};
    for (const auto& [marker, kind] : markers)
        marker->SetActive(HasInitMatch(kind.first, kind.second));
}

// Rebuilt from configuration each time, so finished marks come only from MakeRow. Iterators and
// references into the old list do not survive the call.
void DevSeasonCheckUI::UpdateSeasonSchedule(ConfMatchEnum league) {
    std::vector<DevScheduleItemData> rows;
    ConfigManger& config = ConfigManger::Instance();
    for (int stage : {Regular, Playoff})
        for (const auto& conf : config.GetConfSchedulesByMatchId(EnumValue(league), stage))
            rows.push_back(MakeRow(league, conf->Id, stage, conf->Round, conf->DaySinceStart));
    scheduleDataList = std::move(rows);
    devScheduleListView->SetRows(scheduleDataList);
}

DevScheduleItemData DevSeasonCheckUI::MakeRow(ConfMatchEnum league, int scheduleId, int stage, int round,
                                              int daySinceStart) const {
    // The offset is counted from the role's date, not from devToday, so rows keep their dates
    // while devToday moves: role date 1 April and offset 3 give 4 April.
    const Date date = FastLink::Today().AddDays(daySinceStart);
    DevScheduleItemData row(scheduleId, date, stage, round, -1, -1, 0, -1, -1, 0, false);
    // find is used because operator[] would insert an entry, and the presence of an entry is what
    // means finished.
    const auto days = myDivisionScheduleDict.find(league);
    if (days == myDivisionScheduleDict.end())
        return row;
    const auto day = days->second.find(scheduleId);
    if (day == days->second.end())
        return row;
    // Set before the game day is checked, so that an entry without one, or a day without the
    // role's club, still counts as finished and is not played again.
    row.IsFinish = true;
    row.battleData = day->second;
    if (!row.battleData) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::FinishedRowWithoutDay, EnumToString(league), scheduleId));
        return row;
    }
    const auto [away, home] = row.battleData->GetPlayerVsTeamPair(FastLink::RoleMiniData()->clubId);
    if (!away || !home)
        return row;
    const auto awayUnit = away->GetScheduleUnit(scheduleId);
    const auto homeUnit = home->GetScheduleUnit(scheduleId);
    if (!awayUnit || !homeUnit)
        return row;
    row.awayTeamCode = away->teamCode, row.awayScore = awayUnit->Score, row.awayTeamOvr = awayUnit->TeamOvr;
    row.homeTeamCode = home->teamCode, row.homeScore = homeUnit->Score, row.homeTeamOvr = homeUnit->TeamOvr;
    return row;
}

void DevSeasonCheckUI::SetDevToday(const Date& date) {
    devToday = date;
    todayText->SetText(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyToday), devToday.ToShortString()));
}

void DevSeasonCheckUI::SortRowsByDate() {
    // Stable, so rows of one date keep the order they were built in: regular before playoff.
    std::stable_sort(scheduleDataList.begin(), scheduleDataList.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
}

// The three cases in which there is nothing to do, each logged.
bool DevSeasonCheckUI::HasNextWork() {
    const std::string league(EnumToString(currentMatchEnum));
    if (!HasInitMatch(currentMatchEnum, MatchStage::REGULAR)) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::NoRegularSeason, league));
        return false;
    }
    if (scheduleDataList.empty()) {
        BaseDebug::LogWarning(fmt::format(DevToolsTexts::NoRows, league));
        return false;
    }
    if (std::all_of(scheduleDataList.begin(), scheduleDataList.end(), [](const auto& row) { return row.IsFinish; })) {
        BaseDebug::Log(fmt::format(DevToolsTexts::AllRowsFinished, league));
        return false;
    }
    return true;
}

void DevSeasonCheckUI::OnClickNextBtn() {
    Reenable enable(*nextBtn);
    if (!HasNextWork())
        return;
    SortRowsByDate();
    for (const auto& row : scheduleDataList)
        BaseDebug::Log(fmt::format(DevToolsTexts::RowState, row.scheduleId, row.date.ToShortString(), row.IsFinish));
    // Playoff rows are dated from the same day as the regular ones; they wait for the regular
    // season to be played, else the first press would start the playoffs.
    const bool regularPlayed = std::all_of(scheduleDataList.begin(), scheduleDataList.end(),
                                           [](const auto& row) { return row.IsFinish || row.stage != Regular; });
    // A regular row must be dated devToday or later; a playoff row is taken whatever its date once
    // regularPlayed holds. With devToday 5 April, an unfinished regular row of 3 April is passed
    // over and one of 5 April is taken.
    const auto next = std::find_if(scheduleDataList.begin(), scheduleDataList.end(), [&](const auto& row) {
        return !row.IsFinish && (row.stage == Regular ? row.date >= devToday : regularPlayed);
    });
    if (next == scheduleDataList.end()) {
        BaseDebug::Log(fmt::format(DevToolsTexts::NoRowAhead, EnumToString(currentMatchEnum), devToday.ToShortString()));
        return;
    }
    // A copy, because UpdateSeasonSchedule replaces the list next points into and row.date is
    // still needed after it.
    const DevScheduleItemData row = *next;
    DoASchedule(row);
    UpdateSeasonSchedule(currentMatchEnum);
    // Moves on even if nothing was played. A regular row of this very date still passes the >=
    // test, so an unfinished one can be picked at the next press.
    SetDevToday(row.date);
}

// A row that stays unfinished after its step is not tried again in the same run.
void DevSeasonCheckUI::OnClickNext2PlayoffBtn() {
    // One run per panel object. The flag is set only after a run, so the exit for finished rows
    // does not use it up.
    if (next2PlayoffUsed_)
        return;
    if (std::all_of(scheduleDataList.begin(), scheduleDataList.end(), [](const auto& row) { return row.IsFinish; })) {
        BaseDebug::Log(fmt::format(DevToolsTexts::AllRowsFinished, EnumToString(currentMatchEnum)));
        return;
    }
    next2PlayoffBtn->interactable = false;
    SortRowsByDate();
    // An unfinished row would pass the date test again and again, as devToday becomes its own
    // date. Each turn adds one id, so the loop ends after at most as many turns as there are
    // different schedule ids.
    std::set<int> tried;
    for (;;) {
        const auto next = std::find_if(scheduleDataList.begin(), scheduleDataList.end(), [&](const auto& row) {
            return !row.IsFinish && row.date >= devToday && row.stage != Playoff && !tried.count(row.scheduleId);
        });
        if (next == scheduleDataList.end())
            break;
        const DevScheduleItemData row = *next;
        tried.insert(row.scheduleId);
        DoASchedule(row);
        UpdateSeasonSchedule(currentMatchEnum);
        SetDevToday(row.date);
    }
    next2PlayoffBtn->interactable = true;
    next2PlayoffUsed_ = true;
    next2PlayoffBtn->SetEnabled(false);
}

bool DevSeasonCheckUI::DoASchedule(const DevScheduleItemData& row) {
    const ConfMatchEnum league = currentMatchEnum;
    const std::string leagueName(EnumToString(league));
    Data::MatchData& matches = FastLink::RoleData()->matchData();
    // A missing competition is started here. A regular one is then played in this same call, but a
    // playoff only opens its own panel and returns false, so the first press on a playoff row
    // plays nothing.
    if (matches.GetMatchesByMatchStage(league, row.stage).empty()) {
        BaseDebug::Log(fmt::format(DevToolsTexts::StartingCompetition, leagueName, row.stage));
        InitMatch(league, static_cast<MatchStage>(row.stage));
        if (row.stage == Playoff) {
            auto record = std::make_shared<DevPlayoffCheckUIProperties>();
            record->MatchId = league;
            UIController::Instance().ShowPanel<DevPlayoffCheckUI>(record);
            return false;
        }
    }
    const Data::MatchData::MatchList competitions = matches.GetMatchesByMatchStage(league, row.stage);
    if (competitions.empty()) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::NoCompetition, leagueName, row.stage));
        return false;
    }
    const int myDivision = FastLink::RoleMiniData()->Division();
    bool played = false;
    for (const std::shared_ptr<MatchBase>& match : competitions) {
        std::shared_ptr<MatchSchedule> schedule;
        // Takes the first unfinished schedule on exactly row's date. A competition without one is
        // skipped, not treated as an error, since the others may still have a game that day.
        for (int i = 0; i < match->ScheduleCount() && !schedule; ++i)
            if (const auto& candidate = match->ScheduleAt(i);
                candidate->startDate == row.date && candidate->state != MatchScheduleState::END)
                schedule = candidate;
        if (!schedule)
            continue;
        const auto result = Battle::BattleManager::Instance().DoBattle(*match, *schedule);
        // Ends the whole step, not just this competition. The result still tells of those played
        // before: a failure in the third after two played days returns true.
        if (!result || !result->BattleData) {
            BaseDebug::LogError(fmt::format(DevToolsTexts::NoGameDay, leagueName, schedule->scheduleId));
            return played;
        }
        played = true;
        // Only the role's own division is kept. The key is row.scheduleId, the configuration id
        // MakeRow searches for, not the id of the played schedule. If this division had no game,
        // the row stays unfinished although true is returned.
        if (match->Division == myDivision)
            myDivisionScheduleDict[league][row.scheduleId] = result->BattleData;
    }
    if (!played)
        BaseDebug::LogWarning(fmt::format(DevToolsTexts::NothingToPlay, leagueName, row.scheduleId, row.date.ToShortString()));
    return played;
}

}  // namespace Pellagon
