/*
 * Shows one selectable club and animates it. SetData fills the texts and logo from the
 * configuration, SetSelect keeps frame and toggle in step, and PlayShowAnim brings in the logo.
 * The entry and the selection pulse use separate sequences, so starting one doesn't cut off the
 * other.
 */
#include "ui/screens/career/draft/DraftTeamSelectItem.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/core/BaseDebug.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/SelectionPulse.h"
#include "ui/screens/career/draft/DraftScreenTexts.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

constexpr float ShowSeconds = 0.5f;

}  // namespace

void DraftTeamSelectItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("teamIconImage", &DraftTeamSelectItem::teamIconImage)
        .Add("teamNameText", &DraftTeamSelectItem::teamNameText)
        .Add("teamDivisionText", &DraftTeamSelectItem::teamDivisionText)
        .Add("selectImage", &DraftTeamSelectItem::selectImage)
        .Add("toggle", &DraftTeamSelectItem::toggle);
}

void DraftTeamSelectItem::SetData(ConfTeamEnum club) {
    // The lookup comes before any widget is touched, which is what keeps the earlier content whole
    // on failure.
    ConfRow<ConfTeam> team = ConfigManger::Instance().GetConfTeamByCode(club);
    if (!team) {
        BaseDebug::LogError(fmt::format(DraftScreenTexts::ClubWithoutRow, EnumToString(club)));
        return;
    }
    confTeam = *team;
    teamIconImage->SetSprite(IconUtil::GetTeamLogo(club).name);
    ConfRow<ConfDivision> division = ConfClubExtensions::DivisionConfig(club);
    // A club without a division is still shown, with that text empty.
    teamDivisionText->SetText(division ? division->Name : std::string());
    teamNameText->SetText(team->ShortName);
}

void DraftTeamSelectItem::SetSelect(bool isSelect, bool isInit) {
    selectImage->Object().SetActive(isSelect);
    // The panel calls this from the toggle's own change event; a notifying setter would raise that
    // event again.
    toggle->SetIsOnWithoutNotify(isSelect);
    if (!isInit)
        PlaySelectAnim(isSelect);
}

void DraftTeamSelectItem::PlaySelectAnim(bool isLight) { SelectionPulse::Play(selectImage->Rect(), selectSeq, isLight); }

void DraftTeamSelectItem::PlayShowAnim(float delay) {
    sequence.Kill();
    auto& icon = teamIconImage->Rect();
    // The logo is hidden at once, not after the delay, so it can't flash beforehand. With a delay
    // of 0.1 it appears from 0.1 to 0.6 seconds.
    icon.SetLocalScale({0, 0, 1});
    teamIconImage->color.a = 0;
    sequence = Platform::TweenEngine::Current().NewSequence();
    sequence.AppendInterval(delay)
        .Append(Platform::TweenShortcuts::Fade(*teamIconImage, 1, ShowSeconds))
        .Join(Platform::TweenShortcuts::Scale(icon, 1.0f, ShowSeconds).SetEase(Platform::Ease::OutBack));
}

}  // namespace Pellagon
