/*
 * Declares an announcement that holds its own copy of the inductee and the sequence that moves it,
 * so the object passed to SetData need not outlive the call.
 */
#pragma once

#include <functional>

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/HOFPlayer.h"
#include "ui/shell/rows/IPosItem.h"

namespace Pellagon {

// The announcement of one Hall-of-Fame inductee, flying across the hall.
class HOFUIFlyItem : public Platform::Component {
public:
    Platform::UI::RectTransform* hofUIFlyItem = nullptr;  // the moving panel
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* nameText = nullptr;
    IPosItem* posItem = nullptr;
    Platform::UI::Image* countryImage = nullptr;
    Platform::Color normalNameColor = Platform::Color::White();
    // Opaque green by default, so the user's own name differs from the white of normalNameColor
    // without further setup.
    Platform::Color selfNameColor{0, 1, 0, 1};
    HOFPlayer Data;
    Platform::Sequence flySeq;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const HOFPlayer& player);
    // Passes this item to endCallback when RowFlight invokes the end handler; an empty callback is
    // allowed.
    void DoFly(std::function<void(HOFUIFlyItem&)> endCallback);
    void ClearAnim();
};

}  // namespace Pellagon
