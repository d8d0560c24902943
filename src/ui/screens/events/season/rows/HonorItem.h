#pragma once

#include "foundation/config/records/ConfHonor.h"
#include "platform/Color.h"
#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/effects/ToneFilter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One honour of the honour room: lit, in colour and counted when the role has won it; toned grey
// without light or badge when never.
class HonorItem : public Platform::Component {
public:
    Platform::GameObject* topLighting = nullptr;
    Platform::UI::Image* honorIcon = nullptr;
    Platform::ToneFilter* honorIconUIEffect = nullptr;
    Platform::GameObject* countBgImage = nullptr;
    Platform::UI::Text* countText = nullptr;
    Platform::UI::Text* honorName = nullptr;
    Platform::Color getColor{1, 0.92156863f, 0.015686275f, 1};
    Platform::Color unGetColor{0.5f, 0.5f, 0.5f, 1};

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ConfHonor& honor);
};

}  // namespace Pellagon
