/*
 * Shows the end of a regular season one division at a time: a panel with two winners above a
 * ranked list. OnRecord fills the tabs, turns on the role's division and draws; a later tab change
 * draws again through OnToggleChanged. Both the list and the winners take their division from the
 * tab that is on and their clubs from the record. The record's UiType decides which pair of
 * qualifiers counts as winners.
 */
#include "ui/screens/flow/season/LRegularEndMiPBUI.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/SpriteLibrary.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"
#include "ui/screens/flow/season/DivisionTabs.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon {
namespace {

// The first stage takes qualifiers 0 and 1 of a division, the second takes 2 and 3.
constexpr std::size_t WinnersPerHalf = 2;

int DivisionOf(const TeamRankData& club) {
    // The config row is checked before its division is read; a club without one gets 0, which
    // ShowNowDivisionData never matches.
    return ConfClubExtensions::Config(club.TeamCode) ? ConfClubExtensions::Division(club.TeamCode) : 0;
}

}  // namespace

void LRegularEndMiPBUI::DeclareFields(Platform::FieldList& fields) {
    SeasonPopPanel::DeclareFields(fields);
    fields.Bind("titleIconImage", &LRegularEndMiPBUI::titleIconImage)
        .Bind("firstTitleText", &LRegularEndMiPBUI::firstTitleText)
        .Bind("secondTitleText", &LRegularEndMiPBUI::secondTitleText)
        .Bind("winnerPanel", &LRegularEndMiPBUI::winnerPanel)
        .Bind("winnerPanel/winnerFirstTitleText", &LRegularEndMiPBUI::winnerFirstTitleText)
        .Bind("winnerPanel/winnerSecondTitleText", &LRegularEndMiPBUI::winnerSecondTitleText)
        .Bind("winnerPanel/winner1/teamIconImage1", &LRegularEndMiPBUI::teamIconImage1)
        .Bind("winnerPanel/winner1/rankText1", &LRegularEndMiPBUI::rankText1)
        .Bind("winnerPanel/winner1/teamNameText1", &LRegularEndMiPBUI::teamNameText1)
        .Bind("winnerPanel/winner1/recoredNumText1", &LRegularEndMiPBUI::recoredNumText1)
        .Bind("winnerPanel/winner2/teamIconImage2", &LRegularEndMiPBUI::teamIconImage2)
        .Bind("winnerPanel/winner2/rankText2", &LRegularEndMiPBUI::rankText2)
        .Bind("winnerPanel/winner2/teamNameText2", &LRegularEndMiPBUI::teamNameText2)
        .Bind("winnerPanel/winner2/recoredNumText2", &LRegularEndMiPBUI::recoredNumText2)
        .Bind("listView", &LRegularEndMiPBUI::listView)
        .Bind("fullScreenNextBtn", &LRegularEndMiPBUI::fullScreenNextBtn)
        .Add("toggleList2", &LRegularEndMiPBUI::toggleList2);
}

void LRegularEndMiPBUI::OnRecord(const LRegularEndMiPBUIProperties& shown) {
    // This comes first because it also fills the tabs and turns them all off; turning one on
    // before it would be undone.
    SetBigTitle(shown);
    DivisionTabs::TurnOn(toggleList2, shown.MyDivision, ScreenId());
    // TurnOn raises no notification, so OnToggleChanged does not run and the first drawing has to
    // be done here.
    ShowNowDivisionData();
    RefrshWinner();
    StartScrollToBest();
}

void LRegularEndMiPBUI::SetBigTitle(const LRegularEndMiPBUIProperties& shown) {
    const std::string league(EnumToString(shown.League));
    titleIconImage->SetSprite(IconUtil::GetLRegularEndLeagueIcon(league).name);
    // The native size comes from the sprite, so it is taken after the new one is set.
    titleIconImage->SetNativeSize();
    const bool second = shown.UiType == UIType::Second;
    firstTitleText->Object().SetActive(!second);
    secondTitleText->Object().SetActive(second);
    Platform::UI::Text& title = second ? *secondTitleText : *firstTitleText;
    title.SetText(Utility::SafeFormat(
        UIUtil::Local(second ? FlowTexts::KeyRegularEndSecondTitle : FlowTexts::KeyRegularEndFirstTitle), league,
        shown.FightDate.Year()));
    DivisionTabs::Fill(toggleList2, ConfigManger::Instance().GetConfMatchDivisions(shown.League), ScreenId(), league);
}

