#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/effects/EffectPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/dtos/PlayoffSpiderCell.h"

namespace Pellagon {

// One slot of a lower league's bracket: an undecided slot's look, or the club with its series
// wins, the role's club highlighted and a dark cover on the loser of an ended round.
class MiPBPlayoffSpiderUIPlayerItem : public Platform::Component {
public:
    Platform::UI::Image* tBDBgImage = nullptr;
    Platform::UI::Image* selfBgImage = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::Text* tBDText = nullptr;
    Platform::UI::Image* noScoreImage = nullptr;
    Platform::Color normalNameColor = Platform::Color::White();
    Platform::Color mineNameColor = Platform::Color::White();
    Platform::Color normalScoreColor = Platform::Color::White();
    Platform::Color winScoreColor = Platform::Color::White();
    Platform::UI::CanvasGroup* tBDPanel = nullptr;
    Platform::UI::CanvasGroup* normalPanel = nullptr;
    Platform::EffectPlayer* bgImageUIEffectTweener = nullptr;
    DTOs::PlayoffSpiderCell Data;

    static void DeclareFields(Platform::FieldList& fields);

    // An absent cell leaves the slot as it was.
    void SetData(const DTOs::PlayoffSpiderCell* cell);
    void RefreshData();
    void SetTBD();
    void SetNormal();
};

}  // namespace Pellagon
