#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/train/TrainPersonalUIProperties.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

class PersonlTrainSelectItem;

// The coaches of one type, whatever their league: hire one, stop the hired one.
class TrainPersonalUI : public UIFramework::APanelController<TrainPersonalUIProperties> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Text* title = nullptr;
    Platform::GameObject* list = nullptr;
    std::vector<PersonlTrainSelectItem*> personTrainItem;  // the rows under the list, in order

    static void DeclareFields(Platform::FieldList& fields);

    void OnClickCloseBtn();

protected:
    void Awake() override;
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle close_{};
};

}  // namespace Pellagon