int LRegularEndMiPBUI::NowDivision() const {
    ConfRow<ConfDivision> division = DivisionTabs::Now(toggleList2);
    // 0 stands for no shown tab being on.
    return division ? division->Id : 0;
}

void LRegularEndMiPBUI::ShowNowDivisionData() {
    const int division = NowDivision();
    std::vector<TeamRankData> clubs;
    for (const TeamRankData& club : record->SortedRankList)
        if (division != 0 && DivisionOf(club) == division)
            clubs.push_back(club);
    ShowData(clubs);
}

void LRegularEndMiPBUI::ShowData(const std::vector<TeamRankData>& clubs) {
    std::vector<LRegularEndMiPBItemData> rows;
    // A division without clubs gives an empty list, without even the leading default row;
    // clubs.front() below also relies on this check.
    if (!clubs.empty()) {
        rows.emplace_back();
        // The mark on a club asks whether it is among all the record's qualifiers, not only the
        // pair in the winner panel.
        const auto& qualifiers = record->AllPQTeamList;
        for (const TeamRankData& club : clubs)
            rows.emplace_back(club, StandingsFormat::GamesBehind(clubs.front(), club),
                              std::find(qualifiers.begin(), qualifiers.end(), club.TeamCode) != qualifiers.end());
    }
    listView->SetData(std::move(rows));
}

// Returns exactly two clubs or throws; RefrshWinner catches it and hides the panel. Their order is
// that of AllPQTeamList, not of the ranking.
std::vector<TeamRankData> LRegularEndMiPBUI::Winners(int division) const {
    std::vector<ConfTeamEnum> ofDivision;
    for (ConfTeamEnum club : record->AllPQTeamList)
        if (ConfClubExtensions::Config(club) && ConfClubExtensions::Division(club) == division)
            ofDivision.push_back(club);
    const std::size_t skip = record->UiType == UIType::Second ? WinnersPerHalf : 0;
    // With three qualifiers in the division the first stage passes, as 3 is not below 0 + 2, but
    // the second throws, as 3 is below 2 + 2.
    if (ofDivision.size() < skip + WinnersPerHalf)
        throw std::out_of_range(fmt::format(FlowTexts::WinnerTooFew, ofDivision.size(), skip + WinnersPerHalf));
    std::vector<TeamRankData> winners;
    for (std::size_t i = skip; i < skip + WinnersPerHalf; ++i) {
        const auto& ranked = record->SortedRankList;
        // The qualifier list holds only club codes; wins and losses for the panel come from the
        // matching ranking entry.
        auto at = std::find_if(ranked.begin(), ranked.end(),
                               [&](const TeamRankData& club) { return club.TeamCode == ofDivision[i]; });
        if (at == ranked.end())
            throw std::out_of_range(fmt::format(FlowTexts::WinnerNotRanked, EnumToString(ofDivision[i])));
        winners.push_back(*at);
    }
    return winners;
}

