/*
 * Shows a league's standings one division at a time from the snapshot in the panel's properties.
 * RefreshUI sets the title and the tabs, turns on the role's own division and calls
 * ShowNowDivisionData, which filters and sorts the teams for the tab that is on. ShowData then
 * turns them into title and team rows for the list, or shows the empty node when there are none.
 */
#include "ui/screens/career/club/ClubRankUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfMPBGroupEnum.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfMBPGroupExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "ui/screens/career/club/ClubScreenTexts.h"
#include "ui/screens/flow/season/DivisionTabs.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

namespace T = ClubScreenTexts;

}  // namespace

void ClubRankUI::DeclareFields(Platform::FieldList& fields) {
    DivisionTabRows::DeclareFields(fields);
    fields.Bind("titleText", &ClubRankUI::titleText)
        .Bind("clubRankListView", &ClubRankUI::clubRankListView)
        .Bind("closeButton", &ClubRankUI::closeButton)
        .Bind("emptyNodeWindow", &ClubRankUI::emptyNodeWindow);
}

void ClubRankUI::AddListeners() {
    close_ = closeButton->onClick.Add([this] { OnClickCloseButton(); });
    AddTabListeners();
}

void ClubRankUI::RemoveListeners() {
    closeButton->onClick.Remove(close_);
    RemoveTabListeners();
}

void ClubRankUI::RefreshUI() {
    const std::string league(EnumToString(properties->League));
    titleText->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyRankTitle), league));
    ConfRows<ConfDivision> divisions = ConfigManger::Instance().GetConfMatchDivisions(properties->League);
    // Comes before the uses of nowToggleList below, since the number of divisions decides which
    // row of tabs is in use.
    ShowTabRow(divisions.size());
    if (divisions.size() > nowToggleList->size()) {
        BaseDebug::LogWarning(fmt::format(T::MoreDivisionsThanTabs, league, divisions.size(), nowToggleList->size()));
        // Leaves no division without a tab: five divisions on four tabs are logged and cut to the
        // first four.
        divisions.resize(nowToggleList->size());
    }
    if (divisions.empty()) {
        for (ActiveToggle* tab : *nowToggleList)
            tab->Object().SetActive(false);
        ShowData({});
        return;
    }
    DivisionTabs::Fill(*nowToggleList, divisions, ScreenId(), league);
    // The tab has to be on before the next call, which asks the tabs which division to show.
    ChangeToMyTab();
    ShowNowDivisionData();
}

void ClubRankUI::ChangeToMyTab() { DivisionTabs::TurnOn(*nowToggleList, properties->MyDivision, ScreenId()); }

void ClubRankUI::ShowNowDivisionData() {
    ConfRow<ConfDivision> division = DivisionTabs::Now(*nowToggleList);
    std::vector<TeamRankData> teams;
    // With no division on, teams stays empty and ShowData falls through to the empty node.
    if (division)
        std::copy_if(properties->TeamRankDataList.begin(), properties->TeamRankDataList.end(), std::back_inserter(teams),
                     [&](const TeamRankData& team) { return ConfClubExtensions::Division(team.TeamCode) == division->Id; });
    // Stable, so clubs with an equal Ptc keep their stored order. AddBlock relies on the sort, as
    // it takes the first team as the leader.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TeamRankData& a, const TeamRankData& b) { return a.Ptc() > b.Ptc(); });
    ShowData(teams);
}

void ClubRankUI::ShowData(const std::vector<TeamRankData>& teams) {
    std::vector<ClubRankItemData> rows;
    if (properties->League == ConfMatchEnum::MPB) {
        // Teams go into their groups in sorted order, so each block is still sorted by Ptc. Blocks
        // follow the order of the enum's entries, and a group without teams gets no title.
        std::map<int, std::vector<TeamRankData>> groups;
        for (const TeamRankData& team : teams)
            groups[ConfClubExtensions::Group(team.TeamCode)].push_back(team);
        for (const auto& group : EnumEntries<ConfMPBGroupEnum>())
            if (auto members = groups.find(EnumValue(group.value)); members != groups.end())
                AddBlock(rows, ConfMBPGroupExtensions::Name(group.value), members->second);
    } else if (!teams.empty()) {
        AddBlock(rows, {}, teams);
    }
    // Has to be read before rows is moved into the list on the next line.
    emptyNodeWindow->SetActive(rows.empty());
    clubRankListView->SetData(std::move(rows));
}

void ClubRankUI::AddBlock(std::vector<ClubRankItemData>& rows, std::string title, const std::vector<TeamRankData>& teams) {
    // The title row carries no team; ClubRankListView::SelfIndex looks for such a row above the
    // role's club.
    rows.emplace_back(std::move(title));
    int rank = 0;
    // Ranks are plain positions: two teams level at the top get 1 and 2, not a shared 1.
    for (const TeamRankData& team : teams)
        rows.emplace_back(team, StandingsFormat::GamesBehind(teams.front(), team), ++rank);
}

void ClubRankUI::OnClickCloseButton() {
    CrashLogManager::Instance().LogButtonTrig(T::ClubRankUIName, T::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<ClubRankUI>();
}

}  // namespace Pellagon
