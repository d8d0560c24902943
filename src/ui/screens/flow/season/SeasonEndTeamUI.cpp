/*
 * Fills the league's season-end pop-up from one record. OnRecord writes the title, then hands the
 * record to RefreshChampion and its award list to RefreshAwards; the two are independent, so a
 * season with no champion still shows its awards. The champion's title and cup come from a small
 * table chosen by league, while its name, division and logo are looked up by club code. The next
 * button is subscribed in AddListeners and released in RemoveListeners, and its tap goes to the
 * shared OnClickNext.
 */
#include "ui/screens/flow/season/SeasonEndTeamUI.h"

#include <fmt/format.h>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "platform/ui/SpriteLibrary.h"
#include "ui/screens/flow/season/SeasonClubView.h"
#include "ui/screens/flow/season/SeasonEndTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {
namespace {

// Passed along with the club lookups and put into the warning text, so a log line tells which
// screen met the problem.
constexpr std::string_view ScreenName = "SeasonEndTeamUI";

// Both views point at the constants in SeasonEndTexts, which live as long as the program, so a
// look owns nothing.
struct ChampionLook {
    std::string_view titleKey;
    std::string_view cup;
};

// The three leagues have a champion title and cup of their own; nullptr for any other.
const ChampionLook* LookOf(ConfMatchEnum league) {
    // These must stay static: the function returns their addresses, which would dangle if they
    // were ordinary locals.
    static constexpr ChampionLook clb{SeasonEndTexts::KeyChampionCLB, SeasonEndTexts::CupCLB};
    static constexpr ChampionLook mipb{SeasonEndTexts::KeyChampionMiPB, SeasonEndTexts::CupMiPB};
    static constexpr ChampionLook mpb{SeasonEndTexts::KeyChampionMPB, SeasonEndTexts::CupMPB};
    switch (league) {
        case ConfMatchEnum::CLB: return &clb;
        case ConfMatchEnum::MiPB: return &mipb;
        case ConfMatchEnum::MPB: return &mpb;
        default: return nullptr;
    }
}

}  // namespace

void SeasonEndTeamUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // A std::string rather than a literal, because the paths below are built with +, and two
    // literals cannot be added. For example, it yields "championPanel/championCupImage".
    const std::string c = "championPanel/";
    fields.Bind("titleText", &SeasonEndTeamUI::titleText)
        .Bind("championPanel", &SeasonEndTeamUI::championPanel)
        .Bind(c + "championTitleLabel", &SeasonEndTeamUI::championTitleLabel)
        .Bind(c + "championCupImage", &SeasonEndTeamUI::championCupImage)
        .Bind(c + "championTeamIconImage", &SeasonEndTeamUI::championTeamIconImage)
        .Bind(c + "championTeamNameLabel", &SeasonEndTeamUI::championTeamNameLabel)
        .Bind(c + "championTeamDivisionLabel", &SeasonEndTeamUI::championTeamDivisionLabel)
        .Bind(c + "championTeamRecordNumLabel", &SeasonEndTeamUI::championTeamRecordNumLabel)
        .Add("seasonEndTeamUIPlayerItemList", &SeasonEndTeamUI::seasonEndTeamUIPlayerItemList)
        .Bind("fullScreenNextBtn", &SeasonEndTeamUI::fullScreenNextBtn);
}

void SeasonEndTeamUI::OnRecord(const SeasonEndTeamUIProperties& shown) {
    titleText->SetText(Utility::SafeFormat(UIUtil::Local(SeasonEndTexts::KeyTitleFormat), shown.Year,
                                           UIUtil::Local(SeasonEndTexts::KeyTitle)));
    RefreshChampion(shown);
    RefreshAwards(shown.AwardPlayerList);
}

void SeasonEndTeamUI::RefreshChampion(const SeasonEndTeamUIProperties& shown) {
    // The panel is switched on every showing as well as off, so one hidden for lack of a champion
    // comes back with the next record that has one. The early return below also keeps the null
    // pointer from being dereferenced further down.
    championPanel->SetActive(shown.ChampionTeamData != nullptr);
    if (!shown.ChampionTeamData) {
        BaseDebug::LogWarning(fmt::format(SeasonEndTexts::LogNoChampion, ScreenName));
        return;
    }
    if (const ChampionLook* look = LookOf(shown.League)) {
        championTitleLabel->SetText(UIUtil::Local(look->titleKey));
        championCupImage->SetSprite(IconUtil::GetHonorIcon(look->cup).name);
    } else {
        championTitleLabel->SetText(UIUtil::Local(SeasonEndTexts::KeyChampionOther));  // the template's cup stays
    }
    const TeamData& champion = *shown.ChampionTeamData;
    const auto team = static_cast<ConfTeamEnum>(champion.teamCode);
    SeasonClubView::Show(ScreenName, team, *championTeamIconImage, nullptr);
    // The full name is asked for only when the club code has a row; any other code shows "-".
    championTeamNameLabel->SetText(SeasonClubView::HasRow(ScreenName, team) ? ConfClubExtensions::FullName(team)
                                                                             : std::string(SeasonEndTexts::Placeholder));
    championTeamDivisionLabel->SetText(SeasonClubView::DivisionName(ScreenName, team));
    // Wins go first and losses second, matching {0} and {1} in the format text. A club with 90
    // wins and 72 losses passes 90, 72; swapping them would turn the record round without any
    // error.
    championTeamRecordNumLabel->SetText(Utility::SafeFormat(UIUtil::Local(SeasonEndTexts::KeyRecordFormat),
                                                            champion.gamePlayedWin, champion.gamePlayedLose));
}

// The loop runs over the rows, not the awards, because the number of rows is fixed. With five rows
// and three awards, rows 0 to 2 are shown and filled while 3 and 4 are hidden; with seven awards
// the last two are not shown.
void SeasonEndTeamUI::RefreshAwards(const std::vector<AwardPlayer>& awards) {
    for (std::size_t i = 0; i < seasonEndTeamUIPlayerItemList.size(); ++i) {
        SeasonEndTeamUIPlayerItem& row = *seasonEndTeamUIPlayerItemList[i];
        row.Object().SetActive(i < awards.size());
        if (i < awards.size())
            row.SetData(awards[i]);
    }
}

void SeasonEndTeamUI::AddListeners() {
    // The lambda captures this, so the listener must be removed before the panel is destroyed. One
    // handle is kept, so each add needs its remove before the next add, or the earlier handle is
    // overwritten.
    nextClick_ = fullScreenNextBtn->onClick.Add([this] { OnClickNext(SeasonEndTexts::NextBtn); });
}

void SeasonEndTeamUI::RemoveListeners() { fullScreenNextBtn->onClick.Remove(nextClick_); }

}  // namespace Pellagon
