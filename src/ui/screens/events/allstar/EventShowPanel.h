#pragma once

#include "foundation/core/CrashLogManager.h"
#include "platform/Event.h"
#include "platform/effects/ParticleBurst.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/events/allstar/AllStarTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

// An unattended event show of the chain after a round: one sequence that opens behind a dark
// cover beside an idling cheering figure and ends with the close button fading in. The close
// button moves the chain on once and then stops the show's music.
template <class Record>
class EventShowPanel : public ChainPanel<Record> {
public:
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    Platform::SkeletonFigure* cheeringSkeleton = nullptr;
    Platform::ParticleBurst* paperParticle = nullptr;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields) {
        ChainPanel<Record>::DeclareFields(fields);
        fields.Bind("darkImage", &EventShowPanel::darkImage)
            .Bind("closeButton", &EventShowPanel::closeButton)
            .Bind("cheeringSkeleton", &EventShowPanel::cheeringSkeleton)
            .Bind("paperParticle", &EventShowPanel::paperParticle);
    }

protected:
    // A new sequence in place of the running one: the figure idles, the confetti of a previous
    // showing is gone, and the dark cover lifts after a pause.
    void BeginShow() {
        seq.Kill();
        seq = Platform::TweenEngine::Current().NewSequence();
        Idle();
        paperParticle->Stop();
        paperParticle->Object().SetActive(false);
        Extensions::SetAlpha(*darkImage, 1);
        seq.AppendInterval(0.8f).Append(AnimationExtensions::TweenAlpha(*darkImage, 0, 0.8f));
    }
    // The close button, hidden until the show ends, fades in.
    void EndShow() {
        auto& close = Platform::UI::RectOf(closeButton->Object());
        closeButton->Object().SetActive(false);
        Extensions::SetAlpha(close, 0);
        seq.AppendCallback([this] { closeButton->Object().SetActive(true); })
            .Append(AnimationExtensions::DOFade(close, 1, 0.5f));
    }
    // The result music over the cheering figure, which cheers once and idles again.
    void Celebrate() {
        AudioManager::Instance().PlayUIMusic(AllStarTexts::ResultMusic, true);
        if (auto cheer = cheeringSkeleton->SetAnimation(0, AllStarTexts::CheerAnimation, false))
            cheer->onComplete = [this] { Idle(); };
    }
    void PlayConfetti() {
        paperParticle->Object().SetActive(true);
        paperParticle->Play();
    }
    static void PlayTick(float volume) { AudioManager::Instance().PlayEffect(AllStarTexts::TickSound, volume); }

    void AddListeners() override { closeClick_ = closeButton->onClick.Add([this] { OnClickCloseButton(); }); }
    void RemoveListeners() override { closeButton->onClick.Remove(closeClick_); }

private:
    void Idle() { cheeringSkeleton->SetAnimation(0, AllStarTexts::IdleAnimation, true); }
    void OnClickCloseButton() {
        if (!this->TakeTap())
            return;
        CrashLogManager::Instance().LogButtonTrig(this->ScreenId(), AllStarTexts::CloseBtn);
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        this->Leave();
        AudioManager::Instance().StopUIMusic();
    }

    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon
