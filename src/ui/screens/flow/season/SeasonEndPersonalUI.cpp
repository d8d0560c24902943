/*
 * Fills the season-end personal page from one data record: title, season statistics, best game and
 * ability changes. OnRecord works out the role's duty once and passes the same pitcher and batter
 * flags to the season and best-game sections, so both show the same kind of statistics. Club logos
 * and names go through SeasonClubView, which supplies placeholders where a club has no row. The
 * refresh methods write only to widgets, so the record stays the single source of what is shown.
 */
#include "ui/screens/flow/season/SeasonEndPersonalUI.h"

#include <string>

#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/widgets/PanelCells.h"
#include "ui/screens/flow/season/SeasonClubView.h"
#include "ui/screens/flow/season/SeasonEndTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

// Passed to SeasonClubView so that a warning about a missing club row names this screen.
constexpr std::string_view ScreenName = "SeasonEndPersonalUI";

// The key is looked up as localized text first and that text is then used as the format, so the
// number of decimals is decided by the text and not by this code.
std::string Formatted(std::string_view key, float value) { return Utility::SafeFormat(UIUtil::Local(key), value); }

}  // namespace

// Each path is relative to the panel and must match the object tree by name, so renaming an object
// there means changing its string here too. The base fields are declared first.
void SeasonEndPersonalUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // The prefixes end in a slash and are only for children. The panels themselves are bound by
    // their full path without it, as with personalPitcherPanel.
    const std::string pp = "personalPitcherPanel/", pb = "personalBatterPanel/", peak = "peakPanel/",
                      kp = "peakPanel/peakPitcherPanel/", kb = "peakPanel/peakBatterPanel/", ab = "abilityPanel/";
    fields.Bind("titleText", &SeasonEndPersonalUI::titleText)
        .Bind("personalPitcherPanel", &SeasonEndPersonalUI::personalPitcherPanel)
        .Bind(pp + "personalPitcherERAText", &SeasonEndPersonalUI::personalPitcherERAText)
        .Bind(pp + "personalPitcherMVPText", &SeasonEndPersonalUI::personalPitcherMVPText)
        .Bind(pp + "personalPitcherIPText", &SeasonEndPersonalUI::personalPitcherIPText)
        .Bind(pp + "personalPitcherWLText", &SeasonEndPersonalUI::personalPitcherWLText)
        .Bind(pp + "personalPitcherSOText", &SeasonEndPersonalUI::personalPitcherSOText)
        .Bind(pp + "personalPitcherBBText", &SeasonEndPersonalUI::personalPitcherBBText)
        .Bind(pp + "personalPitcherWHIPText", &SeasonEndPersonalUI::personalPitcherWHIPText)
        .Bind(pp + "personalPitcherHText", &SeasonEndPersonalUI::personalPitcherHText)
        .Bind("personalBatterPanel", &SeasonEndPersonalUI::personalBatterPanel)
        .Bind(pb + "personalBatterAVGText", &SeasonEndPersonalUI::personalBatterAVGText)
        .Bind(pb + "personalBatterMVPText", &SeasonEndPersonalUI::personalBatterMVPText)
        .Bind(pb + "personalBatterGText", &SeasonEndPersonalUI::personalBatterGText)
        .Bind(pb + "personalBatterHRText", &SeasonEndPersonalUI::personalBatterHRText)
        .Bind(pb + "personalBatterRBIText", &SeasonEndPersonalUI::personalBatterRBIText)
        .Bind(pb + "personalBatterOBPText", &SeasonEndPersonalUI::personalBatterOBPText)
        .Bind(pb + "personalBatterSBText", &SeasonEndPersonalUI::personalBatterSBText)
        .Bind(pb + "personalBatterHText", &SeasonEndPersonalUI::personalBatterHText)
        .Bind(peak + "peakDateText", &SeasonEndPersonalUI::peakDateText)
        .Bind(peak + "peakAwayTeamIconImage", &SeasonEndPersonalUI::peakAwayTeamIconImage)
        .Bind(peak + "peakAwayTeamNameText", &SeasonEndPersonalUI::peakAwayTeamNameText)
        .Bind(peak + "peakAwayTeamScoreText", &SeasonEndPersonalUI::peakAwayTeamScoreText)
        .Bind(peak + "peakHomeTeamIconImage", &SeasonEndPersonalUI::peakHomeTeamIconImage)
        .Bind(peak + "peakHomeTeamNameText", &SeasonEndPersonalUI::peakHomeTeamNameText)
        .Bind(peak + "peakHomeTeamScoreText", &SeasonEndPersonalUI::peakHomeTeamScoreText)
        .Bind("peakPanel/peakPitcherPanel", &SeasonEndPersonalUI::peakPitcherPanel)
        .Bind(kp + "peakPitcherERAText", &SeasonEndPersonalUI::peakPitcherERAText)
        .Bind(kp + "peakPitcherSOText", &SeasonEndPersonalUI::peakPitcherSOText)
        .Bind(kp + "peakPitcherBBText", &SeasonEndPersonalUI::peakPitcherBBText)
        .Bind(kp + "peakPitcherHText", &SeasonEndPersonalUI::peakPitcherHText)
        .Bind("peakPanel/peakBatterPanel", &SeasonEndPersonalUI::peakBatterPanel)
        .Bind(kb + "peakBatterHText", &SeasonEndPersonalUI::peakBatterHText)
        .Bind(kb + "peakBatterAVGText", &SeasonEndPersonalUI::peakBatterAVGText)
        .Bind(kb + "peakBatterRBIText", &SeasonEndPersonalUI::peakBatterRBIText)
        .Bind(kb + "peakBatterOBPText", &SeasonEndPersonalUI::peakBatterOBPText)
        .Bind(ab + "ovrOldNumLabel", &SeasonEndPersonalUI::ovrOldNumLabel)
        .Bind(ab + "ovrNewNumLabel", &SeasonEndPersonalUI::ovrNewNumLabel)
        .Bind(ab + "seasonEndPersonalItemRoot", &SeasonEndPersonalUI::seasonEndPersonalItemRoot)
        .Bind(ab + "seasonEndPersonalItemRoot/seasonEndPersonalItemTemplate",
              &SeasonEndPersonalUI::seasonEndPersonalItemTemplate)
        .Bind("fullScreenNextBtn", &SeasonEndPersonalUI::fullScreenNextBtn);
}

