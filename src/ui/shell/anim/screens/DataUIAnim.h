#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// The data screen's entrance: its match block rises into place and fades in.
class DataUIAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* myMatchs = nullptr;
    float prestigePosY = -421.4f;

    void PlayShowAnim();

private:
    Platform::Sequence showSeq;
};

}  // namespace Pellagon
