/*
 * Shows the role a call-up from an MPB club and, on accept, flies the club's icon to the hub's
 * club logo before the screen closes. OnRecord finds the MPB club that belongs to the role's
 * present club, promotes the role and fills the icon and name. It leaves the result in mpbTeam,
 * which decides what a later press does. With a club, the press builds a timeline in seq that ends
 * in Finish; without one, it logs an error and leaves directly.
 */
#include "ui/screens/events/national/MPBInviteUI.h"

#include "career/RoleDataUtil.h"
#include "foundation/FoundationPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/UIPorts.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/frame/UIFrame.h"
#include "ui/shell/layout/Extensions.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace Pellagon {
namespace {

namespace T = NationalTexts;
using Platform::TweenShortcuts;
using Platform::UI::Vec3;

// Falls back to NONE when there is no role summary, so callers can look the result up or log it
// without testing for a missing summary.
ConfTeamEnum RoleClub() {
    const auto summary = FastLink::RoleMiniData();
    return summary ? summary->TeamCode() : ConfTeamEnum::NONE;
}

struct LocalRect {
    Vec3 origin;
    Platform::UI::Vec2 size;
};

// The hub's club logo in the space of the icon's parent; nullopt (warned) while no hub answers.
std::optional<LocalRect> HubLogoIn(const Platform::UI::RectTransform& space) {
    // The port may have no provider, or its provider may have no rectangle to give. Both leave
    // logo empty and end in the same warning.
    const auto port = FoundationPorts::MainClubRect.TryGet();
    std::optional<ScreenRect> logo;
    if (port)
        logo = port->GetMainClubRectTransform();
    UIFramework::UIFrame* frame = UIController::Instance().uiFrame;
    if (!logo.has_value() || frame == nullptr) {
        BaseDebug::LogWarning(T::NoHubLogo);
        return std::nullopt;
    }
    const auto camera = frame->UICamera();
    // Two opposite corners are converted, not just the centre, because the size has to be
    // expressed in the parent's space too. Corners at (100, 300) and (180, 220) give the centre
    // (140, 260) and the size 80 by 80; abs keeps the height positive although y falls from the
    // first corner to the second.
    const Vec3 topLeft = Utility::ConvertScreenPositionToLocalPosition(space, {logo->x, logo->y, 0}, camera);
    const Vec3 bottomRight = Utility::ConvertScreenPositionToLocalPosition(
        space, {logo->x + logo->width, logo->y + logo->height, 0}, camera);
    const Vec3 centre{(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2, 0};
    return LocalRect{centre, {std::abs(bottomRight.x - topLeft.x), std::abs(bottomRight.y - topLeft.y)}};
}

}  // namespace

void MPBInviteUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("windowDarkImage", &MPBInviteUI::windowDarkImage)
        .Bind("fadePanel", &MPBInviteUI::fadePanel)
        .Bind("fadePanel/teamNameText", &MPBInviteUI::teamNameText)
        .Bind("fadePanel/inviteAcceptBtn", &MPBInviteUI::inviteAcceptBtn)
        .Bind("teamIconImage", &MPBInviteUI::teamIconImage);
}

void MPBInviteUI::OnRecord(const MPBInviteUIProperties&) {
    // Comes before the early return below, so the panel is visible and accept can be pressed even
    // when no MPB club is found.
    ResetAnim();
    const ConfTeamEnum club = RoleClub();
    // Overwritten on each showing, also with NONE, so accept cannot act on the club of an earlier
    // showing. The lookup needs the club held before the promotion below.
    mpbTeam = ConfigManger::Instance().GetMPBTeamByMiPBTeam(club);
    if (mpbTeam == ConfTeamEnum::NONE) {
        BaseDebug::LogError(fmt::format(T::NoMPBParent, EnumToString(club)));
        return;
    }
    RoleDataUtil::PromoteToNextLeague(ConfMatchEnum::MPB, EnumValue(mpbTeam));
    teamIconImage->SetSprite(ConfClubExtensions::Logo(mpbTeam).name);
    teamNameText->SetText(ConfClubExtensions::FullName(mpbTeam));
}