void SeasonEndPersonalUI::OnRecord(const SeasonEndPersonalUIProperties& shown) {
    // Without role data the duty falls back to 0 instead of reading through a null pointer, and
    // the page is still filled.
    const int duty = FastLink::RoleMiniData() ? FastLink::RoleMiniData()->duty : 0;
    // The two flags are tested separately, so a duty that matches neither value leaves both false:
    // the pitcher and batter panels are then hidden while the title, clubs and abilities still
    // appear.
    const bool pitcher = duty == EnumValue(PlayerDuty::PITCHER), batter = duty == EnumValue(PlayerDuty::BATTER);
    RefreshTitle(shown.Data);
    RefreshPersonal(shown.Data, pitcher, batter);
    RefreshPeak(shown.Data, pitcher, batter);
    RefreshAbilities(shown.Data);
    // The raw duty is reported, including the fallback 0, after all sections have been filled.
    UIPorts::ScreenServices.Get()->LogAbilityLevel(duty);
}

// Two lookups are nested here: the inner one gives the title wording, and the outer one gives the
// format that places the year and that wording, so a translation can change their order.
void SeasonEndPersonalUI::RefreshTitle(const DTOs::SeasonEndPersonalUIDto& data) {
    titleText->SetText(Utility::SafeFormat(UIUtil::Local(SeasonEndTexts::KeyTitleFormat), data.Year,
                                           UIUtil::Local(SeasonEndTexts::KeyTitle)));
}

// Both panels are switched on every call, so a panel left visible by an earlier showing can't
// linger. Texts are written only for the active duty; those in a hidden panel keep their old
// content, which nobody sees.
void SeasonEndPersonalUI::RefreshPersonal(const DTOs::SeasonEndPersonalUIDto& data, bool pitcher, bool batter) {
    personalPitcherPanel->SetActive(pitcher);
    personalBatterPanel->SetActive(batter);
    if (pitcher) {
        personalPitcherERAText->SetText(Formatted(SeasonEndTexts::KeyEraFormat, data.PersonalPitcherERA));
        personalPitcherMVPText->SetText(std::to_string(data.PersonalPitcherMVP));
        // Innings are already text in the record and are shown as they come, unlike the counts
        // around them.
        personalPitcherIPText->SetText(data.PersonalPitcherIP);
        // Wins come first and losses second, and the localized format decides what stands between
        // them.
        personalPitcherWLText->SetText(Utility::SafeFormat(UIUtil::Local(SeasonEndTexts::KeyRecordFormat),
                                                           data.PersonalPitcherWinCount, data.PersonalPitcherLoseCount));
        personalPitcherSOText->SetText(std::to_string(data.PersonalPitcherSO));
        personalPitcherBBText->SetText(std::to_string(data.PersonalPitcherBB));
        personalPitcherWHIPText->SetText(Formatted(SeasonEndTexts::KeyWhipFormat, data.PersonalPitcherWHIP));
        // The cast drops any fraction, so a value of 12.0 is printed as 12 and not with
        // to_string's six decimals for floating-point numbers.
        personalPitcherHText->SetText(std::to_string(int(data.PersonalPitcherH)));
    }
    if (batter) {
        // AVG and OBP share one format key, so the two rates look alike here, and the best game's
        // rates use it too.
        personalBatterAVGText->SetText(Formatted(SeasonEndTexts::KeyRateFormat, data.PersonalBatterAVG));
        personalBatterMVPText->SetText(std::to_string(data.PersonalBatterMVP));
        personalBatterGText->SetText(std::to_string(data.PersonalBatterG));
        personalBatterHRText->SetText(std::to_string(data.PersonalBatterHR));
        personalBatterRBIText->SetText(std::to_string(data.PersonalBatterRBI));
        personalBatterOBPText->SetText(Formatted(SeasonEndTexts::KeyRateFormat, data.PersonalBatterOBP));
        personalBatterSBText->SetText(std::to_string(data.PersonalBatterSB));
        personalBatterHText->SetText(std::to_string(data.PersonalBatterH));
    }
}

