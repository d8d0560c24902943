#pragma once

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// A count and an icon that the template alone fills; no code sets it.
class GoodsItem : public Platform::Component {
public:
    Platform::UI::Text* countText = nullptr;
    Platform::UI::Image* icon = nullptr;

    static void DeclareFields(Platform::FieldList& fields) {
        fields.Add("countText", &GoodsItem::countText).Add("icon", &GoodsItem::icon);
    }
};

}  // namespace Pellagon
