#pragma once

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"

namespace Pellagon {

// The letter calling the role up to its national team for the CBC or the WBC. Open reveals the
// letter and, after it, the accept button; accept moves the chain on first, then joins the role.
class NationalInviteUI : public ChainPanel<NationalInviteUIProperties> {
public:
    static constexpr float RevealAfterSeconds = 1.6f;
    static constexpr float FadeSeconds = 0.6f;

    Platform::SkeletonFigure* closeLetterFigure = nullptr;
    Platform::SkeletonFigure* openLetterFigure = nullptr;
    Platform::UI::Button* openLetterBtn = nullptr;
    Platform::UI::Button* acceptBtn = nullptr;
    Platform::UI::Image* nationalityImage = nullptr;
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* formText = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::RectTransform* hidePanel = nullptr;
    Platform::Sequence showSeq;
    ConfMatchEnum matchId{};

    static void DeclareFields(Platform::FieldList& fields);
    IPopUI* popUIChecker() { return this; }

protected:
    void OnRecord(const NationalInviteUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { showSeq.Kill(); }

private:
    void FillLetter();
    void OnClickOpen();
    void OnClickAccept();

    Event<>::Handle open_{};
    Event<>::Handle accept_{};
};

}  // namespace Pellagon
