#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/boxscore/rows/SimDevLoggerItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// A play-by-play row: the record's text, its kind, a background for the half-inning marks and
// the kind's icon (typeSpritePrefix followed by the icon's number).
class SimDevLoggerItem : public MyListViewItemBase<SimDevLoggerItemData> {
public:
    Platform::UI::Text* logText = nullptr;
    Platform::UI::Text* typeText = nullptr;
    Platform::UI::Image* bgImage = nullptr;
    Platform::UI::Image* typeImage = nullptr;
    std::string typeSpritePrefix;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const SimDevLoggerItemData& data) override;
};

}  // namespace Pellagon
