/*
 * Builds dated rows from the league's configured regular-season days and hands them to the list
 * view, a title ahead of each day's games. RefreshUI first checks that a role and its division
 * match exist, then takes the playoff or the tabbed path. On both paths InitDto fills
 * clubScheduleItemDtoList, GroupByDate sorts and splits the games, and ShowData flattens the
 * groups into rows. confDivisionList doubles as the mark that this showing has loaded: the first
 * refresh fills it and RemoveListeners drops it.
 */
#include "ui/screens/flow/hub/MoreScheduleUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/MatchStage.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/SeasonUtil.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/flow/hub/ScheduleTexts.h"
#include "ui/screens/flow/season/DivisionTabs.h"
#include "ui/screens/flow/season/rows/RoleClub.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon {
namespace {

// The stages as plain ints, the form in which the match data and configuration lookups below take
// them.
constexpr int RegularStage = static_cast<int>(MatchStage::REGULAR);
constexpr int PlayoffStage = static_cast<int>(MatchStage::PLAYOFF);

}  // namespace

void MoreScheduleUI::DeclareFields(Platform::FieldList& fields) {
    DivisionTabRows::DeclareFields(fields);
    fields.Bind("closeButton", &MoreScheduleUI::closeButton)
        .Bind("listView", &MoreScheduleUI::listView)
        .Bind("emptyPanel", &MoreScheduleUI::emptyPanel);
}

void MoreScheduleUI::AddListeners() {
    close_ = closeButton->onClick.Add([this] { OnClickCloseButton(); });
    AddTabListeners();
}

// Every showing starts afresh.
void MoreScheduleUI::RemoveListeners() {
    closeButton->onClick.Remove(close_);
    RemoveTabListeners();
    // RefreshUI loads divisions and games only while this is unset, so keeping it would carry the
    // old league's divisions into the next showing.
    confDivisionList.reset();
}

void MoreScheduleUI::RefreshUI() {
    const auto summary = FastLink::RoleMiniData();
    const auto role = FastLink::RoleData();
    // The order matters: summary and role are tested before they are dereferenced. InitDto and
    // ShowTabs read the role's summary again without a test and rely on this guard.
    if (!summary || !role ||
        !role->matchData().GetDivisionMatch(summary->leagueLevel, RegularStage, summary->Division())) {
        ShowEmpty();
        return;
    }
    emptyPanel->SetActive(false);
    if (!confDivisionList) {
        confDivisionList = ConfigManger::Instance().GetConfMatchDivisions(summary->leagueLevel);
        // The role's division, not the first: the list opens on the role's own games.
        if (!InitDto(summary->Division())) {
            ShowEmpty();
            return;
        }
    }
    // Both branches set the top inset because the list keeps the last value given. Without tabs it
    // starts at 87.9 instead of 143.9, so it gains 56 units of height.
    if (role->CurrentMatchStage() == PlayoffStage) {
        HideTabRows();
        RectTransformExtensions::SetTop(Platform::UI::RectOf(listView->Object()), PlayoffTopInset);
        ShowAllData();
        return;
    }
    RectTransformExtensions::SetTop(Platform::UI::RectOf(listView->Object()), TabsTopInset);
    ShowTabs();
    // The tab has to be on before ShowNowDivisionData, which asks the toggles which division to
    // load.
    ChangeToMyTab();
    ShowNowDivisionData();
}

// Clears the stored games and rows along with the view, so nothing from an earlier refresh stays
// behind the empty panel.
void MoreScheduleUI::ShowEmpty() {
    emptyPanel->SetActive(true);
    HideTabRows();
    clubScheduleItemDtoList.clear();
    moreScheduleItemDataList.clear();
    listView->SetData({});
}

void MoreScheduleUI::ShowTabs() {
    ShowTabRow(confDivisionList->size());
    DivisionTabs::Fill(*nowToggleList, *confDivisionList, ScreenId(),
                       EnumToString(FastLink::RoleMiniData()->leagueLevel));
}

void MoreScheduleUI::ChangeToMyTab() {
    if (confDivisionList->empty())
        return;
    // The first division is the fallback when no loaded game involves the role's club. Otherwise
    // the first such game names the division, whether the club plays home or away.
    int division = confDivisionList->front()->Id;
    const auto mine = std::find_if(clubScheduleItemDtoList.begin(), clubScheduleItemDtoList.end(), [](const auto& game) {
        return IsRoleClub(game.AwayTeamCode) || IsRoleClub(game.HomeTeamCode);
    });
    if (mine != clubScheduleItemDtoList.end())
        division = EnumValue(mine->Division);
    DivisionTabs::TurnOn(*nowToggleList, division, ScreenId());
}

