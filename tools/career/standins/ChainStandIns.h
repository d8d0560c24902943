#pragma once

#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "platform/Event.h"
#include "standins/PopStandIn.h"

// Headless stand-ins under the class names of the screens the chain after a round opens. Each
// keeps its record and goes on with the chain when its next button is pressed; those that change
// the career do it as the real screen does.
namespace Pellagon::Testing {

class HOFUI : public PopStandIn<HOFUIProperties> {};

// The clutch duel of a level game: played by the coach, or by the role itself for the duel's cost
// (pitching usePitch or batting with useBat); the outcome goes into the day's record and the
// competition. The account's first showing ever gives it one clutch card.
class ClutchBallUI : public PopStandIn<ClutchBallUIProperties> {
public:
    Platform::UI::Button* coachBtn = nullptr;
    Platform::UI::Button* ownBtn = nullptr;
    ConfPitchBallEnum usePitch = ConfPitchBallEnum::SL;
    ConfArmorEnum useBat = ConfArmorEnum::BAT_SPEED;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnShown() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Play(bool own);

    Event<>::Handle coach_{};
    Event<>::Handle own_{};
};

// Makes every stand-in known to the screen templates under its screen id.
void RegisterChainStandIns();

}  // namespace Pellagon::Testing
