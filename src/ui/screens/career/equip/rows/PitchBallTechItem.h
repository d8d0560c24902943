#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/equip/rows/PitchBallTechItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// One pitch type of the list: locked at level 0, else its quality frame, progress through the
// present ten levels and its rate band.
class PitchBallTechItem : public MyListViewItemBase<PitchBallTechItemData> {
public:
    static constexpr int LevelsPerQuality = 10;
    static constexpr int LevelsPerLight = 2;
    static constexpr int MaxQuality = 4;

    Platform::UI::Button* opBtn = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Text* descText = nullptr;
    Platform::UI::Image* techIcon = nullptr;
    Platform::UI::Image* qualityImage = nullptr;
    Platform::GameObject* lockImage = nullptr;
    Platform::GameObject* progressPanel = nullptr;
    Platform::UI::Text* progressValueText = nullptr;
    std::vector<Platform::GameObject*> progressLights;
    Platform::UI::Image* rateImage = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const PitchBallTechItemData& data) override;
};

}  // namespace Pellagon
