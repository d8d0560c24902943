/*
 * Plays a timed banner for a match and then moves the chain on without input. OnRecord looks up
 * the match, activates one of four panels, gives the league panel its sprites and starts the
 * sequence in PlayEnter. The sequence scales the shared banner parent, so the same animation
 * serves all four panels. Its last callback is Leave, which makes the sequence itself the way out;
 * a match that is not found leaves through LeaveAtOnce instead.
 */
#include "ui/screens/flow/season/MatchStartBannerUI.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfMatchTypeEnum.h"
#include "foundation/core/ActionManager.h"
#include "platform/effects/Shine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

using Platform::TweenShortcuts;

namespace {

constexpr int PlayoffStage = 2;

// The panel's shine, its first child.
Platform::Shine* ShineOf(Platform::GameObject& panel) {
    // Null when the panel has no child or the child has no Shine; PlayEnter then runs the banner
    // without one.
    return panel.ChildCount() > 0 ? panel.Child(0).GetComponent<Platform::Shine>() : nullptr;
}

}  // namespace

void MatchStartBannerUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("banner", &MatchStartBannerUI::banner)
        .Bind("banner/normalPanel", &MatchStartBannerUI::normalPanel)
        .Bind("banner/normalPanel/bgImage", &MatchStartBannerUI::bgImage)
        .Bind("banner/normalPanel/logoImage", &MatchStartBannerUI::logoImage)
        .Bind("banner/normalPanel/textImage", &MatchStartBannerUI::textImage)
        .Bind("banner/cBC", &MatchStartBannerUI::cBC)
        .Bind("banner/aLLSTAR", &MatchStartBannerUI::aLLSTAR)
        .Bind("banner/wBC", &MatchStartBannerUI::wBC);
}

std::string_view MatchStartBannerUI::TitleSuffix(const ConfMatch& match, int stage) {
    // Outside a league the stage is ignored. Within one, stage 2 selects the playoff title and any
    // other value the regular one.
    if (match.MatchType != EnumValue(ConfMatchTypeEnum::LEAGUE))
        return FlowTexts::BannerOtherTitleSuffix;
    return stage == PlayoffStage ? FlowTexts::BannerPlayoffTitleSuffix : FlowTexts::BannerRegularTitleSuffix;
}

void MatchStartBannerUI::OnRecord(const MatchStartBannerUIProperties& shown) {
    ConfRow<ConfMatch> match = ConfigManger::Instance().GetConfMatchById(shown.matchId);
    if (!match) {
        BaseDebug::LogWarning(fmt::format(FlowTexts::BannerWithoutMatch, shown.matchId));
        LeaveAtOnce();
        return;
    }
    Platform::GameObject& panel = ShowPanelOf(*match);
    // The other three panels take no sprites from here, so the league images are set for this one
    // alone.
    if (&panel == normalPanel)
        SetLeagueImages(*match, shown.stage);
    PlayEnter(panel);
    AudioManager::Instance().PlayEffect(FlowTexts::BannerSound, 1);
}

Platform::GameObject& MatchStartBannerUI::ShowPanelOf(const ConfMatch& match) {
    // The league panel is the default for any match that is not one of the three tournaments.
    Platform::GameObject* shown = normalPanel;
    if (match.Id == EnumValue(ConfMatchEnum::ALLSTAR))
        shown = aLLSTAR;
    else if (match.Id == EnumValue(ConfMatchEnum::WBC))
        shown = wBC;
    else if (match.Id == EnumValue(ConfMatchEnum::CBC))
        shown = cBC;
    // All four are set on each showing, so a panel left active by an earlier banner is turned off.
    for (Platform::GameObject* panel : {normalPanel, cBC, aLLSTAR, wBC})
        panel->SetActive(panel == shown);
    return *shown;
}

void MatchStartBannerUI::SetLeagueImages(const ConfMatch& match, int stage) {
    bgImage->SetSprite(IconUtil::GetStartBannerIcon(match.ShortName + std::string(FlowTexts::BannerBgSuffix)).name);
    logoImage->SetSprite(IconUtil::GetStartBannerIcon(match.ShortName + std::string(FlowTexts::BannerLogoSuffix)).name);
    // The logo and title take the size of their new sprite; the background keeps the size it has.
    logoImage->SetNativeSize();
    textImage->SetSprite(IconUtil::GetStartBannerIcon(match.ShortName + std::string(TitleSuffix(match, stage))).name);
    textImage->SetNativeSize();
}

void MatchStartBannerUI::PlayEnter(Platform::GameObject& panel) {
    // An earlier sequence still running would fight over the banner's scale and call Leave in the
    // middle of this one.
    enterSeq.Kill();
    Platform::Shine* shine = ShineOf(panel);
    if (shine != nullptr) {
        shine->Stop();
        shine->Rewind();
    }
    // Flattened to zero height, from which the first tween opens it.
    banner->SetLocalScale({1, 0, 1});
    enterSeq = Platform::TweenEngine::Current().NewSequence();
    // Opening takes 0.8 s, the pause 1 s and closing 0.8 s, so Leave runs after about 2.6 s. The
    // shine starts once the banner is open; its callback does not wait for it, so a shine longer
    // than the pause runs into the closing.
    enterSeq.Append(TweenShortcuts::ScaleY(*banner, 1, OpenSeconds).SetEase(Platform::Ease::OutBack))
        .AppendCallback([shine] {
            if (shine != nullptr) {
                shine->Rewind();
                shine->Play();
            }
        })
        .AppendInterval(PauseSeconds)
        .Append(TweenShortcuts::ScaleY(*banner, 0, OpenSeconds).SetEase(Platform::Ease::InBack))
        .AppendCallback([this] { Leave(); });
}

void MatchStartBannerUI::Leave() {
    // The chain step comes first, so listeners of the refresh run after the base has finished
    // leaving.
    ChainPanel::Leave();
    ActionManager::Main::RefreshMainUI.Raise();
}

}  // namespace Pellagon
