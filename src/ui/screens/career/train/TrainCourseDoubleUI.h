#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/train/TrainCourseDoubleUIProperties.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The second grant of a finished course, opened by the finish screen's video; closing it moves
// the chain on in the finish screen's stead.
class TrainCourseDoubleUI : public UIFramework::APanelController<TrainCourseDoubleUIProperties>, public IPopUI {
public:
    Platform::UI::Button* closeBtn = nullptr;
    Platform::GameObject* addLevelBg = nullptr;
    Platform::UI::Text* abilityName = nullptr;
    Platform::UI::Text* abilityExp = nullptr;
    Platform::UI::Text* abilityName2 = nullptr;
    Platform::UI::Text* lastLevel = nullptr;
    Platform::UI::Text* nowLevel = nullptr;
    Platform::UI::Button* confirmBtn = nullptr;
    Platform::GameObject* addLevelArrow = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    IPopUI* checkNextPop() { return this; }

    void OnClickCloseBtn();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle close_{}, confirm_{};
    bool closed_ = false;
};

}  // namespace Pellagon
