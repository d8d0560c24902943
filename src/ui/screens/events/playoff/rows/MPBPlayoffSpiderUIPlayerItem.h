#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/effects/EffectPlayer.h"
#include "platform/effects/ToneFilter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/dtos/MPBPlayoffSpiderUIDto.h"

namespace Pellagon {

// One slot of the top league's bracket: an open slot's look, or the club with its seed, the role's
// club highlighted and a loser of an ended round on the loser's background with a grey logo.
// Large slots (the final) show no seed.
class MPBPlayoffSpiderUIPlayerItem : public Platform::Component {
public:
    bool isBig = false;
    bool isLeft = false;
    Platform::UI::Image* bgImageLose = nullptr;
    Platform::UI::Image* nameBgImageEnd = nullptr;
    Platform::UI::Image* nameBgImage = nullptr;
    Platform::UI::Image* tBDBgImageEnd = nullptr;
    Platform::UI::Image* tBDBgImage = nullptr;
    Platform::UI::Image* selfBgImage = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::ToneFilter* teamIconUIEffect = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* tBDTextEnd = nullptr;
    Platform::UI::Text* tBDText = nullptr;
    Platform::GameObject* seedPanelLeft = nullptr;
    Platform::UI::Text* seedTextLeft = nullptr;
    Platform::GameObject* seedPanelRight = nullptr;
    Platform::UI::Text* seedTextRight = nullptr;
    Platform::Color normalNameColor = Platform::Color::White();
    Platform::Color mineNameColor = Platform::Color::White();
    Platform::EffectPlayer* bgImageUIEffectTweener = nullptr;
    DTOs::MPBPlayoffSpiderUIPlayerItemDto data;
    Platform::UI::CanvasGroup* tBDPanel = nullptr;
    Platform::UI::CanvasGroup* normalPanel = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    // An absent cell leaves the slot as it was.
    void SetData(const DTOs::MPBPlayoffSpiderUIPlayerItemDto* cell);
    void RefreshData();
    void SetTDB();
    void SetNormal();
    bool Loses() const { return data.IsEnd() && !data.IsWin(); }
};

}  // namespace Pellagon