// The away club doubles as the sign that a best game exists: when it is NONE, the date, the scores
// and the active duty's statistics all turn into placeholders. A real game with a count of 0 still
// shows 0, which is why the values themselves aren't tested.
void SeasonEndPersonalUI::RefreshPeak(const DTOs::SeasonEndPersonalUIDto& data, bool pitcher, bool batter) {
    const bool played = data.PeakAwayTeam != ConfTeamEnum::NONE;
    peakDateText->SetText(played ? data.PeakDate.ToShortString() : std::string(SeasonEndTexts::Placeholder));
    // Called even without a best game, because NONE is answered with the default icon and
    // placeholder name and logs no warning.
    SeasonClubView::Show(ScreenName, data.PeakAwayTeam, *peakAwayTeamIconImage, peakAwayTeamNameText);
    SeasonClubView::Show(ScreenName, data.PeakHomeTeam, *peakHomeTeamIconImage, peakHomeTeamNameText);
    // These panels follow the duty and not the existence of a game, so a season without one shows
    // the panel with placeholders in it.
    peakPitcherPanel->SetActive(pitcher);
    peakBatterPanel->SetActive(batter);
    // A season without a best game shows placeholders, not the record's empty values.
    const auto count = [played](int value) { return played ? std::to_string(value) : std::string(SeasonEndTexts::Placeholder); };
    // Same rule as for counts, but a real value goes through the localized rate format. Both
    // helpers capture the flag by value, so one test at the top governs each field below.
    const auto rate = [played](float value) {
        return played ? Formatted(SeasonEndTexts::KeyRateFormat, value) : std::string(SeasonEndTexts::Placeholder);
    };
    // The scores belong to the game and not to the duty, so they are set outside the two branches.
    peakAwayTeamScoreText->SetText(count(data.PeakAwayTeamScore));
    peakHomeTeamScoreText->SetText(count(data.PeakHomeTeamScore));
    if (pitcher) {
        peakPitcherERAText->SetText(count(data.PeakPitcherER));
        peakPitcherSOText->SetText(count(data.PeakPitcherSO));
        peakPitcherBBText->SetText(count(data.PeakPitcherBB));
        peakPitcherHText->SetText(count(data.PeakPitcherH));
    }
    if (batter) {
        peakBatterHText->SetText(count(data.PeakBatterH));
        peakBatterRBIText->SetText(count(data.PeakBatterRBI));
        peakBatterAVGText->SetText(rate(data.PeakBatterAVG));
        peakBatterOBPText->SetText(rate(data.PeakBatterOBP));
    }
}

// The old and new overall numbers stand above one row per ability entry, and the number of rows
// follows the record.
void SeasonEndPersonalUI::RefreshAbilities(const DTOs::SeasonEndPersonalUIDto& data) {
    ovrOldNumLabel->SetText(std::to_string(data.OvrOldNum));
    ovrNewNumLabel->SetText(std::to_string(data.OvrNewNum));
    const auto& entries = data.SeasonEndPersonalItemDtoList();
    // The cell list is a member, so the rows outlive this call and are available to the next
    // showing. The callback gets the row's index and fills it from the entry at that index, which
    // keeps the rows in the record's order; with three entries the indices are 0, 1 and 2.
    PanelCells::Show<SeasonEndPersonalItem>(seasonEndPersonalItemList, &seasonEndPersonalItemTemplate->Object(),
                                            *seasonEndPersonalItemRoot, entries.size(),
                                            [&](SeasonEndPersonalItem& row, std::size_t i) { row.SetData(int(i), entries[i]); });
}

void SeasonEndPersonalUI::AddListeners() {
    // The lambda captures this, so the handle has to be kept and the listener removed before the
    // panel goes away.
    nextClick_ = fullScreenNextBtn->onClick.Add([this] { OnClickNext(SeasonEndTexts::NextBtn); });
}

// Removes only the listener that AddListeners registered, leaving others on the button alone.
void SeasonEndPersonalUI::RemoveListeners() { fullScreenNextBtn->onClick.Remove(nextClick_); }

}  // namespace Pellagon
