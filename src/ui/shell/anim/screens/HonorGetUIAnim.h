#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// The honour pop-up's entrance: the light and backing unfold, the trophy turns upright and grows
// into place, the title slides in, then the name and the light line appear.
class HonorGetUIAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* lightBg = nullptr;
    Platform::UI::RectTransform* bg = nullptr;
    Platform::UI::RectTransform* trophyBg = nullptr;
    Platform::UI::RectTransform* title = nullptr;
    Platform::UI::RectTransform* trophyIcon = nullptr;  // carries an image
    Platform::UI::RectTransform* lightLineBg = nullptr;
    Platform::UI::Image* nameBgImage = nullptr;

    void PlayShowAnim();

private:
    Platform::Sequence showSeq;
};

}  // namespace Pellagon
