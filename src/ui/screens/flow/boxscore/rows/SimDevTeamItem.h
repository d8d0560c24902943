#pragma once

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/screens/flow/boxscore/rows/SimDevTeamItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// A club row of the picker: its name, division and logo, and the toggle that chooses it.
class SimDevTeamItem : public MyListViewItemBase<SimDevTeamItemData> {
public:
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Text* areaText = nullptr;
    Platform::UI::Text* levelText = nullptr;
    Platform::UI::Image* teamImage = nullptr;
    Platform::UI::Toggle* selectBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    // Rebinds the toggle to this row's record alone.
    void SetData(int index, const SimDevTeamItemData& data) override;
};

}  // namespace Pellagon
