/*
 * Fills a club row from a club code, shows whether it is chosen and plays its entrance. Club()
 * reads the record that SetData copied, so it names the row's club only after SetData has returned
 * true. The pulse and the entrance use separate sequences, so restarting the entrance leaves the
 * pulse alone.
 */
#include "ui/screens/flow/startup/TeamSelectItem.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/SelectionPulse.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

constexpr float ShowSeconds = 0.5f;

}  // namespace

void TeamSelectItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("teamIcon", &TeamSelectItem::teamIcon)
        .Add("teamName", &TeamSelectItem::teamName)
        .Add("selectFrame", &TeamSelectItem::selectFrame)
        .Add("toggle", &TeamSelectItem::toggle);
}

bool TeamSelectItem::SetData(std::string_view teamCode) {
    ConfRow<ConfTeam> team;
    // An unknown code throws and a known one may lack a record; both end as null and share one
    // error path.
    try {
        team = ConfigManger::Instance().GetConfTeamByCode(TeamUtil::Str2TeamEnum(teamCode));
    } catch (const std::invalid_argument&) {
        team = nullptr;
    }
    if (!team) {
        BaseDebug::LogError(fmt::format(ScreenTexts::StartClubMissing, teamCode));
        return false;
    }
    // Stored before the logo is set, because Club() reads confTeam.Id; otherwise a reused row
    // would show its previous club's logo.
    confTeam = *team;
    teamIcon->SetSprite(TeamUtil::GetTeamLogo(Club()).name);
    teamName->SetText(team->FullName);
    return true;
}

void TeamSelectItem::SetSelect(bool selected, bool isInit) {
    selectFrame->Object().SetActive(selected);
    // A notifying set would raise the toggle's event, whose panel listener calls SetSelect again.
    toggle->SetIsOnWithoutNotify(selected);
    if (!isInit)
        PlaySelectAnim(selected);
}

void TeamSelectItem::PlaySelectAnim(bool lit) { SelectionPulse::Play(selectFrame->Rect(), selectSeq, lit); }

void TeamSelectItem::PlayShowAnim(float delay) {
    sequence.Kill();
    auto& icon = teamIcon->Rect();
    icon.SetLocalScale({0, 0, 1});
    teamIcon->color.a = 0;
    teamName->color.a = 0;
    sequence = Platform::TweenEngine::Current().NewSequence();
    // With a delay of 0.1 the row stays unseen for 0.1 s, then both fades and the scale run
    // together until 0.6 s.
    sequence.AppendInterval(delay)
        .Append(Platform::TweenShortcuts::Fade(*teamIcon, 1, ShowSeconds))
        .Join(Platform::TweenShortcuts::Scale(icon, 1.0f, ShowSeconds).SetEase(Platform::Ease::OutBack))
        .Join(Platform::TweenShortcuts::Fade(*teamName, 1, ShowSeconds));
}

}  // namespace Pellagon