// Clears the list before anything can fail, so a false return leaves it empty and not filled with
// the previous division's games.
bool MoreScheduleUI::InitDto(int division) {
    clubScheduleItemDtoList.clear();
    const ConfMatchEnum league = FastLink::RoleMiniData()->leagueLevel;
    Date start;
    try {
        start = SeasonUtil::GetSeasonMatchStartDate(MatchStage::REGULAR);
    } catch (const std::exception& e) {
        BaseDebug::LogError(fmt::format(ScheduleTexts::WithoutStart, EnumToString(league), e.what()));
        return false;
    }
    // Fetched once ahead of the loop, since the same competitions serve every scheduled day.
    const auto competitions = TeamUtil::GetAllMatchs(league, RegularStage);
    for (const ConfRow<ConfSchedule>& row : ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(league), RegularStage)) {
        // The try sits inside the loop so that one unreadable day is logged and skipped while the
        // others still load. The insert comes last, so a day whose conversion throws adds no
        // games.
        try {
            // DaySinceStart counts from zero: with a start on 1 April, a value of 0 gives 1 April
            // and 3 gives 4 April.
            const auto pairs = TeamUtil::GenerateDivisionMatchups(league, division, row->RoundMatchups.value_or(ListString(0)));
            const auto games = TeamUtil::ConvertVsList2ClubScheduleItemDtoList(row->Id, start.AddDays(row->DaySinceStart),
                                                                               competitions, pairs);
            clubScheduleItemDtoList.insert(clubScheduleItemDtoList.end(), games.begin(), games.end());
        } catch (const std::exception& e) {
            BaseDebug::LogError(fmt::format(ScheduleTexts::DayUnreadable, row->Id, division, e.what()));
        }
    }
    return true;
}

void MoreScheduleUI::ShowNowDivisionData() {
    ConfRow<ConfDivision> division = DivisionTabs::Now(*nowToggleList);
    // With no division to show, the list stays as it is.
    if (!division)
        return;
    // The result can be ignored: on failure the list is empty, so the steps below end in an empty
    // view.
    InitDto(division->Id);
    std::vector<DTOs::ClubScheduleItemDto> games;
    std::copy_if(clubScheduleItemDtoList.begin(), clubScheduleItemDtoList.end(), std::back_inserter(games),
                 [&](const auto& game) { return EnumValue(game.Division) == division->Id; });
    ShowData(GroupByDate(std::move(games)));
}

void MoreScheduleUI::ShowAllData() { ShowData(GroupByDate(clubScheduleItemDtoList)); }

// Sorting first puts equal dates next to each other, so comparing with the last group is enough.
// Games dated 3, 1, 3 become 1, 3, 3 and give two groups, of one and two games. The stable sort
// keeps same-day games in their loaded order. A group gets its first game as soon as it is
// created, so ShowData can call front() on it.
MoreScheduleUI::Groups MoreScheduleUI::GroupByDate(std::vector<DTOs::ClubScheduleItemDto> games) {
    std::stable_sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.Date < b.Date; });
    Groups groups;
    for (DTOs::ClubScheduleItemDto& game : games) {
        if (groups.empty() || groups.back().front().Date != game.Date)
            groups.emplace_back();
        groups.back().push_back(std::move(game));
    }
    return groups;
}

void MoreScheduleUI::ShowData(const Groups& groups) {
    moreScheduleItemDataList.clear();
    for (const auto& day : groups) {
        // The title takes its date and schedule id from the day's first game. Two days with one
        // and two games make five rows.
        moreScheduleItemDataList.push_back(MoreScheduleItemData::Title(day.front().Date, day.front().ScheduleId));
        for (const DTOs::ClubScheduleItemDto& game : day)
            moreScheduleItemDataList.emplace_back(game);
    }
    listView->SetData(moreScheduleItemDataList);
}

void MoreScheduleUI::OnClickCloseButton() {
    CrashLogManager::Instance().LogButtonTrig(ScheduleTexts::MoreScheduleUIName, ScheduleTexts::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<MoreScheduleUI>();
}

}  // namespace Pellagon
