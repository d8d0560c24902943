/*
 * Plays an invitation's entrance in two passes over the same elements. The first puts the elements
 * that are set into their start pose, and the second inserts their tweens into one new sequence at
 * absolute times. The targets are the configured positions, not the current ones, so replaying
 * after an interruption still ends in the right place. Transforms and their images are checked
 * separately, so an element without an image still moves.
 */
#include "ui/shell/anim/screens/TeamInviteUIAnim.h"

#include "foundation/config/ConfigBase.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::TweenShortcuts;
using Platform::UI::Image;

// Gives descStr a value before the first play; PlayShowAnim then replaces it with the translated
// text.
TeamInviteUIAnim::TeamInviteUIAnim() : descStr(ShellTexts::TeamInviteInitialText) {}

void TeamInviteUIAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("enterBtn", &TeamInviteUIAnim::enterBtn)
        .Add("desc", &TeamInviteUIAnim::desc)
        .Add("women", &TeamInviteUIAnim::women)
        .Add("bg", &TeamInviteUIAnim::bg)
        .Add("enterBtnPosY", &TeamInviteUIAnim::enterBtnPosY)
        .Add("bgPosY", &TeamInviteUIAnim::bgPosY)
        .Add("womenPosX", &TeamInviteUIAnim::womenPosX);
}

void TeamInviteUIAnim::PlayShowAnim() {
    // Looked up on every play, and before the typing tween is built, which needs both the text and
    // its length.
    descStr = ConfigBase::Translate(std::string(ShellTexts::KeyTeamInvite));
    // The old sequence has to stop before the poses are set, or its tweens would move the elements
    // away from them again.
    showSeq.Kill();
    Image* bgImage = bg != nullptr ? bg->Object().GetComponent<Image>() : nullptr;
    Image* womenImage = women != nullptr ? women->Object().GetComponent<Image>() : nullptr;
    // Starts 100 units below its target, so a bgPosY of 300 means a rise from 200 to 300.
    if (bg != nullptr)
        bg->SetAnchoredPosition({bg->AnchoredPosition().x, bgPosY - 100});
    if (bgImage != nullptr)
        Extensions::SetAlpha(*bgImage, 0);
    if (enterBtn != nullptr) {
        enterBtn->SetAnchoredPosition({enterBtn->AnchoredPosition().x, enterBtnPosY - 50});
        Extensions::SetAlpha(*enterBtn, 0);
    }
    if (women != nullptr)
        women->SetAnchoredPosition({womenPosX - 50, women->AnchoredPosition().y});
    if (womenImage != nullptr)
        Extensions::SetAlpha(*womenImage, 0);
    // Puts the label back to the initial text, replacing an invitation typed by an earlier play.
    if (desc != nullptr)
        desc->SetText(std::string(ShellTexts::TeamInviteInitialText));

    // Created once all start poses are set; holding every tween in it lets the next call stop them
    // with one Kill.
    showSeq = Platform::TweenEngine::Current().NewSequence();
    if (bg != nullptr)
        showSeq.Insert(0, TweenShortcuts::AnchorPosY(*bg, bgPosY, 0.5f).SetEase(Platform::Ease::OutBack));
    if (bgImage != nullptr)
        showSeq.Insert(0, TweenShortcuts::Fade(*bgImage, 1, 0.5f));
    if (women != nullptr)
        showSeq.Insert(0, TweenShortcuts::AnchorPosX(*women, womenPosX, 0.5f));
    if (womenImage != nullptr)
        showSeq.Insert(0, TweenShortcuts::Fade(*womenImage, 1, 0.5f));
    // Movement and fade of the button both run from 0.3 to 0.8 s, so it arrives last of the moving
    // elements.
    if (enterBtn != nullptr)
        showSeq.Insert(0.3f, TweenShortcuts::AnchorPosY(*enterBtn, enterBtnPosY, 0.5f))
            .Insert(0.3f, AnimationExtensions::DOFade(*enterBtn, 1, 0.5f));
    if (desc != nullptr) {
        // The typing time grows with the length of the string, 0.03 s for each byte: 100 bytes
        // take 3 s and, started at 0.2 s, end at 3.2 s. The linear ease keeps the pace even.
        float seconds = 0.03f * static_cast<float>(descStr.size());
        showSeq.Insert(0.2f, TweenShortcuts::TypeText(*desc, descStr, seconds).SetEase(Platform::Ease::Linear));
    }
}

}  // namespace Pellagon
