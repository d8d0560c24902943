#pragma once

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/shell/widgets/VideoBtn.h"

namespace Pellagon {

// The end of a special-training course in the chain after a round: the course, the experience it
// gave and the ability's level change, with a video that grants the experience once more.
class TrainCourseFinishUI : public ChainPanel<VOTrainSpecialFinishData> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Image* trainIcon = nullptr;
    Platform::UI::Text* trainName = nullptr;
    Platform::UI::Text* abilityName = nullptr;
    Platform::UI::Text* abilityExp = nullptr;
    Platform::UI::Image* expBar = nullptr;
    Platform::GameObject* addLevel = nullptr;
    Platform::UI::Text* abilityName2 = nullptr;
    Platform::UI::Text* lastLevel = nullptr;
    Platform::UI::Text* nowLevel = nullptr;
    Platform::GameObject* addLevelArrow = nullptr;
    Platform::UI::Button* confirmBtn = nullptr;
    VideoBtn* doubleClaimBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    IPopUI* checkNextPop() { return this; }

    void OnClose();
    void OnClickDoubleClaim();

protected:
    void OnRecord(const VOTrainSpecialFinishData& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle close_{}, confirm_{};
};

}  // namespace Pellagon
