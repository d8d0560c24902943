#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Pellagon {

// The player screen's entrance: prestige and match blocks rise in, the masks widen one after
// another, and the ability rows slide in from the right.
class UserUIAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* prestige = nullptr;
    float prestigePosY = -284;
    Platform::UI::RectTransform* matchInfo = nullptr;
    float matchInfoPosY = -501;
    std::vector<Platform::UI::RectTransform*> masks = std::vector<Platform::UI::RectTransform*>(6, nullptr);
    float masksWidth = 220;
    Platform::UI::RectTransform* abilitys = nullptr;  // its children are the ability rows

    void PlayShowAnim();
    void AbilityMove();

private:
    Platform::Sequence showSeq;
    Platform::Sequence abilitySeq;
};

}  // namespace Pellagon
