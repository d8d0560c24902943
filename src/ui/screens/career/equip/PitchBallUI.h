#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/equip/rows/PitchBallTechListView.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// A list of pitch types with their levels. The game offers it nowhere; whoever shows it fills the
// list.
class PitchBallUI : public UIFramework::APanelController<> {
public:
    PitchBallTechListView* techListView = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    std::vector<PitchBallTechItemData> techDatas;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickCloseButton();

    Event<>::Handle close_{};
};

}  // namespace Pellagon
