#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Pellagon {

// A personal-training row as the training screen's entrance starts it.
class IPersonalTrainRowAnim {
public:
    virtual ~IPersonalTrainRowAnim() = default;
    virtual void PlayShowAnim(float delay) = 0;
};

// The training screen's entrance: the normal block rises in, the special block pops and unfolds,
// its texts fade in, and each personal-training row plays its own entrance.
class TrainUIAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* normalTrain = nullptr;
    Platform::UI::RectTransform* specialTrainAddBtn = nullptr;
    Platform::UI::RectTransform* sepcialTrainIconBg = nullptr;
    Platform::UI::RectTransform* specialTrainBg = nullptr;
    Platform::UI::Text* specialTrainTitle = nullptr;
    Platform::UI::Text* specialTrainDesc = nullptr;
    Platform::UI::CanvasGroup* leftDays = nullptr;
    float prestigePosY = -392.7f;
    float specialTrainBgSizeX = 571;
    // The rows; each that answers IPersonalTrainRowAnim plays its entrance.
    std::vector<Platform::Component*> personTrainItem;

    void PlayShowAnim();

private:
    Platform::Sequence showSeq;
};

}  // namespace Pellagon