// Puts back everything PlayFlight changes: both alphas and the icon's size, place and active
// state. The sequence is killed first, since a running tween would write over the restored values.
void MPBInviteUI::ResetAnim() {
    seq.Kill();
    AnimationExtensions::CanvasGroupOf(fadePanel->Object()).SetAlpha(1);
    Extensions::SetAlpha(*windowDarkImage, 0.8f);
    teamIconImage->Object().SetActive(true);
    teamIconImage->Rect().SetSizeDelta({IconSize, IconSize});
    teamIconImage->Rect().SetLocalPosition({0, 0, 0});
}

void MPBInviteUI::AddListeners() { accept_ = inviteAcceptBtn->onClick.Add([this] { OnClickAccept(); }); }

// accept_ identifies the subscription, so it must still hold the handle from the matching
// AddListeners call.
void MPBInviteUI::RemoveListeners() { inviteAcceptBtn->onClick.Remove(accept_); }

void MPBInviteUI::OnClickAccept() {
    CrashLogManager::Instance().LogButtonTrig(T::MPBInviteUIName, T::InviteAcceptBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // TakeTap is not asked on this path, so another press can still restart the flight; Finish
    // asks it at the end. Without a club no flight would ever reach Finish, so the branch below
    // has to leave by itself.
    if (mpbTeam != ConfTeamEnum::NONE) {
        PlayFlight();
        return;
    }
    if (!TakeTap())
        return;
    BaseDebug::LogError(fmt::format(T::AcceptWithoutClub, EnumValue(RoleClub())));
    Leave();
}

// Each press starts from where the widgets are now; only the flight that ends closes the screen.
void MPBInviteUI::PlayFlight() {
    seq.Kill();
    Platform::UI::RectTransform& icon = teamIconImage->Rect();
    seq = Platform::TweenEngine::Current().NewSequence();
    // The fades and the growth run together for 0.5 s, the flight takes 1 s, the callback fires at
    // 1.5 s and Finish runs 1.4 s later, at 2.9 s.
    seq.Append(TweenShortcuts::Fade(AnimationExtensions::CanvasGroupOf(fadePanel->Object()), 0, FadeSeconds))
        .Join(TweenShortcuts::Fade(*windowDarkImage, 0, FadeSeconds))
        .Join(TweenShortcuts::Size(icon, {GrownIconSize, GrownIconSize}, FadeSeconds));
    const Platform::UI::RectTransform* parent = icon.ParentRect();
    if (std::optional<LocalRect> logo = parent ? HubLogoIn(*parent) : std::nullopt) {
        const Vec3 start = icon.LocalPosition();
        // The control point takes the logo's x and the icon's y, so the path sets off sideways and
        // bends towards the logo: from (0, 0) to (300, 400) it is (300, 0).
        const Vec3 control{logo->origin.x, start.y, 0};
        seq.Append(AnimationExtensions::DOBezier2LocalMove(icon, start, control, logo->origin, FlightSeconds))
            .Join(TweenShortcuts::Size(icon, logo->size, FlightSeconds));
    } else {
        // Waits as long as the flight would have taken, so the hub scenes and the closing keep
        // their timing when there is no logo to fly to.
        seq.AppendInterval(FlightSeconds);
    }
    seq.AppendCallback([this] {
           teamIconImage->Object().SetActive(false);
           ActionManager::Main::PlayNewClubAnim.Raise();
           ActionManager::Main::PlayNewLeagueAnim.Raise();
       })
        .AppendInterval(CloseAfterFlightSeconds)
        .AppendCallback([this] { Finish(); });
}

void MPBInviteUI::Finish() {
    // When the tap is refused, neither the leaving nor the review prompt happens here.
    if (!TakeTap())
        return;
    Leave();
    UIPorts::ScreenServices.Get()->TrigShopReview();
}

}  // namespace Pellagon
