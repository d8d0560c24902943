#pragma once

#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"

namespace Pellagon {

// An MPB club calls the role up from MiPB. Showing promotes the role at once (saved, with its
// message); accept flies the club's icon onto the hub's club logo, lets the hub play its new-club
// and new-league scenes, closes and offers the review prompt. A second accept restarts the flight.
class MPBInviteUI : public ChainPanel<MPBInviteUIProperties> {
public:
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float FlightSeconds = 1;
    static constexpr float CloseAfterFlightSeconds = 1.4f;
    static constexpr float IconSize = 140;
    static constexpr float GrownIconSize = 200;

    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Button* inviteAcceptBtn = nullptr;
    Platform::UI::RectTransform* fadePanel = nullptr;
    Platform::UI::Image* windowDarkImage = nullptr;
    ConfTeamEnum mpbTeam = ConfTeamEnum::NONE;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);
    IPopUI* popUIChecker() { return this; }

protected:
    void OnRecord(const MPBInviteUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { seq.Kill(); }

private:
    void ResetAnim();
    void OnClickAccept();
    void PlayFlight();
    void Finish();

    Event<>::Handle accept_{};
};

}  // namespace Pellagon