void LRegularEndMiPBUI::RefrshWinner() {
    const int division = NowDivision();
    const bool second = record->UiType == UIType::Second;
    winnerFirstTitleText->Object().SetActive(!second);
    winnerSecondTitleText->Object().SetActive(second);
    auto& listRect = Platform::UI::RectOf(listView->Object());
    // An earlier unfold is stopped before either outcome, so it cannot go on scaling the panel
    // being set up again.
    winnerSeq.Kill();
    try {
        // Both winners are found before their widgets are touched, so a missing one cannot leave a
        // half-filled panel showing.
        const std::vector<TeamRankData> winners = Winners(division);
        ShowWinner(winners[0], 1, *teamIconImage1, *rankText1, *teamNameText1, *recoredNumText1);
        ShowWinner(winners[1], 2, *teamIconImage2, *rankText2, *teamNameText2, *recoredNumText2);
        winnerPanel->SetActive(true);
        // The list's top inset goes with the panel: one value while it shows, another in the
        // handler below when it is hidden.
        RectTransformExtensions::SetTop(listRect, WinnerInset);
        auto& panelRect = Platform::UI::RectOf(*winnerPanel);
        // The height starts at 0 and the tween brings it to 1, unfolding the panel vertically.
        panelRect.SetLocalScale({1, 0, 1});
        winnerSeq = Platform::TweenEngine::Current().NewSequence();
        winnerSeq.Append(Platform::TweenShortcuts::ScaleY(panelRect, 1, WinnerScaleSeconds));
    } catch (const std::exception& e) {
        // Missing winners cost only the panel: the list moves to its other inset, the reason is
        // logged with division and stage, and the screen carries on.
        winnerPanel->SetActive(false);
        RectTransformExtensions::SetTop(listRect, NoWinnerInset);
        BaseDebug::LogException(std::runtime_error(fmt::format(
            FlowTexts::WinnerMissing, division, second ? "Second" : "First", e.what())));
    }
}

void LRegularEndMiPBUI::ShowWinner(const TeamRankData& club, int place, Platform::UI::Image& icon,
                                   Platform::UI::Text& rank, Platform::UI::Text& name, Platform::UI::Text& recored) {
    icon.SetSprite(ConfClubExtensions::Logo(club.TeamCode).name);
    rank.SetText(Utility::SafeFormat(UIUtil::Local(FlowTexts::KeyRegularEndPlace), place));
    name.SetText(ConfClubExtensions::ShortName(club.TeamCode));
    recored.SetText(Utility::SafeFormat(UIUtil::Local(FlowTexts::KeyRegularEndRecord), club.Wins, club.Losses));
}

void LRegularEndMiPBUI::StartScrollToBest() {
    // Stopping the earlier routine keeps quick tab changes from leaving several scrolls waiting at
    // once.
    StopRoutine(scroll_);
    scroll_ = StartRoutine(ScrollToBest());
}

Platform::Routine LRegularEndMiPBUI::ScrollToBest() {
    // The scroll and the unfolding run one frame after the rows were handed to the list.
    co_await Platform::NextFrame{};
    listView->StopMovement();
    // An empty list has no row 0 to scroll to. The target here is always the first row, whichever
    // club is the role's.
    if (listView->ItemsCount() > 0)
        listView->ScrollTo(0, 0, 0);
    listView->PlayReverseAnim();
}

void LRegularEndMiPBUI::AddListeners() {
    next_ = fullScreenNextBtn->onClick.Add([this] { OnClickNext(FlowTexts::NextBtn); });
    // Handles are stored in tab order, so tabs_[i] belongs to toggleList2[i]; RemoveListeners
    // depends on that.
    for (ActiveToggle* tab : toggleList2)
        tabs_.push_back(tab->onValueChanged.Add([this](bool isOn) { OnToggleChanged(isOn); }));
}

void LRegularEndMiPBUI::RemoveListeners() {
    fullScreenNextBtn->onClick.Remove(next_);
    // Bounded by both sizes, so with no handles stored no tab is touched.
    for (std::size_t i = 0; i < tabs_.size() && i < toggleList2.size(); ++i)
        toggleList2[i]->onValueChanged.Remove(tabs_[i]);
    // Emptied so that the next AddListeners starts again at index 0 and the pairing holds.
    tabs_.clear();
}

void LRegularEndMiPBUI::OnToggleChanged(bool isOn) {
    AudioManager::Instance().PlayEffect(FlowTexts::TabSound, 1);
    // Tabs going off report here too; only one going on redraws.
    if (!isOn)
        return;
    RefrshWinner();
    ShowNowDivisionData();
    StartScrollToBest();
}

}  // namespace Pellagon
